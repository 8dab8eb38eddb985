/*
 * Starts a server program as a child, waits for its port and stops it again. The constructor
 * checks that the program is executable, forks with stdin on /dev/null and stdout and stderr in
 * the truncated log file, then checks every 50 ms until the child has exited, the port accepts a
 * connection or the wait has run out; the first and last cases throw with the log attached. stop
 * sends SIGTERM, then SIGKILL after about three seconds, and serves both the destructor and the
 * timeout path.
 */
#include "support/server_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace kw::test {

// A successful connect is the whole test; the connection is closed at once.
bool port_answers(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
}

ServerProcess::ServerProcess(std::vector<std::string> argv, int port,
                             std::filesystem::path log_file, std::chrono::milliseconds wait)
    : port_(port), log_file_(std::move(log_file)) {
    if (argv.empty()) throw std::runtime_error("no server program given");
    // A missing or non-executable path fails here with a readable message instead of as exit code
    // 127 in the log.
    if (access(argv[0].c_str(), X_OK) != 0)
        throw std::runtime_error("server program " + argv[0] +
                                 " is missing (is its package in tools/packages.txt installed?)");
    // Opened before fork so the child inherits it; O_TRUNC drops the text of an earlier run.
    const int log_fd = open(log_file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log_fd < 0) throw std::runtime_error("cannot create " + log_file_.string());
    pid_ = fork();
    if (pid_ < 0) {
        close(log_fd);
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        const int null_fd = open("/dev/null", O_RDONLY);
        dup2(null_fd, 0);
        dup2(log_fd, 1);
        dup2(log_fd, 2);
        std::vector<char*> args;
        // argv is a by-value parameter whose strings stay alive until execv; execv does not search
        // PATH, so argv[0] must be a path.
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(log_fd);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        int status = 0;
        // A child that has already exited is reaped here, and the log shows why it ended.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error(argv[0] + " ended before it served port " +
                                     std::to_string(port) + ":\n" + log());
        }
        if (port_answers(port)) return;
        // On timeout the log is read first and the child stopped here, since a destructor does not
        // run for an object whose constructor throws.
        if (std::chrono::steady_clock::now() > deadline) {
            const std::string text = log();
            stop();
            throw std::runtime_error(argv[0] + " did not open port " + std::to_string(port) +
                                     " in time:\n" + text);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

ServerProcess::~ServerProcess() {
    stop();
}

void ServerProcess::stop() {
    // Nothing is running when pid_ is not positive, so stop may be called again after the server
    // has stopped.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // 60 checks 50 ms apart give the child about three seconds to end after SIGTERM.
    for (int i = 0; i < 60; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::string ServerProcess::log() const {
    std::ifstream in(log_file_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    // Only the last 4000 bytes are kept, prefixed with "...", so an exception message stays short.
    if (text.size() > 4000) text = "..." + text.substr(text.size() - 4000);
    return text;
}

}  // namespace kw::test
