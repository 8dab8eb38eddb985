// The tippers' rankings after a matchday: the standings by the totals so far
// and the ranking of the matchday alone, ties decided by the rule SortPlatz.
#pragma once

#include "model/round.h"

namespace kw {

// Sets Rangliste[d], Platz[d] and PlatzAnzahl[d] by the totals (and Platz[0]
// when d = bis), then Tagesrangliste[d], TagesPlatz[d] and TagesPlatzAnzahl[d]
// by the entries of d. Every tipper takes part, also one without tips.
void TipperRangfolge(TTipprunde& runde, int d, int bis);

}  // namespace kw
