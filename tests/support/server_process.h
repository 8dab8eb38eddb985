// A server program for a test: started with its output in a log file, waited
// for until its port on 127.0.0.1 answers, and stopped (by its process id)
// when the object goes. When it cannot start, the constructor throws with the
// reason and the end of its log, so the test fails and says why.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace kw::test {

class ServerProcess {
  public:
    ServerProcess(std::vector<std::string> argv, int port, std::filesystem::path log_file,
                  std::chrono::milliseconds wait = std::chrono::seconds(20));
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    // Everything the server printed so far.
    std::string log() const;
    // Stops the server now (SIGTERM, after a grace period SIGKILL).
    void stop();

  private:
    pid_t pid_ = -1;
    int port_;
    std::filesystem::path log_file_;
};

// Whether something accepts TCP connections on 127.0.0.1:port.
bool port_answers(int port);

}  // namespace kw::test
