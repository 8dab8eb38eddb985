// A server that drops the connection in the middle of a transfer, or one
// that answers ever so slowly: forwards connections from a free port of
// 127.0.0.1 to a real server there and cuts each one after the server has
// sent a given number of bytes (or trickles the rest a few bytes a second),
// or when the client sends a given command (which never reaches the server).
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace kw::test {

class CuttingProxy {
  public:
    CuttingProxy(int target_port, std::size_t cut_after_bytes);
    // Passes the first `free_bytes` from the server on at once and then
    // `bytes_per_second` a second; the client's bytes go through unhindered.
    static std::unique_ptr<CuttingProxy> trickling(int target_port, std::size_t free_bytes,
                                                   std::size_t bytes_per_second);
    CuttingProxy(int target_port, std::string cut_when_client_sends);
    ~CuttingProxy();
    CuttingProxy(const CuttingProxy&) = delete;
    CuttingProxy& operator=(const CuttingProxy&) = delete;

    int port() const { return port_; }
    // Connections cut so far.
    int cuts() const { return cuts_; }

  private:
    CuttingProxy(int target_port, std::size_t cut_after_bytes, std::string cut_on);
    void run();
    void forward(int client);

    int target_port_;
    std::size_t cut_after_;
    std::size_t trickle_ = 0;  // bytes a second after cut_after_; 0: cut there
    std::string cut_on_;
    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> cuts_{0};
    std::thread thread_;
};

}  // namespace kw::test
