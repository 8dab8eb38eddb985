/*
 * Starts pyftpdlib through an inline Python script whose handler is chosen by the kind name passed
 * on its command line. The script takes kind, port, root folder, user and password as positional
 * arguments, plus certificate and key for TLS. The constructor builds that argument list, makes a
 * certificate when TLS is asked for, and hands everything to ServerProcess with the port and a
 * server.log path.
 */
#include "support/ftp_server.h"

namespace kw::test {

namespace {

// sys.argv[1] to [5] are always given and [6] and [7] only for tls, in the order the constructor
// pushes them. For abbruch the data handler closes both the data and the control channel once more
// than 100000 bytes have arrived, so the client sees its upload cut off.
const char* const kSkript = R"PY(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, DTPHandler
from pyftpdlib.servers import FTPServer
art, port, root, user, password = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]

authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm='elradfmwMT')

if art == 'tls':
    from pyftpdlib.handlers import TLS_FTPHandler, TLS_DTPHandler
    # Clients such as libcurl start the TLS handshake of a data connection
    # as soon as it is connected; pyftpdlib would take that early data for a
    # hang-up and close the channel. Let the handshake run instead.
    class EarlyHandshakeDTP(TLS_DTPHandler):
        def readable(self):
            if self._ssl_accepting:
                return True
            return TLS_DTPHandler.readable(self)
    class Handler(TLS_FTPHandler):
        pass
    Handler.dtp_handler = EarlyHandshakeDTP
    Handler.certfile = sys.argv[6]
    Handler.keyfile = sys.argv[7]
else:
    class Handler(FTPHandler):
        pass

if art == 'abbruch':
    class Dropping(DTPHandler):
        def handle_read_event(self):
            DTPHandler.handle_read(self)
            if self.tot_bytes_received > 100000:
                cmd = self.cmd_channel
                self.close()
                cmd.close()
    Handler.dtp_handler = Dropping

Handler.authorizer = authorizer
Handler.banner = 'Testserver bereit.'
server = FTPServer(('127.0.0.1', port), Handler)
server.serve_forever()
)PY";

// These names must match the strings the script compares art against; the return after the switch
// only covers values outside the enum.
const char* art_name(FtpServer::Art art) {
    switch (art) {
        case FtpServer::Art::Klar:
            return "klar";
        case FtpServer::Art::TLS:
            return "tls";
        case FtpServer::Art::Abbruch:
            return "abbruch";
    }
    return "klar";
}

}  // namespace

FtpServer::FtpServer(Art art, std::string user, std::string password)
    : user_(std::move(user)), password_(std::move(password)) {
    const int port = free_port();
    std::vector<std::string> argv = {
        "/usr/bin/python3",    "-c",  kSkript,  art_name(art), std::to_string(port),
        root_.path().string(), user_, password_};
    // ca_file_ stays empty for the other kinds.
    if (art == Art::TLS) {
        const auto cert = make_self_signed_cert(work_.path());
        ca_file_ = cert.cert;
        argv.push_back(cert.cert);
        argv.push_back(cert.key);
    }
    process_ = std::make_unique<ServerProcess>(argv, port, work_ / "server.log");
}

}  // namespace kw::test
