// A server that drops the connection in the middle of a transfer: forwards
// connections from a free port of 127.0.0.1 to a real server there and cuts
// each one after the server has sent a given number of bytes.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

namespace kw::test {

class CuttingProxy {
  public:
    CuttingProxy(int target_port, std::size_t cut_after_bytes);
    ~CuttingProxy();
    CuttingProxy(const CuttingProxy&) = delete;
    CuttingProxy& operator=(const CuttingProxy&) = delete;

    int port() const { return port_; }
    // Connections cut so far.
    int cuts() const { return cuts_; }

  private:
    void run();
    void forward(int client);

    int target_port_;
    std::size_t cut_after_;
    int listen_fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> cuts_{0};
    std::thread thread_;
};

}  // namespace kw::test
