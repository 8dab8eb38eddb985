// The options with which a command trusts a server's certificate as it is,
// besides the one the settings of the account may name: its SHA-256
// fingerprint, or the certificate file itself.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kw::cli {

enum class Zertifikatsoption {
    Keine,     // args[i] is neither option
    Genommen,  // taken, with its value
    Fehler,    // a value that names no certificate (reported on stderr)
};

// "--fingerabdruck SHA256" or "--zertifikat DATEI" at args[i]: the
// fingerprint goes to `fingerabdruecke` and i moves to the value.
Zertifikatsoption nimm_zertifikatsoption(const std::vector<std::string>& args, std::size_t& i,
                                         std::vector<std::string>& fingerabdruecke);

// The option text of --help, the explanations starting at column `spalte`
// as the command's other options do.
std::string zertifikat_hilfe(std::size_t spalte);

}  // namespace kw::cli
