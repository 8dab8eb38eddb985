// The grid "LigaTabelle" of the page "Ligatabelle": the real league table
// over LigaVon..LigaBis after the league evaluation.
#pragma once

#include "model/round.h"
#include "views/grid.h"
#include "views/table_colors.h"

namespace kw {

// Fills `LigaTabelle`: "Pos", "Teamname", "Spiele", "T:G", "Diff", "Punkte",
// one row per team of Tabelle[LigaBis] (one empty row when there is none).
// The row order is the team order the page's selection follows.
Grid LigaTabelleGrid(const TTipprunde& runde, const Tabellenfarben& farben);

}  // namespace kw
