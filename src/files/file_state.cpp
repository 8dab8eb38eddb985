/*
 * Reads the whole file into memory and records its byte count and SHA-256 digest; a read failure
 * or a failing digest gives no state instead of an error.
 */
#include "files/file_state.h"

#include <openssl/evp.h>

#include "files/safe_file.h"
#include "model/error.h"

namespace kw {

std::optional<Dateistand> LiesDateistand(const std::string& pfad) {
    std::string inhalt;
    try {
        inhalt = LeseDatei(pfad);
    } catch (const Fehler&) {
        return std::nullopt;
    }
    Dateistand stand;
    stand.groesse = static_cast<int64_t>(inhalt.size());
    unsigned int n = 0;
    if (EVP_Digest(inhalt.data(), inhalt.size(), stand.pruefsumme.data(), &n, EVP_sha256(),
                   nullptr) != 1)
        return std::nullopt;
    return stand;
}

}  // namespace kw
