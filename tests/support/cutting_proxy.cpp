/*
 * A loopback TCP proxy for tests that forwards to a target port and misbehaves on purpose. The
 * constructor binds a kernel-chosen port and starts one thread. That thread accepts clients and
 * serves them one at a time in forward, which relays bytes both ways with poll. A connection is
 * cut after the server has sent cut_after_ bytes, or when a client chunk contains cut_on_. In
 * trickle mode, server bytes past cut_after_ are queued and handed on at trickle_ bytes per second
 * instead. The atomic stop_ is shared with the destructor, and cuts_ with tests reading cuts().
 */
#include "support/cutting_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kw::test {
namespace {

sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    return a;
}

bool send_all(int fd, const char* data, std::size_t n) {
    while (n > 0) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return rather than a SIGPIPE
        // that would end the test process.
        const ssize_t w = send(fd, data, n, MSG_NOSIGNAL);
        if (w <= 0) return false;
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

CuttingProxy::CuttingProxy(int target_port, std::size_t cut_after_bytes)
    : CuttingProxy(target_port, cut_after_bytes, "") {}

CuttingProxy::CuttingProxy(int target_port, std::string cut_when_client_sends)
    : CuttingProxy(target_port, std::numeric_limits<std::size_t>::max(),
                   std::move(cut_when_client_sends)) {}

CuttingProxy::CuttingProxy(int target_port, std::size_t cut_after_bytes, std::string cut_on)
    : target_port_(target_port), cut_after_(cut_after_bytes), cut_on_(std::move(cut_on)) {
    listen_fd_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listen_fd_ < 0) throw std::runtime_error("proxy: socket");
    const int ja = 1;
    setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
    // Port 0 lets the kernel choose a free port, which getsockname then reads back into port_.
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    if (bind(listen_fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        listen(listen_fd_, 4) != 0 ||
        getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        close(listen_fd_);
        throw std::runtime_error("proxy: bind");
    }
    port_ = ntohs(a.sin_port);
    // The thread starts last, once listen_fd_ and port_ are set.
    thread_ = std::thread([this] { run(); });
}

std::unique_ptr<CuttingProxy> CuttingProxy::trickling(int target_port, std::size_t free_bytes,
                                                      std::size_t bytes_per_second) {
    auto proxy = std::make_unique<CuttingProxy>(target_port, free_bytes);
    proxy->trickle_ = bytes_per_second;
    return proxy;
}

CuttingProxy::~CuttingProxy() {
    // run and forward check stop_ at least every 100 ms (20 ms when trickling), so join returns
    // soon.
    stop_ = true;
    thread_.join();
    close(listen_fd_);
}

void CuttingProxy::run() {
    while (!stop_) {
        pollfd p{listen_fd_, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        const int client = accept(listen_fd_, nullptr, nullptr);
        // forward blocks until its connection ends, so a second client waits in the listen backlog
        // until then.
        if (client >= 0) forward(client);
    }
}

void CuttingProxy::forward(int client) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(target_port_);
    if (server < 0 || connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        if (server >= 0) close(server);
        close(client);
        return;
    }
    std::size_t from_server = 0;
    char buf[16384];
    std::string held;  // from the server, still to trickle to the client
    auto next_drop = std::chrono::steady_clock::now();
    bool open = true;
    while (open && !stop_) {
        // Trickling reads from the server only what it can hand on soon.
        const bool read_server = trickle_ == 0 || held.size() < 4096;
        pollfd p[2] = {{client, POLLIN, 0},
                       {server, static_cast<short>(read_server ? POLLIN : 0), 0}};
        if (poll(p, 2, trickle_ ? 20 : 100) < 0) break;
        if (p[0].revents) {
            const ssize_t n = recv(client, buf, sizeof buf, 0);
            // The whole chunk that contains the command is dropped, so the command never reaches
            // the server, and the connection is counted as cut.
            if (n > 0 && !cut_on_.empty() &&
                std::string_view(buf, static_cast<std::size_t>(n)).find(cut_on_) !=
                    std::string_view::npos) {
                ++cuts_;
                break;
            }
            open = n > 0 && send_all(server, buf, static_cast<std::size_t>(n));
        }
        if (open && trickle_ > 0 && !held.empty() &&
            std::chrono::steady_clock::now() >= next_drop) {
            // Up to trickle_ bytes go out once per second. Example: with 150 bytes held and
            // trickle_ 10, one drop happens each second for 15 seconds.
            const std::size_t n = std::min(held.size(), trickle_);
            open = send_all(client, held.data(), n);
            held.erase(0, n);
            next_drop = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        }
        if (open && p[1].revents) {
            const ssize_t n = recv(server, buf, sizeof buf, 0);
            if (n <= 0) break;
            std::size_t take = static_cast<std::size_t>(n);
            if (trickle_ > 0) {
                // The free bytes go at once, the rest waits its turn.
                const std::size_t frei = from_server < cut_after_ ? cut_after_ - from_server : 0;
                const std::size_t jetzt = std::min(frei, take);
                open = send_all(client, buf, jetzt);
                held.append(buf + jetzt, take - jetzt);
                from_server += take;
                continue;
            }
            // Example: 90 bytes already passed and 50 read with cut_after_ 100: take becomes 10,
            // those 10 are sent, and the connection closes. Reaching the limit exactly also cuts.
            if (from_server + take >= cut_after_) {
                take = cut_after_ - from_server;
                send_all(client, buf, take);
                ++cuts_;
                break;
            }
            from_server += take;
            open = send_all(client, buf, take);
        }
    }
    close(server);
    close(client);
}

}  // namespace kw::test
