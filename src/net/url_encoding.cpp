/*
 * Percent-encodes a byte string one byte at a time. Unreserved ASCII and any byte listed in
 * auch_erlaubt pass through unchanged; every other byte becomes '%' and two upper-case hex digits.
 */
#include "net/url_encoding.h"

namespace kw {

std::string url_kodiert(std::string_view bytes, std::string_view auch_erlaubt) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~' ||
            auch_erlaubt.find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high nibble comes first. For example, byte 0xC3 gives c >> 4 = 12 ('C') and c &
            // 15 = 3, so it becomes "%C3".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace kw
