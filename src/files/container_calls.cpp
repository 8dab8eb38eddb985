#include "files/container_calls.h"

#include <utility>

namespace kw {

bool Entschluessele(TKgwkCryptLib& k, const std::string& ein, const std::string& aus) {
    // The instance's own handler stands aside for this one call.
    struct Handler {
        TKgwkCryptLib& k;
        std::function<void(TKgwkCryptLib&)> alt;
        ~Handler() { k.OnBadPassword = std::move(alt); }
    } handler{k, std::move(k.OnBadPassword)};
    bool gelungen = true;
    k.OnBadPassword = [&gelungen](TKgwkCryptLib&) { gelungen = false; };
    k.Infile = ein;
    k.Outfile = aus;
    k.DecryptFile();
    return gelungen;
}

void Verschluessele(TKgwkCryptLib& k, const std::string& ein, const std::string& aus) {
    k.Infile = ein;
    k.Outfile = aus;
    k.EncryptFile();
}

}  // namespace kw
