/*
 * Checks the text-to-number helpers: strict whole-number parsing, money parsing into cents, money
 * and decimal formatting with a decimal comma, and the German messages that the field checks
 * return.
 */
#include "model/numbers.h"

#include <gtest/gtest.h>

#include "model/money.h"
#include "model/text.h"

namespace kw {
namespace {

// Leading spaces and a sign are accepted but trailing characters are not, a '$' prefix reads
// hexadecimal ('$1F' is 31), and the value must fit int32.
TEST(Numbers, ParseIntAsTyped) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"12", 12},   {"  7", 7},          {"-3", -3},     {"+4", 4},
        {"", {}},     {" ", {}},           {"7 ", {}},     {"1,5", {}},
        {"abc", {}},  {"2147483647", 2147483647},          {"2147483648", {}},
        {"-2147483648", -2147483647 - 1},  {"$1F", 31},    {"-", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_int(c.text), c.value) << "'" << c.text << "'";
    EXPECT_EQ(int_or("x", -1), -1);
}

TEST(Numbers, StrictFieldMessages) {
    EXPECT_EQ(cp1252_to_utf8(invalid_int_message("abc")), "'abc' ist kein gültiger Integerwert");
    EXPECT_EQ(cp1252_to_utf8(invalid_float_message("1,2,3")),
              "'1,2,3' ist kein gültiger Gleitkommawert");
}

// Amounts become cents rounded half to even: 0,125 gives 12, 0,135 gives 14 and 0,005 gives 0.
// Comma or dot, surrounding spaces and an exponent are accepted, while '99999999999' yields
// nothing.
TEST(Money, ParseRoundsHalfToEven) {
    struct Case {
        const char* text;
        std::optional<Cent> cents;
    } cases[] = {
        {"2,50", 250}, {"0,125", 12}, {"0,135", 14},  {"1.5", 150}, {"-3", -300},
        {" 7 ", 700},  {"abc", {}},   {"", {}},       {"1e2", 10000}, {"0,005", 0},
        {"99999999999", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_money(c.text), c.cents) << c.text;
    EXPECT_EQ(money_or_zero("keine Zahl"), 0);
}

TEST(Money, ShownInShortestForm) {
    struct Case {
        Cent cents;
        const char* text;
    } cases[] = {{1250, "12,5"}, {300, "3"}, {-5, "-0,05"}, {0, "0"}, {1, "0,01"}, {-250, "-2,5"}};
    for (const auto& c : cases) EXPECT_EQ(format_money(c.cents), c.text) << c.cents;
}

TEST(Money, SharesTruncateTowardsZero) {
    EXPECT_EQ(share(1000, 3), 333);
    EXPECT_EQ(share(-1000, 3), -333);
    // A zero divisor yields 0 instead of failing.
    EXPECT_EQ(share(5, 0), 0);
}

TEST(Numbers, FormatDecimal) {
    EXPECT_EQ(format_decimal(37.5, 1), "37,5");
    EXPECT_EQ(format_decimal(50.0, 1), "50");
    EXPECT_EQ(format_decimal(2.0 / 3.0, 2), "0,67");
    // Trailing zeros are dropped, and a value that rounds to zero shows without a sign.
    EXPECT_EQ(format_decimal(-0.001, 2), "0");
}

}  // namespace
}  // namespace kw
