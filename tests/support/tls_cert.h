// A self-signed certificate for 127.0.0.1, made for one test run with the
// openssl command line tool; clients trust it through its file.
#pragma once

#include <filesystem>
#include <string>

namespace kw::test {

struct TlsCert {
    std::string cert;  // PEM certificate, also the file a client trusts
    std::string key;   // PEM private key
};

// Writes cert.pem and key.pem into `dir`; throws with openssl's words when
// that fails.
TlsCert make_self_signed_cert(const std::filesystem::path& dir);

}  // namespace kw::test
