// The three orders of the tipper rows of the matchday and season overviews
// ("Alphabetisch", "Punkte (akt. Tag)", "Punkte (gesamt)").
#pragma once

#include <vector>

#include "model/round.h"
#include "views/view_options.h"

namespace kw {

// The tippers in the chosen order. By name: a to z without regard to case.
// By points at matchday d (or in total): descending, ties by the rule
// SortPlatz on the same entry (more exact tips, or more tips with at least
// the right tendency), then by name in byte order.
std::vector<const TTipper*> TipperReihenfolge(const TTipprunde& runde, int sortierung, int d);

}  // namespace kw
