/*
 * Converts between Windows-1252 bytes and UTF-8 and derives the normalised texts used to compare
 * names. Both directions share kHigh: decoding looks up a byte from 0x80 to 0x9F by its offset,
 * and encoding searches the table for the code point, so the two stay inverse while each value
 * appears in it once. Bytes below 0x80 and from 0xA0 to 0xFF equal their code points and need no
 * table.
 */
#include "model/text.h"

#include <array>
#include <cstdint>

namespace kw {
namespace {

// Unicode code points of the bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Returns the Windows-1252 byte for a code point, or -1 when there is none. The search over the 32
// entries of kHigh is linear.
int encode_cp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

}  // namespace

// Picks the shortest form by range: one byte below 0x80, two below 0x800, three below 0x10000,
// else four. The high bits of the lead byte give the length, and each continuation byte carries
// six bits.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string cp1252_to_utf8(std::string_view in) {
    std::string out;
    // Each byte from 0x80 grows to two or three UTF-8 bytes, so an eighth extra is reserved for
    // that growth; a longer result only reallocates.
    out.reserve(in.size() + in.size() / 8);
    for (unsigned char b : in) {
        if (b < 0x80)
            out += static_cast<char>(b);
        else if (b < 0xA0)
            append_utf8(out, kHigh[b - 0x80]);
        else
            append_utf8(out, b);
    }
    return out;
}

std::string utf8_to_cp1252(std::string_view in, char replacement) {
    std::string out;
    out.reserve(in.size());
    std::size_t i = 0;
    const std::size_t n = in.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(in[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // Example: é arrives as C3 A9. The lead 0xC3 gives len 2 and c = 3; the continuation 0xA9
        // adds its low bits 0x29, so c = 0xE9, which encode_cp1252 returns unchanged.
        int len = 0;
        char32_t c = 0;
        if ((b & 0xE0) == 0xC0) {
            len = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            c = b & 0x07;
        }
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= n;
        for (int k = 1; ok && k < len; ++k) {
            const auto cb = static_cast<unsigned char>(in[i + k]);
            if ((cb & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (cb & 0x3F);
        }
        // Overlong forms and surrogates are malformed as well.
        if (ok && ((len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000) ||
                   (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF))
            ok = false;
        // A malformed sequence consumes only its lead byte, so each following byte is judged
        // again: C0 80 yields two replacements, one for the overlong lead and one for the lone
        // continuation byte.
        if (!ok) {
            out += replacement;
            ++i;
            continue;
        }
        const int e = encode_cp1252(c);
        out += e < 0 ? replacement : static_cast<char>(e);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// The switch works on the unsigned byte, so the Windows-1252 values above 0x7F match their cases;
// only the lower-case umlauts are spelt out. Example: "St. Pauli" becomes "StPauli" and "A:B"
// becomes "A_B".
std::string name_key(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 4);
    for (char ch : s) {
        switch (static_cast<unsigned char>(ch)) {
            case ' ':
            case '.':
            case ',':
            case '\'':
                break;
            case ':':
                out += '_';
                break;
            case 0xE4:  // ä
                out += "ae";
                break;
            case 0xF6:  // ö
                out += "oe";
                break;
            case 0xFC:  // ü
                out += "ue";
                break;
            case 0xDF:  // ß
                out += "ss";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

std::string upper_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Every byte up to the space counts as blank. The unsigned cast keeps bytes from 0x80, such as
// umlauts, from reading as negative and being trimmed.
std::string trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace kw
