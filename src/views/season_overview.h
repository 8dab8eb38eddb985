// The page "Saisonübersicht": every tipper's points on every matchday of a
// range, with the averages.
#pragma once

#include "model/round.h"
#include "views/grid.h"
#include "views/view_options.h"

namespace kw {

// Fills `SaisonGrid` for the matchdays von..bis (the page shows
// TipperVon..TipperBis; the homepage also parts of it): "Pos",
// "Tipper/STag", one column per matchday, "Ges."; row 1 "Schnitt" with the
// averages; then one row per tipper in the order "SortRuleSaison".
Grid SaisonGrid(const TTipprunde& runde, int von, int bis, const Ansichtsoptionen& optionen);
Grid SaisonGrid(const TTipprunde& runde, const Ansichtsoptionen& optionen);

// The grid's height: the smaller of the page height - 84 and
// tippers x 21 + 62.
int SaisonHoehe(int seitenhoehe, int anzahl_tipper);

}  // namespace kw
