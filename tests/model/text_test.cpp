/*
 * Checks the text helpers: converting between UTF-8 and Windows-1252, turning a name into a key,
 * cutting, ASCII upper-casing and trimming. Per the cases, a character outside the code page
 * becomes one question mark, and each byte of a broken UTF-8 sequence becomes one question mark.
 */
#include "model/text.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(Text, Cp1252RoundTripKeepsEveryByte) {
    std::string all;
    // Holds each byte value from 0 to 255 once, so the round trip must bring all 256 code page
    // bytes back unchanged.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(all)), all);
}

TEST(Text, Utf8ToCp1252) {
    struct Case {
        std::string utf8;
        std::string cp1252;
    } cases[] = {
        {"München", "M\xFCnchen"},
        {"Straße €5 – „Tor“", "Stra\xDF" "e \x80" "5 \x96 \x84Tor\x93"},
        {"日本", "??"},                     // not in Windows-1252
        {"a\xC3", "a?"},                    // truncated sequence
        {"\xC0\xAF", "??"},                 // overlong
        {"\xED\xA0\x80", "???"},            // surrogate
    };
    // The UTF-8 input is printed with a failure to name the case.
    for (const auto& c : cases) EXPECT_EQ(utf8_to_cp1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(Text, NameKey) {
    struct Case {
        const char* in;
        const char* key;
    } cases[] = {
        {"München S.V.", "MuenchenSV"},
        {"Fortuna D'dorf, 1895", "FortunaDdorf1895"},
        {"Spiel 1: A", "Spiel1_A"},
        {"Größe Übel", "GroesseÜbel"},  // capitals stay
    };
    // The key is converted to UTF-8 before comparing. Per the cases, blanks, full stops, commas
    // and apostrophes are dropped, a colon becomes an underscore, lower-case umlauts and ß are
    // spelled out, and capitals such as Ü stay as they are.
    for (const auto& c : cases)
        EXPECT_EQ(cp1252_to_utf8(name_key(W(c.in))), c.key) << c.in;
}

TEST(Text, CutAndUpperAndTrim) {
    // cut keeps at most the given count of characters and returns a shorter string unchanged.
    // upper_ascii changes only a to z. trim drops blanks and line ends at both ends.
    EXPECT_EQ(cut("ABCDEFG", 5), "ABCDE");
    EXPECT_EQ(cut("AB", 5), "AB");
    EXPECT_EQ(upper_ascii(W("aäz!")), W("AäZ!"));
    EXPECT_EQ(trim("  a b \r\n"), "a b");
}

}  // namespace
}  // namespace kw
