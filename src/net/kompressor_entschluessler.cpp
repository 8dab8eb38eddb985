#include "net/kompressor_entschluessler.h"

namespace kw::net {

// Wraps the container in a deciphering callback that reports a failed header check as false.
Entschluessler KompressorEntschluessler(TKgwkCryptLib& kompressor) {
    return [&kompressor](const std::string& ein, const std::string& aus) {
        bool gut = true;
        auto vorher = kompressor.OnBadPassword;
        // The temporary handler records the failure and passes it on to the previous handler,
        // which is restored both on return and when DecryptFile throws.
        kompressor.OnBadPassword = [&gut, &vorher](TKgwkCryptLib& k) {
            gut = false;
            if (vorher) vorher(k);
        };
        kompressor.Infile = ein;
        kompressor.Outfile = aus;
        try {
            kompressor.DecryptFile();
        } catch (...) {
            kompressor.OnBadPassword = vorher;
            throw;
        }
        kompressor.OnBadPassword = vorher;
        return gut;
    };
}

}  // namespace kw::net
