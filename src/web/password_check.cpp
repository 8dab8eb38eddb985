/*
 * Derives a check value from a password: MD5 through OpenSSL's EVP interface over the password
 * with fixed text before and after it, returned as lowercase hex, 32 characters. A failing digest
 * throws Fehler.
 */
#include "web/password_check.h"

#include <openssl/evp.h>

#include "model/error.h"
#include "model/text.h"

namespace kw {

std::string Kennwortpruefwert(std::string_view passwort) {
    const std::string text = "Qz" + std::string(passwort) + "])";
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(text.data(), text.size(), md, &n, EVP_md5(), nullptr) != 1)
        throw Fehler(W("MD5 ist nicht verfügbar."));
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < n; ++i) {
        out += kHex[md[i] >> 4];
        out += kHex[md[i] & 15];
    }
    return out;
}

}  // namespace kw
