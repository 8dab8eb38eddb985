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

// The team of a body row of `LigaTabelle` (none for the header or an empty
// table), and the row of a team (0 when it is not listed).
const TTeam* LigaTabellenTeam(const TTipprunde& runde, int zeile);
int LigaTabellenZeile(const TTipprunde& runde, const TTeam* team);

}  // namespace kw
