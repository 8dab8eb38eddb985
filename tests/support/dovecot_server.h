// A real dovecot for the mailbox tests: POP3 and IMAP4, plain and with
// implicit TLS, on free ports of 127.0.0.1, with one mailbox user, a
// certificate made for this run and every file in a temporary folder. It runs
// in the foreground as a child of the test and is stopped with it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kw::test {

class DovecotServer {
  public:
    // Starts the server; throws std::runtime_error with the reason (and the
    // server's log) when it cannot start.
    explicit DovecotServer(std::string user = "tipps", std::string password = "geheim");
    ~DovecotServer();
    DovecotServer(const DovecotServer&) = delete;
    DovecotServer& operator=(const DovecotServer&) = delete;

    const std::string& user() const { return user_; }
    const std::string& password() const { return password_; }
    int pop3_port() const { return pop3_; }
    int imap_port() const { return imap_; }
    int pop3s_port() const { return pop3s_; }
    int imaps_port() const { return imaps_; }
    // The server's self-signed certificate, to be trusted as its own authority.
    std::string ca_file() const { return (dir_ / "cert.pem").string(); }

    // Puts a mail into the inbox, after the ones delivered before.
    void deliver(const std::string& raw_mail);
    // The mails still in the inbox, in delivery order.
    std::vector<std::string> mails() const;
    // Their "Subject" lines.
    std::vector<std::string> subjects() const;
    std::string log() const;

  private:
    TempDir dir_;
    std::string user_, password_;
    int pop3_ = 0, imap_ = 0, pop3s_ = 0, imaps_ = 0;
    pid_t pid_ = -1;
    int delivered_ = 0;
    unsigned mail_uid_ = 0, mail_gid_ = 0;
    std::filesystem::path maildir() const;
    void stop();
};

// A plain-text mail (UTF-8) from Hans to the tip address, for delivering.
std::string textmail(const std::string& subject, const std::string& text);

// The full path of a program on PATH (or in the sbin folders), "" if none.
std::string find_program(const std::string& name);

}  // namespace kw::test
