/*
 * Runs Python's http.server through an inline script whose behaviour is picked by the kind name on
 * its command line, optionally wrapping the listening socket in TLS. The script appends one
 * tab-separated line per request to anfragen.log and, for each POST, a line with the body in hex
 * to anfragen.log.posts. The constructor builds the arguments and starts the process; anfragen and
 * sendungen parse those two files back, so a test reads what arrived once its requests are done.
 */
#include "support/http_server.h"

#include <fstream>

namespace kw::test {

namespace {

// Positional arguments are kind, port, root, request log, then certificate and key only for https.
// Every GET is logged before it is answered, so even a stumm request that sleeps for an hour shows
// up. Daemon threads keep a sleeping handler from blocking other requests or the end of the
// process. proxy ignores root and fetches self.path, the absolute URL a proxy client sends,
// without a proxy of its own. POST bodies are written as hex so tabs and newlines in them cannot
// break the one-line record.
const char* const kSkript = R"PY(
import http.server, os, socketserver, ssl, sys, time, urllib.request
art, port, root, log = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
cert = sys.argv[5] if len(sys.argv) > 5 else ''
key = sys.argv[6] if len(sys.argv) > 6 else ''

def record(h):
    with open(log, 'a') as f:
        f.write('%s\t%s\t%s\t%s\n' % (h.path, h.headers.get('User-Agent', ''),
                                      h.headers.get('Pragma', ''), h.request_version))

class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *a, **k):
        super().__init__(*a, directory=root, **k)
    def log_message(self, *a):
        pass
    def body(self):
        name = os.path.join(root, self.path.split('?')[0].lstrip('/'))
        with open(name, 'rb') as f:
            return f.read()
    def do_GET(self):
        record(self)
        if art == 'ordner':
            return super().do_GET()
        if art == 'stumm':
            time.sleep(3600)
            return
        if art == 'proxy':
            opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
            with opener.open(self.path) as r:
                data = r.read()
            self.send_response(200)
            self.send_header('Content-Length', str(len(data)))
            self.end_headers()
            self.wfile.write(data)
            return
        data = self.body()
        self.send_response(200)
        if art == 'ohnelaenge':
            self.end_headers()
            self.wfile.write(data)
        elif art == 'abbruch':
            self.send_header('Content-Length', str(len(data)))
            self.end_headers()
            self.wfile.write(data[:len(data) // 2])
            self.wfile.flush()
        elif art in ('langsam', 'tropfen'):
            self.send_header('Content-Length', str(len(data)))
            self.end_headers()
            for i in range(0, len(data), 10):
                self.wfile.write(data[i:i + 10])
                self.wfile.flush()
                time.sleep(0.05 if art == 'langsam' else 1)
        self.close_connection = True

    def do_POST(self):
        # A form sent to the server: its body is kept, the browser gets a page.
        record(self)
        data = self.rfile.read(int(self.headers.get('Content-Length', '0')))
        with open(log + '.posts', 'a') as f:
            f.write('%s\t%s\t%s\n' % (self.path, self.headers.get('Content-Type', ''), data.hex()))
        page = b'<html><body>Danke</body></html>'
        self.send_response(200)
        self.send_header('Content-Type', 'text/html')
        self.send_header('Content-Length', str(len(page)))
        self.end_headers()
        self.wfile.write(page)

class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

server = Server(('127.0.0.1', port), Handler)
if cert:
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(cert, key)
    server.socket = ctx.wrap_socket(server.socket, server_side=True)
server.serve_forever()
)PY";

// These names must match the strings the script compares art against; the return after the switch
// only covers values outside the enum.
const char* art_name(HttpServer::Art art) {
    switch (art) {
        case HttpServer::Art::Ordner:
            return "ordner";
        case HttpServer::Art::OhneLaenge:
            return "ohnelaenge";
        case HttpServer::Art::Abbruch:
            return "abbruch";
        case HttpServer::Art::Langsam:
            return "langsam";
        case HttpServer::Art::Tropfen:
            return "tropfen";
        case HttpServer::Art::Stumm:
            return "stumm";
        case HttpServer::Art::Proxy:
            return "proxy";
    }
    return "ordner";
}

}  // namespace

HttpServer::HttpServer(std::filesystem::path root, Art art, bool https) : https_(https) {
    const int port = free_port();
    std::vector<std::string> argv = {"/usr/bin/python3",
                                     "-c",
                                     kSkript,
                                     art_name(art),
                                     std::to_string(port),
                                     root.string(),
                                     (work_ / "anfragen.log").string()};
    // ca_file_ stays empty for plain HTTP.
    if (https) {
        const auto cert = make_self_signed_cert(work_.path());
        ca_file_ = cert.cert;
        argv.push_back(cert.cert);
        argv.push_back(cert.key);
    }
    process_ = std::make_unique<ServerProcess>(argv, port, work_ / "server.log");
}

std::string HttpServer::url(const std::string& pfad) const {
    return std::string(https_ ? "https" : "http") + "://" + host_port() + "/" + pfad;
}

std::string HttpServer::host_port() const {
    return "127.0.0.1:" + std::to_string(port());
}

std::vector<HttpServer::Anfrage> HttpServer::anfragen() const {
    std::vector<Anfrage> result;
    std::ifstream in(work_ / "anfragen.log");
    std::string zeile;
    while (std::getline(in, zeile)) {
        Anfrage a;
        std::vector<std::string*> felder = {&a.pfad, &a.agent, &a.pragma, &a.version};
        std::size_t anfang = 0;
        for (auto* feld : felder) {
            const auto tab = zeile.find('\t', anfang);
            *feld = zeile.substr(anfang, tab - anfang);
            if (tab == std::string::npos) break;
            anfang = tab + 1;
        }
        result.push_back(a);
    }
    return result;
}

// Lines without two tabs are skipped. The hex digits after the second tab are decoded in pairs,
// e.g. "610a" gives "a\n"; the i + 1 bound drops a lone trailing digit.
std::vector<HttpServer::Sendung> HttpServer::sendungen() const {
    std::vector<Sendung> result;
    std::ifstream in((work_ / "anfragen.log").string() + ".posts");
    std::string zeile;
    while (std::getline(in, zeile)) {
        const auto t1 = zeile.find('\t'), t2 = zeile.find('\t', t1 + 1);
        if (t1 == std::string::npos || t2 == std::string::npos) continue;
        Sendung s{zeile.substr(0, t1), zeile.substr(t1 + 1, t2 - t1 - 1), {}};
        for (std::size_t i = t2 + 1; i + 1 < zeile.size(); i += 2)
            s.inhalt += static_cast<char>(std::stoi(zeile.substr(i, 2), nullptr, 16));
        result.push_back(std::move(s));
    }
    return result;
}

}  // namespace kw::test
