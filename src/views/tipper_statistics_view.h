// The group "Allgemeine Tipper-Statistik" of the page "Tipprunde" for one
// tipper or the "Tipp-Gemeinschaft" of all tippers, over TipperVon..TipperBis.
// `tipper` null stands for all tippers.
#pragma once

#include "model/round.h"
#include "views/grid.h"
#include "views/table_colors.h"

namespace kw {

struct TipperStatistik {
    // `TipperStat1`: "", "Sieg", "Remis", "Niederlage"; one row "Heim : Gast"
    // with the tips predicting a home win, a draw and an away win, as counts
    // or whole percentages of their sum.
    Grid Stat1;
    // `TipperStat2`: the predicted results, most frequent first.
    Grid Stat2;
    // `TipperStat3`: "", "Tendenz", "Differenz", "Exakt" and "Joker",
    // "Nuller" or "Toretipp" as the rules say; rows "Anzahl" (or "Anteil") and
    // "Punkte".
    Grid Stat3;
    // `TipperStat4`: "", "Bester Tipp", "Durchschnitt", "Schlechtester
    // Tipp"; one row "Punkte [Spieltag]".
    Grid Stat4;
};

// Fills the four grids of the group; the tips are counted once for all four.
TipperStatistik TipperStatistikGrids(const TTipprunde& runde, const TTipper* tipper, bool prozent,
                                     const Tabellenfarben& farben);

}  // namespace kw
