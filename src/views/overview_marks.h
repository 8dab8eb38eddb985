// The colours of the matchday and season overviews: body cells in the
// common raster colours by their row number, the fixed rows left to the
// system, and the marks of the best and the worst tipper of a complete
// matchday.
#pragma once

#include <optional>

#include "model/round.h"
#include "views/grid.h"
#include "views/view_options.h"

namespace kw {

// The mark colour of the tipper at matchday d, if any: with "TableColorMark"
// on and the matchday complete, TableTopColor for a tipper with valid tips,
// matchday rank 1 and the day's best score; TableFlopColor for a score at
// most the day's minimum (which wins when both hold, as when every tipper
// scored the same).
std::optional<Rgb> Tagesmarke(const TTipprunde& runde, const TTipper& tipper, int d,
                              const Ansichtsoptionen& optionen);

// Body cells get TableColor or, in even rows with the raster on,
// TableRasterColor, and TableFontColor as text colour; fixed rows keep the
// system's colours.
void FaerbeUebersicht(Grid& grid, const Tabellenfarben& farben);

}  // namespace kw
