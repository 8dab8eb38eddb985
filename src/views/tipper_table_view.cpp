/*
 * Fills the tipper standings grid and maps between its rows and the tippers. All three use the
 * same list, the ranking stored for TipperBis, so a row number taken from the grid finds the
 * tipper shown in that row.
 */
#include "views/tipper_table_view.h"

#include "evaluation/range.h"
#include "model/money.h"
#include "views/ranking_table.h"

namespace kw {

namespace {

// The tippers in ranking order after TipperBis.
const std::vector<TTipper*>& rangliste(const TTipprunde& r) {
    // A static empty list lets both branches return a reference. An empty range returns it instead
    // of indexing Rangliste.
    static const std::vector<TTipper*> leer;
    const Bereich bereich = Bereich::aus(r.TipperVon, r.TipperBis);
    return bereich.leer() ? leer : r.Rangliste[static_cast<std::size_t>(bereich.bis)];
}

}  // namespace

Grid TipperTabelleGrid(const TTipprunde& r, const Tabellenfarben& farben) {
    // The lambda fills the cells after the position for each row; the points come from entry 0,
    // the totals.
    return RanglistenGrid<TTipper>(
        r, r.TipperVon, r.TipperBis, rangliste(r), {40, 118, 40, 50, 69},
        {"Pos", "Tipper", "Tipps", "Konto", "Punkte"}, 2,
        [](const TTipper& t, std::vector<Cell>& z) {
            z[1].text = t.Name;
            z[2].text = std::to_string(t.AnzahlTipps);
            z[3].text = format_money(t.Kontostand);
            z[4].text = std::to_string(t.Punkte[0]);
        },
        farben);
}

const TTipper* TipperTabellenTipper(const TTipprunde& r, int zeile) {
    return EintragInZeile(rangliste(r), zeile);
}

int TipperTabellenZeile(const TTipprunde& r, const TTipper* tipper) {
    return ZeileDesEintrags(rangliste(r), tipper);
}

std::string KassenText(const TTipprunde& r) {
    return format_money(r.Kasse);
}

}  // namespace kw
