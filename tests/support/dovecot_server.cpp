/*
 * Starts and stops a real dovecot IMAP/POP3 server for tests, with everything kept inside the
 * object's temporary folder. The constructor picks users by whether it runs as root and makes a
 * certificate with openssl. It then creates the maildir, a passwd file and a config file, forks
 * dovecot in the foreground, and waits until all four ports accept connections. deliver drops
 * mails into the maildir the way a delivery agent would. mails, subjects and log read the folder
 * back. stop, also run by the destructor, ends the server's whole process group.
 */
#include "support/dovecot_server.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/run_program.h"

namespace kw::test {
namespace fs = std::filesystem;

// Searches PATH first and then the fixed sbin and bin folders. It returns the first executable
// match, and "" when none is found. Empty PATH entries are skipped rather than taken as the
// current folder.
std::string find_program(const std::string& name) {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    path += ":/usr/sbin:/sbin:/usr/bin:/bin";
    std::istringstream in(path);
    std::string dir;
    while (std::getline(in, dir, ':')) {
        if (dir.empty()) continue;
        const fs::path p = fs::path(dir) / name;
        if (access(p.c_str(), X_OK) == 0) return p.string();
    }
    return {};
}

namespace {

bool port_offen(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(fd);
    return ok;
}

// Changes the root itself first, then every entry below it. It throws at the first failure.
void chown_tree(const fs::path& p, unsigned uid, unsigned gid) {
    if (chown(p.c_str(), uid, gid) != 0) throw std::runtime_error("chown " + p.string());
    if (fs::is_directory(p))
        for (const auto& e : fs::recursive_directory_iterator(p))
            if (chown(e.path().c_str(), uid, gid) != 0)
                throw std::runtime_error("chown " + e.path().string());
}

}  // namespace

fs::path DovecotServer::maildir() const {
    return dir_.path() / "mail" / user_;
}

DovecotServer::DovecotServer(std::string user, std::string password)
    : user_(std::move(user)), password_(std::move(password)) {
    const std::string dovecot = find_program("dovecot");
    const std::string openssl = find_program("openssl");
    if (dovecot.empty())
        throw std::runtime_error("dovecot is not installed (tools/packages.txt: dovecot-imapd)");
    if (openssl.empty()) throw std::runtime_error("openssl is not installed");

    const fs::path d = dir_.path();
    const bool root = geteuid() == 0;
    std::string login_user, internal_user, internal_group;
    // As root, the mail belongs to nobody and dovecot's own package users run the login and
    // internal processes. Otherwise everything runs as the current user.
    if (root) {
        // Dovecot's login processes refuse root, and so does mail access:
        // use the package's own users and let "nobody" own the mail.
        const passwd* nobody = getpwnam("nobody");
        if (!nobody) throw std::runtime_error("no user 'nobody' for the mail files");
        mail_uid_ = nobody->pw_uid;
        mail_gid_ = nobody->pw_gid;
        login_user = "dovenull";
        internal_user = internal_group = "dovecot";
        chmod(d.c_str(), 0755);  // the unprivileged processes walk into it
    } else {
        const passwd* me = getpwuid(geteuid());
        if (!me) throw std::runtime_error("unknown current user");
        mail_uid_ = me->pw_uid;
        mail_gid_ = me->pw_gid;
        login_user = internal_user = me->pw_name;
        internal_group = std::to_string(me->pw_gid);
    }

    const Lauf cert =
        run_program(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                              (d / "key.pem").string(), "-out", (d / "cert.pem").string(), "-days",
                              "2", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1,DNS:localhost"});
    if (cert.exit_code != 0) throw std::runtime_error("openssl req failed: " + cert.err);
    // The key is made readable to all, so that dovecot processes running as other users can load
    // it.
    chmod((d / "key.pem").c_str(), 0644);

    fs::create_directories(d / "base");
    for (const char* sub : {"new", "cur", "tmp"}) fs::create_directories(maildir() / sub);
    chown_tree(d / "mail", mail_uid_, mail_gid_);
    // One passwd-file line: user, plain password, uid, gid, an empty field, then the maildir as
    // home.
    write_file(d / "passwd", user_ + ":{PLAIN}" + password_ + ":" + std::to_string(mail_uid_) +
                                 ":" + std::to_string(mail_gid_) + "::" + maildir().string() +
                                 "\n");

    pop3_ = free_port();
    imap_ = free_port();
    pop3s_ = free_port();
    imaps_ = free_port();
    auto listener = [](const char* name, int port, bool ssl) {
        return std::string("  inet_listener ") + name +
               " {\n    address = 127.0.0.1\n    port = " + std::to_string(port) + "\n" +
               (ssl ? "    ssl = yes\n" : "") + "  }\n";
    };
    std::string conf;
    conf += "base_dir = " + (d / "base").string() + "\n";
    conf += "state_dir = " + (d / "base" / "state").string() + "\n";
    conf += "log_path = " + (d / "dovecot.log").string() + "\n";
    conf += "protocols = imap pop3\nlisten = 127.0.0.1\n";
    conf += "ssl = yes\nssl_cert = <" + (d / "cert.pem").string() + "\n";
    conf += "ssl_key = <" + (d / "key.pem").string() + "\nssl_min_protocol = TLSv1.2\n";
    conf += "disable_plaintext_auth = no\nauth_mechanisms = plain login\n";
    // The tests try wrong passwords on purpose: answer at once.
    conf += "auth_failure_delay = 0\n";
    conf += "default_login_user = " + login_user + "\n";
    conf += "default_internal_user = " + internal_user + "\n";
    conf += "default_internal_group = " + internal_group + "\n";
    conf += "first_valid_uid = 1\n";
    conf += "mail_location = maildir:" + (d / "mail" / "%u").string() + "\n";
    conf += "pop3_uidl_format = %08Xu%08Xv\n";
    conf += "passdb {\n  driver = passwd-file\n  args = " + (d / "passwd").string() + "\n}\n";
    conf += "userdb {\n  driver = passwd-file\n  args = " + (d / "passwd").string() + "\n}\n";
    conf += "service imap-login {\n" + listener("imap", imap_, false) +
            listener("imaps", imaps_, true) + "}\n";
    conf += "service pop3-login {\n" + listener("pop3", pop3_, false) +
            listener("pop3s", pop3s_, true) + "}\n";
    write_file(d / "dovecot.conf", conf);

    const std::string conf_path = (d / "dovecot.conf").string();
    const std::string out_path = (d / "stdout.log").string();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    // The child sends its output to stdout.log, which log() reads. It also starts its own process
    // group, so stop() can kill its helpers with it.
    if (pid_ == 0) {
        const int fd = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        setpgid(0, 0);
        // -F keeps dovecot in the foreground, so pid_ stays the server itself and waitpid can see
        // it exit.
        execl(dovecot.c_str(), "dovecot", "-F", "-c", conf_path.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // Polls every 50 ms for up to 15 s. A child that has already exited is reaped and pid_ is
    // cleared, so stop() does not signal a reused pid.
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < ende) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("dovecot stopped at once:\n" + log());
        }
        if (port_offen(pop3_) && port_offen(imap_) && port_offen(pop3s_) && port_offen(imaps_))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::string l = log();
    // The log is read before stop(), which only ends processes and leaves the folder's files as
    // they are.
    stop();
    throw std::runtime_error("dovecot did not open its ports within 15 s:\n" + l);
}

DovecotServer::~DovecotServer() {
    stop();
}

void DovecotServer::stop() {
    // Returns at once when the server never started or is already stopped, so a second call does
    // nothing.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Gives dovecot up to 100 × 50 ms = 5 s to exit after SIGTERM before the whole group is
    // killed.
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (pid_ > 0) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

void DovecotServer::deliver(const std::string& raw_mail) {
    // Maildir names sort in delivery order, which is the order dovecot numbers them.
    ++delivered_;
    char name[64];
    // Example: the first mail is named "1000000001.M1P1.kwtest". The fixed 10-digit prefix makes
    // the names sort as text in delivery order.
    std::snprintf(name, sizeof name, "%010d.M%dP1.kwtest", 1000000000 + delivered_, delivered_);
    const fs::path tmp = maildir() / "tmp" / name;
    write_file(tmp, raw_mail);
    if (chown(tmp.c_str(), mail_uid_, mail_gid_) != 0) throw std::runtime_error("chown mail");
    // The file is written in tmp and then renamed into new, so the server never sees a
    // half-written mail.
    fs::rename(tmp, maildir() / "new" / name);
}

std::vector<std::string> DovecotServer::mails() const {
    std::vector<fs::path> dateien;
    // Mails the server has already seen may have moved to cur. Both folders are read and sorted by
    // name, which keeps delivery order.
    for (const char* sub : {"new", "cur"})
        for (const auto& e : fs::directory_iterator(maildir() / sub)) dateien.push_back(e.path());
    std::sort(dateien.begin(), dateien.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    std::vector<std::string> out;
    for (const auto& p : dateien) out.push_back(read_file(p));
    return out;
}

std::vector<std::string> DovecotServer::subjects() const {
    std::vector<std::string> out;
    for (const auto& m : mails()) {
        const auto p = m.find("Subject: ");
        out.push_back(p == std::string::npos ? std::string()
                                             : m.substr(p + 9, m.find('\r', p) - p - 9));
    }
    return out;
}

std::string DovecotServer::log() const {
    std::string l;
    for (const char* n : {"stdout.log", "dovecot.log"}) {
        try {
            // A log file that does not exist yet is skipped, so log() can be called while start-up
            // is failing.
            l += read_file(dir_.path() / n);
        } catch (const std::exception&) {
        }
    }
    return l;
}

std::string textmail(const std::string& subject, const std::string& text) {
    // The subject also forms the Message-ID, so mails with different subjects get different ids.
    return "From: Hans <hans@example.org>\r\nTo: tipps@example.org\r\nSubject: " + subject +
           "\r\nMessage-ID: <" + subject +
           "@example.org>\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + text + "\r\n";
}

}  // namespace kw::test
