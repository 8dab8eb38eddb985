/*
 * Starts Python programs as child processes for tests and waits until they accept connections on a
 * loopback port. PythonServer forks, sends the child's output to server.log in its own folder and
 * execs Python. Its constructor returns once a TCP connect to the port succeeds and throws with
 * the log if the child exits or 20 seconds pass; the destructor stops the child. OrdnerServer runs
 * the http.server module on it, and SmtpSenke runs the repository's smtp_sink.py, optionally with
 * a freshly made certificate for STARTTLS, and reads back the .eml files it stores.
 */
#include "support/python_server.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "support/run_program.h"

namespace kw::test {
namespace fs = std::filesystem;

namespace {

// A successful connect counts as ready; the socket is closed at once without sending anything.
bool antwortet(int port) {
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

}  // namespace

PythonServer::PythonServer(const std::vector<std::string>& args, int port) : port_(port) {
    const std::string log = (dir_ / "server.log").string();
    // Debian's own Python, which has the Debian packages (aiosmtpd), even
    // where another Python comes first on PATH.
    const std::string python =
        access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    // -u makes Python's output unbuffered, so server.log already holds what the script printed
    // when an error message quotes it.
    std::vector<std::string> argv{python, "-u"};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // In the child: if the log cannot be opened, the inherited stdout and stderr stay in
        // place.
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        std::vector<char*> c;
        for (auto& a : argv) c.push_back(a.data());
        c.push_back(nullptr);
        execvp(c[0], c.data());
        // Reached only if exec failed; _exit skips the atexit handlers and static destructors
        // copied by fork, and the parent's waitpid then sees an early exit.
        _exit(127);
    }
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < ende) {
        int status = 0;
        // An exit before the port answers means startup failed; the log becomes part of the
        // message.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("the Python server ended at once:\n" + this->log());
        }
        if (antwortet(port_)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::string l = this->log();
    // The child is killed and reaped here because a constructor that throws gets no destructor
    // call.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    throw std::runtime_error("the Python server did not answer on port " + std::to_string(port_) +
                             ":\n" + l);
}

// SIGTERM first, then up to 100 polls 20 ms apart, about 2 seconds, before SIGKILL; the last
// waitpid reaps the child so no zombie is left.
PythonServer::~PythonServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

// Returns empty text when the log cannot be read, so building an error message never throws
// itself.
std::string PythonServer::log() const {
    try {
        return read_file(dir_ / "server.log");
    } catch (...) {
        return {};
    }
}

OrdnerServer::OrdnerServer(fs::path ordner) : OrdnerServer(std::move(ordner), free_port()) {}

OrdnerServer::OrdnerServer(fs::path ordner, int port)
    : server_({"-m", "http.server", std::to_string(port), "--bind", "127.0.0.1", "--directory",
               ordner.string()},
              port) {}

std::string OrdnerServer::basis() const {
    return "http://127.0.0.1:" + std::to_string(server_.port());
}

SmtpSenke::SmtpSenke(std::string user, std::string password, bool starttls) {
    fs::create_directories(dir_ / "mails");
    const int port = free_port();
    std::vector<std::string> args{std::string(KW_SOURCE_DIR) + "/tests/support/smtp_sink.py",
                                  "--port", std::to_string(port), "--dir",
                                  (dir_ / "mails").string()};
    // --user and --password are passed only when a user is given.
    if (!user.empty()) {
        args.insert(args.end(), {"--user", user, "--password", password});
    }
    if (starttls) {
        const Lauf cert =
            run_program("/usr/bin/openssl",
                        {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                         (dir_ / "key.pem").string(), "-out", (dir_ / "cert.pem").string(), "-days",
                         "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        if (cert.exit_code != 0) throw std::runtime_error("openssl req failed: " + cert.err);
        args.insert(args.end(),
                    {"--cert", (dir_ / "cert.pem").string(), "--key", (dir_ / "key.pem").string()});
    }
    server_ = std::make_unique<PythonServer>(args, port);
}

std::string SmtpSenke::ca_file() const {
    return (dir_ / "cert.pem").string();
}

std::vector<std::string> SmtpSenke::mails() const {
    std::vector<fs::path> dateien;
    for (const auto& e : fs::directory_iterator(dir_ / "mails"))
        if (e.path().extension() == ".eml") dateien.push_back(e.path());
    std::sort(dateien.begin(), dateien.end());
    std::vector<std::string> out;
    for (const auto& p : dateien) out.push_back(read_file(p));
    return out;
}

}  // namespace kw::test
