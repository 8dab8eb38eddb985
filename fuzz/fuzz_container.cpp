// The container on whatever bytes arrive: deciphering and unpacking must
// never crash or read out of bounds, and packing must always round-trip. The
// first byte picks the path.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/container.h"
#include "files/lzss.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    kw::TKgwkCryptLib k;
    kw::KonfiguriereKompressor(k);
    k.ClockSeed = [&] { return static_cast<uint32_t>(size * 2654435761u); };
    switch (data[0] % 4) {
        case 0:  // a file offered as a container
            k.DecryptData(rest);
            break;
        case 1:  // a raw LZSS stream
            kw::lzss::decompress(rest);
            break;
        case 2: {  // plain text through both directions
            const std::string container = k.EncryptData(rest);
            const auto back = k.DecryptData(container);
            if (!back || *back != rest) std::abort();
            break;
        }
        default: {
            // A valid header in front of arbitrary payload bytes, so the bytes
            // get past the header check into the decipher and LZSS stages.
            k.Compression = false;
            std::string container = k.EncryptData(std::string(rest.size(), '\0'));
            container.replace(8, rest.size(), rest);
            k.Compression = true;
            if (!k.DecryptData(container)) std::abort();
            break;
        }
    }
    return 0;
}
