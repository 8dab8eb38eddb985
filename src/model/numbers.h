// Numbers as the user types them and as the program shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

// A whole number as typed: leading blanks, an optional sign, decimal digits
// (or "$"/"0x" followed by hex digits), nothing after them. Out of the signed
// 32-bit range counts as no number.
std::optional<int32_t> parse_int(std::string_view text);

// parse_int, or `fallback` when the text is no whole number.
int32_t int_or(std::string_view text, int32_t fallback);

// The longest start of the text that is a whole number (empty when none): a
// field cut back to the text before the character at which reading failed.
std::string_view leading_int_text(std::string_view text);

// A decimal number as typed: blanks around it, a sign, digits with "." as the
// decimal point, an optional exponent. (Callers that accept "," replace it
// first, as the program always has.)
std::optional<double> parse_float(std::string_view text);

// The messages of the strict number fields, with the offending text.
std::string invalid_int_message(std::string_view text);    // "'%s' ist kein gültiger Integerwert"
std::string invalid_float_message(std::string_view text);  // "'%s' ist kein gültiger Gleitkommawert"

// Nearest integer, halves to the even neighbour.
double round_half_even(double value);

// `value` rounded to `decimals` places (halves to even) in the shortest form:
// no trailing zeros, no decimal comma when nothing follows it, "," as the
// decimal separator (37,5 / 50 / 0,25).
std::string format_decimal(double value, int decimals);

}  // namespace kw
