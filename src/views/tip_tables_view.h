// The page "Tipptabellen": the league table as one tipper's (or all
// tippers') tips would have it, and the teams by the points their matches
// brought, over TipperVon..TipperBis.
#pragma once

#include <string>

#include "model/round.h"
#include "views/grid.h"
#include "views/table_colors.h"

namespace kw {

struct TipptabellenAnsicht {
    std::string LigaTitel;    // caption of the group around `TipperLigaTabelle`
    Grid Ligatabelle;         // `TipperLigaTabelle`
    std::string PunkteTitel;  // caption of the group around `TipperLigaPunkteTabelle`
    Grid Punktetabelle;       // `TipperLigaPunkteTabelle`
};

// Computes the tables from tips (which sets every team's Tipptabelle
// counters) for the tipper, or for all tippers when `tipper` is null, and
// fills both grids and their group captions.
TipptabellenAnsicht TipptabellenGrids(TTipprunde& runde, const TTipper* tipper,
                                      const Tabellenfarben& farben);

// The remark below the two tables.
std::string TipptabellenBemerkung();

}  // namespace kw
