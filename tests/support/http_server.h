// Python's http.server on 127.0.0.1 for a test: serves a folder, optionally
// over TLS with a certificate made for the run, or misbehaves in one of a few
// ways; as a proxy it forwards absolute-form requests. Every request is
// recorded so a test can see what arrived.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/server_process.h"
#include "support/temp_dir.h"
#include "support/tls_cert.h"

namespace kw::test {

class HttpServer {
  public:
    enum class Art {
        Ordner,      // the files of the folder, with Content-Length
        OhneLaenge,  // the files without Content-Length
        Abbruch,     // announces the whole length, sends half and hangs up
        Langsam,     // announces the length and sends a few bytes now and then
        Tropfen,     // announces the length and sends 10 bytes a second
        Stumm,       // takes the request and never answers
        Proxy,       // a forward proxy for plain HTTP
    };

    explicit HttpServer(std::filesystem::path root, Art art = Art::Ordner, bool https = false);

    int port() const { return process_->port(); }
    // "http://127.0.0.1:PORT/pfad" (https when the server speaks TLS).
    std::string url(const std::string& pfad) const;
    // The certificate a client must trust (https only).
    const std::string& ca_file() const { return ca_file_; }
    // "127.0.0.1:PORT", as a proxy setting.
    std::string host_port() const;

    struct Anfrage {
        std::string pfad;  // the request target as sent (absolute form through a proxy)
        std::string agent;
        std::string pragma;
        std::string version;  // "HTTP/1.0"
    };
    std::vector<Anfrage> anfragen() const;

    // Forms posted to the server, in the order they arrived (every kind of
    // server takes them and answers with a small page).
    struct Sendung {
        std::string pfad;
        std::string content_type;
        std::string inhalt;  // the body's bytes
    };
    std::vector<Sendung> sendungen() const;

  private:
    TempDir work_;
    bool https_;
    std::string ca_file_;
    std::unique_ptr<ServerProcess> process_;
};

}  // namespace kw::test
