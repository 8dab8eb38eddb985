/*
 * Asks the openssl tool to write a self-signed certificate and key into `dir`, and returns their
 * paths or throws with openssl's error output.
 */
#include "support/tls_cert.h"

#include <stdexcept>

#include "support/run_program.h"

namespace kw::test {

TlsCert make_self_signed_cert(const std::filesystem::path& dir) {
    TlsCert c{(dir / "cert.pem").string(), (dir / "key.pem").string()};
    // -nodes writes the key unencrypted; the IP subjectAltName lets clients match 127.0.0.1.
    const auto r = run_program(
        "/usr/bin/openssl",
        {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", c.key, "-out", c.cert, "-days",
         "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    if (r.exit_code != 0)
        throw std::runtime_error("openssl could not make a test certificate (exit " +
                                 std::to_string(r.exit_code) + "): " + r.err);
    return c;
}

}  // namespace kw::test
