/*
 * Builds the grids of the rules page from the round's rule values. A local helper lays out a small
 * value table with a header row, one fixed label column and editable value cells; the
 * league-points and tip-points grids fill that table from TTippRegeln, while the bonus grid builds
 * its own layout of placements and amounts. Each grid is coloured by faerbe_tabelle as its last
 * step, once all cells exist.
 */
#include "views/rules_grids.h"

#include <algorithm>

#include "model/text.h"

namespace kw {

namespace {

// Row count is 1 plus the number of row labels, and the column count comes from the widths; header
// texts go into row 0 in order. Every body cell except label column 0 is editable, e.g. three
// labels and four widths give a 4x4 grid with nine editable cells.
Grid wertetabelle(std::vector<int> breiten, std::initializer_list<const char*> spalten,
                  std::initializer_list<const char*> zeilen) {
    Grid g;
    g.fixed_cols = 1;
    g.resize(1 + static_cast<int>(zeilen.size()), std::move(breiten));
    int c = 0;
    for (const char* s : spalten) g.at(0, c++).text = W(s);
    int r = 1;
    for (const char* z : zeilen) {
        g.at(r, 0).text = W(z);
        for (int k = 1; k < g.col_count(); ++k) g.at(r, k).editable = true;
        ++r;
    }
    return g;
}

}  // namespace

Grid LigaPunkteGrid(const TTippRegeln& p, const Tabellenfarben& f) {
    Grid g = wertetabelle({45, 56, 56, 56}, {"", "Sieg", "Remis", "Niederlage"}, {"Punkte"});
    g.at(1, 1).text = std::to_string(p.SiegPunkte);
    g.at(1, 2).text = std::to_string(p.UnentschiedenPunkte);
    g.at(1, 3).text = std::to_string(p.NiederlagePunkte);
    faerbe_tabelle(g, f);
    return g;
}

Grid TippPunkteGrid(const TTippRegeln& p, const Tabellenfarben& f) {
    Grid g = wertetabelle({80, 80, 80, 80}, {"", "Heimsieg", "Unentschieden", "Auswärtssieg"},
                          {"Exakt", "Differenz", "Tendenz"});
    // Column a+1 shows outcome index a of each points array, in the header order home win, draw,
    // away win; rows 1 to 3 are exact, difference and tendency.
    for (int a = 0; a < 3; ++a) {
        const auto i = static_cast<std::size_t>(a);
        g.at(1, a + 1).text = std::to_string(p.TippExaktPunkte[i]);
        g.at(2, a + 1).text = std::to_string(p.TippDifferenzPunkte[i]);
        g.at(3, a + 1).text = std::to_string(p.TippTendenzPunkte[i]);
    }
    faerbe_tabelle(g, f);
    return g;
}

Grid BonusGrid(const TTipprunde& r, bool besonderer, const Tabellenfarben& f) {
    const auto& betraege =
        besonderer ? r.Regeln.BonusBesondererSpieltag : r.Regeln.BonusJedenSpieltag;
    // Clamping keeps at least one row for a round without tippers (0 tippers gives one row "1")
    // and keeps the index into the amounts below kMaxTipper.
    const int zeilen = std::clamp(r.anzahl_tipper(), 1, kMaxTipper);
    Grid g;
    g.fixed_cols = 1;
    g.resize(1 + zeilen, {30, 91});
    g.at(0, 0).text = "Pos";
    g.at(0, 1).text = "Bonus/Malus";
    for (int i = 0; i < zeilen; ++i) {
        g.at(i + 1, 0).text = std::to_string(i + 1);
        const Cent c = betraege[static_cast<std::size_t>(i)];
        // A zero amount leaves the cell empty instead of showing formatted money.
        g.at(i + 1, 1).text = c == 0 ? std::string() : format_money(c);
        g.at(i + 1, 1).editable = true;
    }
    faerbe_tabelle(g, f);
    return g;
}

}  // namespace kw
