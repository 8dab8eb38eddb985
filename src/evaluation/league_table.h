// The real league table from the entered results over a range of matchdays:
// matches, goals, league points with the team manipulations, and the table
// order and positions after every matchday of the range.
#pragma once

#include "model/round.h"

namespace kw {

// Computes Spiele, Punkte, Tore[0], GegenTore[0], Platz and Tabelle for the
// matchdays von..bis. Ties of points are broken by goal difference, then goals;
// teams equal in all three share a position and are listed by name. Positions
// and tables of matchdays outside the range are cleared; an empty range clears
// the totals as well.
void LigaAuswertung(TTipprunde& runde, int von, int bis);

}  // namespace kw
