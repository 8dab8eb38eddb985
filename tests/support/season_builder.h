// A whole season for tests that check totals over many matchdays: a double
// round robin of n teams, results on the first matchdays, and tips of every
// tipper drawn from a fixed seed, so every run builds the same season.
#pragma once

#include <cstdint>
#include <memory>

#include "model/round.h"

namespace kw::test {

struct Saisonplan {
    int teams = 10;  // even
    int tipper = 8;
    int gespielt = 12;            // matchdays with results (the rest are unplayed)
    int ohne_tipps_prozent = 10;  // chance that a tipper sends no tips for a matchday
    int joker_prozent = 20;       // chance that a tipper's matchday carries a joker
    uint32_t seed = 1;
};

// The round with Programmstart rules, both ranges over the whole season.
std::unique_ptr<TTipprunde> BaueSaison(const Saisonplan& plan);

}  // namespace kw::test
