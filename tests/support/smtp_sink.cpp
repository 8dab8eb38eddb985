/*
 * Starts smtp_sink.py on a free port with a mails folder inside its own temporary directory,
 * adding login and TLS options when asked, and reads the stored .eml files back. The ServerProcess
 * is created last, so the folder and the certificate exist before the script starts, and the port
 * check in ServerProcess holds the constructor until the sink accepts connections.
 */
#include "support/smtp_sink.h"

#include <algorithm>
#include <filesystem>

#include "support/tls_cert.h"

namespace kw::test {
namespace fs = std::filesystem;

SmtpSenke::SmtpSenke(const std::string& user, const std::string& password, bool starttls) {
    fs::create_directories(dir_ / "mails");
    const int port = free_port();
    // Debian's own Python, which has aiosmtpd, whatever Python comes first on PATH.
    std::vector<std::string> argv{"/usr/bin/python3",
                                  "-u",
                                  std::string(KW_SOURCE_DIR) + "/tests/support/smtp_sink.py",
                                  "--port",
                                  std::to_string(port),
                                  "--dir",
                                  (dir_ / "mails").string()};
    // The password is passed only together with a non-empty user.
    if (!user.empty()) argv.insert(argv.end(), {"--user", user, "--password", password});
    if (starttls) {
        // The certificate file doubles as the CA file a client must trust.
        const TlsCert cert = make_self_signed_cert(dir_.path());
        ca_file_ = cert.cert;
        argv.insert(argv.end(), {"--cert", cert.cert, "--key", cert.key});
    }
    process_ = std::make_unique<ServerProcess>(argv, port, dir_ / "smtp.log");
}

std::vector<std::string> SmtpSenke::mails() const {
    std::vector<fs::path> dateien;
    for (const auto& e : fs::directory_iterator(dir_ / "mails"))
        if (e.path().extension() == ".eml") dateien.push_back(e.path());
    // Files are sorted by path, so mails() returns them in the byte order of their file names.
    std::sort(dateien.begin(), dateien.end());
    std::vector<std::string> out;
    for (const auto& p : dateien) out.push_back(read_file(p));
    return out;
}

}  // namespace kw::test
