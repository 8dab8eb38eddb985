// The grids of the page "Tipp-Regeln": league points, tip points per success
// category and outcome, and the two bonus grids per placement.
#pragma once

#include "model/round.h"
#include "views/grid.h"
#include "views/table_colors.h"

namespace kw {

// "", "Sieg", "Remis", "Niederlage"; one row "Punkte" with the three editable
// values.
Grid LigaPunkteGrid(const TTippRegeln& regeln, const Tabellenfarben& farben);

// "", "Heimsieg", "Unentschieden", "Auswärtssieg"; rows "Exakt", "Differenz",
// "Tendenz" with the nine editable values.
Grid TippPunkteGrid(const TTippRegeln& regeln, const Tabellenfarben& farben);

// "Pos", "Bonus/Malus": one row per tipper (at least one) with the placement
// and its amount as money, empty for 0; only the amounts are editable.
// `besonderer` chooses BonusBesondererSpieltag instead of BonusJedenSpieltag.
Grid BonusGrid(const TTipprunde& runde, bool besonderer, const Tabellenfarben& farben);

}  // namespace kw
