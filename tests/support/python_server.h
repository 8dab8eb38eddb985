// A server written in Python for a test (http.server, an SMTP sink): started
// as a child with its output in a log file, waited for until its port on
// 127.0.0.1 answers, stopped by its process id when the object goes. When it
// cannot start, the constructor throws with the reason and the log, so the
// test fails and says why.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kw::test {

class PythonServer {
  public:
    // Runs `python3 args...`; the server must listen on 127.0.0.1:`port`.
    PythonServer(const std::vector<std::string>& args, int port);
    ~PythonServer();
    PythonServer(const PythonServer&) = delete;
    PythonServer& operator=(const PythonServer&) = delete;

    int port() const { return port_; }
    std::string log() const;

  private:
    TempDir dir_;
    int port_;
    pid_t pid_ = -1;
};

// Python's http.server serving a folder on a free port.
class OrdnerServer {
  public:
    explicit OrdnerServer(std::filesystem::path ordner);
    // "http://127.0.0.1:PORT"
    std::string basis() const;
    const PythonServer& server() const { return server_; }

  private:
    OrdnerServer(std::filesystem::path ordner, int port);
    PythonServer server_;
};

// An SMTP server that keeps every mail it accepts as a file (aiosmtpd).
// With a user it requires a login; with `starttls` it offers and requires
// STARTTLS with a certificate made for the run. Recipients whose address
// begins with "abgelehnt" are refused with 550.
class SmtpSenke {
  public:
    SmtpSenke(std::string user = "", std::string password = "", bool starttls = false);
    int port() const { return server_->port(); }
    // The certificate to trust (starttls only).
    std::string ca_file() const;
    // The mails received so far, in order: envelope lines "X-Envelope-From",
    // "X-Envelope-To" and "X-Auth" first, then the mail as it arrived.
    std::vector<std::string> mails() const;
    std::string log() const { return server_->log(); }

  private:
    TempDir dir_;
    std::unique_ptr<PythonServer> server_;
};

}  // namespace kw::test
