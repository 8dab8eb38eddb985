// The grid "TipperTabelle" and the pot of the page "Tipprunde": the
// standings over TipperVon..TipperBis after the tipper evaluation.
#pragma once

#include <string>

#include "model/round.h"
#include "views/grid.h"
#include "views/table_colors.h"

namespace kw {

// Fills `TipperTabelle`: "Pos", "Tipper", "Tipps", "Konto", "Punkte", one
// row per tipper of Rangliste[TipperBis] (one empty row when there is none).
// The row order is the tipper order the page's selection follows.
Grid TipperTabelleGrid(const TTipprunde& runde, const Tabellenfarben& farben);

// The tipper of a body row of `TipperTabelle` (none for the header or an
// empty table), and the row of a tipper (0 when he is not listed).
const TTipper* TipperTabellenTipper(const TTipprunde& runde, int zeile);
int TipperTabellenZeile(const TTipprunde& runde, const TTipper* tipper);

// The text of `KassenStandEdit`: Kasse as money ("12,5").
std::string KassenText(const TTipprunde& runde);

}  // namespace kw
