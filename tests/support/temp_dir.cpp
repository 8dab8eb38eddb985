/*
 * Helpers for test files: TempDir makes a unique directory under the system temp path and removes
 * it with all its contents when destroyed, and EigenesTmpdir points TMPDIR at such a directory and
 * restores the previous state afterwards. The free functions list the files under a folder, read
 * and write files byte for byte and find a free port on 127.0.0.1.
 */
#include "support/temp_dir.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kw::test {

TempDir::TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "kwtest-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so templ holds the created path afterwards.
    if (mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

EigenesTmpdir::EigenesTmpdir() {
    // Records whether TMPDIR was set at all, so the destructor can unset it instead of leaving it
    // empty.
    if (const char* alt = std::getenv("TMPDIR")) {
        alt_ = alt;
        hatte_alt_ = true;
    }
    // dir_ is constructed before this body runs, so its directory already exists.
    setenv("TMPDIR", dir_.path().c_str(), 1);
}

EigenesTmpdir::~EigenesTmpdir() {
    if (hatte_alt_)
        setenv("TMPDIR", alt_.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

std::vector<std::string> dateien_unter(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (!e.is_directory()) out.push_back(std::filesystem::relative(e.path(), folder).string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream state is checked after writing, so a failed open and a failed write both throw.
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

int free_port() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose; getsockname reports which port it picked.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        throw std::runtime_error("no free port");
    }
    const int port = ntohs(addr.sin_port);
    // The socket is closed before returning, so the caller's server can bind the port itself.
    close(fd);
    return port;
}

}  // namespace kw::test
