// Shares and halved counts as the statistics show them. Rounding is to the
// nearest integer with halves to even, as the program rounds everywhere.
#pragma once

#include <cstdint>

namespace kw {

// zaehler / nenner rounded to the nearest integer, halves to even; nenner != 0.
int64_t GerundeterQuotient(int64_t zaehler, int64_t nenner);

// A share in tenths of a percent: anzahl × 1000 / gesamt rounded (a view shows
// it divided by 10 with at most one decimal). 0 when gesamt is 0.
int32_t Promille(int64_t anzahl, int64_t gesamt);

// A count of the all-teams result table, where every match is counted once for
// each of its two teams: halved and rounded.
int32_t Halbiert(int32_t anzahl);

}  // namespace kw
