// The "Pos" column of the league table and of the tipper table: the position
// on the first row of a shared position and blanks of about its width on the
// others, followed by the position after the comparison matchday in brackets.
#pragma once

#include <string>

#include "model/round.h"

namespace kw {

// The comparison matchday of a range von..bis: LetzterErgebnisSpieltag - 1,
// at most bis - 1, at least 1. 0 when it does not lie in von..bis-1, so no
// bracket is shown.
int Vergleichsspieltag(const TTipprunde& runde, int von, int bis);

// The cell text of a row in table order. `platz_oben` is the position of the
// row above (0 for the first row); `vorher` the position after the comparison
// matchday, or 0 without comparison matchday.
std::string PositionsText(int platz, int platz_oben, int vorher);

}  // namespace kw
