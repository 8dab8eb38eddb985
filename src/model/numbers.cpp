/*
 * Converts between typed text and numbers: strict whole numbers in decimal or hex, plain decimal
 * numbers, and money in cents, together with the error messages and the comma formats the fields
 * show. parse_int and parse_float accept only a text that is a number as a whole; leading_int_text
 * and the money helpers build on them. Rounding for display and for cents goes through
 * round_half_even, and money is formatted from whole cents with integer arithmetic, so no floating
 * error reaches the text.
 */
#include "model/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "model/money.h"
#include "model/text.h"

namespace kw {

std::optional<int32_t> parse_int(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    int base = 10;
    // "$1F" and "0x1F" both give 31; the prefix comes after the sign, as in "-$10" for -16.
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Nothing after the sign or prefix, as in "-" or "$", is no number.
    if (i >= s.size()) return std::nullopt;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        v = v * base + digit;
        // Stops once past 2^32, which keeps v from overflowing int64 and rejects overlong digit
        // strings early.
        if (v > int64_t{1} << 32) return std::nullopt;
    }
    // Hex 80000000..FFFFFFFF becomes the negative value of that bit pattern, so "$FFFFFFFF" gives
    // -1. This runs before the sign is applied, so "-$80000000" becomes +2147483648 and is
    // refused.
    if (base == 16 && v <= 0xFFFFFFFFLL && v > std::numeric_limits<int32_t>::max())
        v -= int64_t{1} << 32;  // hex literals name the bit pattern
    if (neg) v = -v;
    // Decimal "-2147483648" passes because the sign is applied before this range check.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(v);
}

int32_t int_or(std::string_view text, int32_t fallback) {
    const auto v = parse_int(text);
    return v ? *v : fallback;
}

std::string_view leading_int_text(std::string_view text) {
    for (std::size_t n = text.size(); n > 0; --n)
        if (parse_int(text.substr(0, n))) return text.substr(0, n);
    return {};
}

std::optional<double> parse_float(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    s = s.substr(b, e - b);
    if (s.empty()) return std::nullopt;
    // Only sign, digits, one point and an exponent: no "inf", "nan" or hex.
    std::size_t i = 0;
    // "1." and ".5" are accepted; a lone "." has no digits and fails.
    if (s[i] == '+' || s[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exp_digits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exp_digits;
        // An exponent mark without digits, as in "1e", refuses the whole text instead of reading
        // 1.
        if (exp_digits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    const std::string copy(s);
    const double v = std::strtod(copy.c_str(), nullptr);
    // Values such as "1e400" come back from strtod as infinite and are refused here.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::string invalid_int_message(std::string_view text) {
    return "'" + std::string(text) + W("' ist kein gültiger Integerwert");
}

std::string invalid_float_message(std::string_view text) {
    return "'" + std::string(text) + W("' ist kein gültiger Gleitkommawert");
}

double round_half_even(double v) { return std::nearbyint(v); }  // default FE_TONEAREST

std::string format_decimal(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Scales before rounding: 0.125 with 2 decimals becomes 12.5, then 12, then 0.12.
    double r = round_half_even(value * scale) / scale;
    // -0.001 with 2 decimals rounds to -0.0; assigning 0 drops the sign so the text is "0".
    if (r == 0) r = 0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
    std::string s(buf);
    // Zeros are stripped only after a point, so "50" with 0 decimals is not cut to "5".
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::optional<Cent> parse_money(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == ',') c = '.';
    const auto v = parse_float(s);
    if (!v) return std::nullopt;
    // "2,50" becomes 2.5, times 100 gives 250 cents.
    const double cents = round_half_even(*v * 100.0);
    // Amounts outside the int32 cent range count as no number instead of wrapping.
    if (cents < std::numeric_limits<Cent>::min() || cents > std::numeric_limits<Cent>::max())
        return std::nullopt;
    return static_cast<Cent>(cents);
}

Cent money_or_zero(std::string_view text) {
    const auto v = parse_money(text);
    return v ? *v : 0;
}

std::string format_money(Cent cents) {
    // Widened to 64 bits so negating the smallest Cent cannot overflow.
    const int64_t c = cents;
    const int64_t a = c < 0 ? -c : c;
    std::string s;
    if (c < 0) s += '-';
    s += std::to_string(a / 100);
    const int64_t frac = a % 100;
    if (frac != 0) {
        s += ',';
        s += static_cast<char>('0' + frac / 10);
        // The second digit is written only when not zero: 1250 gives "12,5", 1205 gives "12,05".
        if (frac % 10 != 0) s += static_cast<char>('0' + frac % 10);
    }
    return s;
}

}  // namespace kw
