// pyftpdlib on 127.0.0.1 for a test: one user with a password whose home is a
// temporary root folder; optionally offering TLS (explicit FTPS, with a
// certificate made for the run), or hanging up in the middle of an upload.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "support/server_process.h"
#include "support/temp_dir.h"
#include "support/tls_cert.h"

namespace kw::test {

class FtpServer {
  public:
    enum class Art {
        Klar,     // plain FTP; AUTH TLS is refused
        TLS,      // offers AUTH TLS
        Abbruch,  // plain; drops the connection after 100000 bytes of an upload
    };

    FtpServer(Art art, std::string user = "tipper", std::string password = "geheim#42");

    int port() const { return process_->port(); }
    const std::filesystem::path& root() const { return root_.path(); }
    const std::string& user() const { return user_; }
    const std::string& password() const { return password_; }
    // The certificate a client must trust (TLS only).
    const std::string& ca_file() const { return ca_file_; }
    std::string log() const { return process_->log(); }

  private:
    TempDir work_;
    TempDir root_;
    std::string user_, password_;
    std::string ca_file_;
    std::unique_ptr<ServerProcess> process_;
};

}  // namespace kw::test
