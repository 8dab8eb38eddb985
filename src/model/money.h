// Money is a signed 32-bit count of cents.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

using Cent = int32_t;

// An amount as typed: "," becomes ".", the value times 100 is rounded to the
// nearest cent, halves to even (2,50 -> 250; 0,125 -> 12). No number -> nullopt.
std::optional<Cent> parse_money(std::string_view text);

// parse_money, with 0 for a text that is no number.
Cent money_or_zero(std::string_view text);

// The amount divided by 100 in the shortest decimal form with "," (1250 -> "12,5",
// 300 -> "3", -5 -> "-0,05").
std::string format_money(Cent cents);

// A share of an amount, truncated towards zero.
inline Cent share(Cent amount, int32_t parts) { return parts == 0 ? 0 : amount / parts; }

}  // namespace kw
