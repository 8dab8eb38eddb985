// An SMTP server for a test that keeps every mail it accepts as a file
// (Python's aiosmtpd on a free port of 127.0.0.1). With a user it requires a
// login; with `starttls` it offers and requires STARTTLS with a certificate
// made for the run. Recipients whose address begins with "abgelehnt" are
// refused with 550.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/server_process.h"
#include "support/temp_dir.h"

namespace kw::test {

class SmtpSenke {
  public:
    SmtpSenke(const std::string& user = "", const std::string& password = "",
              bool starttls = false);
    int port() const { return process_->port(); }
    // The certificate to trust (starttls only).
    std::string ca_file() const { return ca_file_; }
    // The mails received so far, in order: envelope lines "X-Envelope-From",
    // "X-Envelope-To" and "X-Auth" first, then the mail as it arrived.
    std::vector<std::string> mails() const;
    std::string log() const { return process_->log(); }

  private:
    TempDir dir_;
    std::string ca_file_;
    std::unique_ptr<ServerProcess> process_;
};

}  // namespace kw::test
