// The bundled demo season: a league of 18 invented clubs over 34 matchdays
// with dates and kick-off times, the first half played, tippers with tips,
// jokers, matchday-goal tips and table tips, and a set of special and money
// rules. Built from a fixed seed, so every build gives the same season.
#pragma once

#include "model/round.h"

namespace kw {

struct DemoOptionen {
    int tipper = 12;             // at most 30 names are invented
    int gespielt = 17;           // matchdays with results
    int getippt = 18;            // matchdays with tips (the next one partly)
    unsigned samen = 20240823u;  // seed of the season's random numbers
};

// Fills a round (as the program starts it: Programmstart) with the season.
void BaueDemoSaison(TTipprunde& runde, const DemoOptionen& optionen = {});

}  // namespace kw
