// Texts of the core are std::string holding Windows-1252 bytes, exactly as the
// game file, the exchange file and the name comparisons need them. Conversion
// to and from Unicode happens only at the edges, through this pair.
#pragma once

#include <string>
#include <string_view>

namespace kw {

// Windows-1252 bytes to UTF-8. The five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control of the same number, as
// Windows itself decodes them, so a round trip keeps every byte.
std::string cp1252_to_utf8(std::string_view cp1252);

// UTF-8 to Windows-1252. A character Windows-1252 cannot hold, and every byte
// of a malformed UTF-8 sequence, becomes `replacement`.
std::string utf8_to_cp1252(std::string_view utf8, char replacement = '?');

// Appends one Unicode code point as UTF-8.
void append_utf8(std::string& out, char32_t c);

// A German literal of the program (the sources are UTF-8) as the core's text.
inline std::string W(std::string_view utf8_literal) {
    return utf8_to_cp1252(utf8_literal);
}

// A short text of capacity n: longer input is cut to its first n characters.
inline std::string cut(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, n));
}

// The name key of a text: every " ", ".", "," and "'" removed, every ":"
// replaced by "_", and the lower-case umlauts and "ß" spelt out ("ae", "oe",
// "ue", "ss"); capitals stay. Used to match team and tipper names in form
// fields and to build file names.
std::string name_key(std::string_view cp1252);

// ASCII letters a to z as capitals, every other byte unchanged (the order of
// the alphabetical sort).
std::string upper_ascii(std::string_view text);

// Leading and trailing blanks (space, tab, CR, LF and other control bytes)
// removed, as the program trims typed texts.
std::string trim(std::string_view text);

}  // namespace kw
