// The form-mail scripts of data/web/php under PHP's built-in web server on
// 127.0.0.1, with konfiguration.php written for the test and mail() handing
// every mail to a small sink that records it (and the arguments it got).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/server_process.h"
#include "support/temp_dir.h"

namespace kw::test {

class FormMailServer {
  public:
    // `empfaenger` and `absender` go into konfiguration.php.
    explicit FormMailServer(std::vector<std::string> empfaenger = {"tippverwalter@example.org"},
                            std::string absender = "");

    int port() const { return process_->port(); }
    // "http://127.0.0.1:PORT/pfad".
    std::string url(const std::string& pfad) const;

    struct Antwort {
        long status = 0;
        std::string location;
        std::string text;  // the page sent back
    };
    // A POST of `body` as a browser sends a form (URL-encoded unless said otherwise).
    Antwort post(const std::string& pfad, const std::string& body,
                 const std::string& content_type = "application/x-www-form-urlencoded") const;
    Antwort get(const std::string& pfad) const;

    struct Mail {
        std::string roh;        // the whole mail as mail() handed it over
        std::string argumente;  // the sendmail arguments
    };
    // The mails sent so far, in order.
    std::vector<Mail> mails() const;
    std::string log() const { return process_->log(); }

  private:
    Antwort anfrage(const std::string& pfad, const std::string* body,
                    const std::string& content_type) const;

    TempDir work_;
    std::unique_ptr<ServerProcess> process_;
};

}  // namespace kw::test
