#include "settings/password_scramble.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(Zufallsgenerator, DrawsTheUpperBitsOfTheScaledState) {
    Zufallsgenerator z(0);
    const uint32_t ranges[] = {22, 22, 100, 1000, 0};
    const uint32_t expected[] = {0, 0, 86, 202, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(z.draw(ranges[i]), expected[i]) << i;
    EXPECT_EQ(z.state(), 1172187917u);  // a draw of range 0 still advances
}

// Stored passwords must stay readable by every later version: the constants
// of the scrambler are part of the settings format.
TEST(Verschleiere, KnownValue) {
    EXPECT_EQ(Verschleiere("Kw1!"), "\x21\xE7\xB2\xA0");
    EXPECT_EQ(Entschleiere("\x21\xE7\xB2\xA0"), "Kw1!");
}

// High bytes drive the running key through products beyond 31 bits: the key
// wraps at 16 bits (the settings fuzzer once found it overflowing an int).
TEST(Verschleiere, KnownValueOfHighBytes) {
    std::string hoch;
    for (int b = 0xE0; b <= 0xFF; ++b) hoch += static_cast<char>(b);
    const std::string erwartet =
        "\x8A\x95\xD0\xB7\x50\xCC\x84\x1B\x15\x24\x95\x74\x83\x34\x87\x22"
        "\x4D\xAE\x4A\x7F\xA4\xD8\x0D\x91\xF0\xFB\x0F\xEF\xF1\x6E\x67\xB9";
    EXPECT_EQ(Verschleiere(hoch), erwartet);
    EXPECT_EQ(Entschleiere(erwartet), hoch);
}

TEST(Verschleiere, RoundTripOfAnyBytes) {
    std::string all;
    for (int b = 255; b >= 0; --b) all += static_cast<char>(b);
    const std::string texts[] = {"", "a", std::string(1, '\0'), all, std::string(255, 'x')};
    for (const auto& t : texts) {
        EXPECT_EQ(Entschleiere(Verschleiere(t)), t);
        EXPECT_EQ(Verschleiere(t).size(), t.size());
    }
    // The key runs on: equal characters do not give equal output.
    const std::string s = Verschleiere("aaaa");
    EXPECT_FALSE(s[0] == s[1] && s[1] == s[2] && s[2] == s[3]);
}

TEST(VerschleiereKennwort, WrapsInFourLettersAThroughV) {
    Zufallsgenerator z(4711);
    for (const std::string pw : {"", "x", "geheim", "\xE4\xF6\xFC\xDF"}) {
        const std::string stored = VerschleiereKennwort(pw, z);
        const std::string plain = Entschleiere(stored);
        ASSERT_EQ(plain.size(), pw.size() + 4);
        EXPECT_EQ(plain.substr(2, pw.size()), pw);
        for (char c : plain.substr(0, 2) + plain.substr(plain.size() - 2))
            EXPECT_TRUE(c >= 'A' && c <= 'V') << c;
        EXPECT_EQ(EntschleiereKennwort(stored), pw);
    }
}

TEST(VerschleiereKennwort, SamePasswordTwiceGivesTwoValues) {
    Zufallsgenerator z(12345);
    const std::string first = VerschleiereKennwort("ftp-pass", z);
    const std::string second = VerschleiereKennwort("ftp-pass", z);
    EXPECT_NE(first, second);
    EXPECT_EQ(EntschleiereKennwort(first), "ftp-pass");
    EXPECT_EQ(EntschleiereKennwort(second), "ftp-pass");
}

TEST(VerschleiereKennwort, LongPasswordIsCutToFitTheValue) {
    Zufallsgenerator z(1);
    const std::string stored = VerschleiereKennwort(std::string(300, 'p'), z);
    EXPECT_EQ(stored.size(), kMaxVerschleiertLaenge);
    EXPECT_EQ(EntschleiereKennwort(stored), std::string(kMaxKennwortLaenge, 'p'));
}

TEST(EntschleiereKennwort, ShortValuesAreTakenAsTheyAre) {
    struct Case {
        std::string plain;
        std::string kennwort;
    } cases[] = {
        {"", ""},     {"a", "a"},     {"abc", "abc"},
        {"abcd", ""}, {"abcde", "c"}, {"ABgeheimCD", "geheim"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntschleiereKennwort(Verschleiere(c.plain)), c.kennwort) << c.plain;
}

}  // namespace
}  // namespace kw
