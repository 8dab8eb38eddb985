/*
 * Shows the ranking of Tabelle[LigaBis] through RanglistenGrid. It maps body rows to teams, and
 * back, through the same team list, so grid rows and selection agree.
 */
#include "views/league_table_view.h"

#include "evaluation/range.h"
#include "views/ranking_table.h"

namespace kw {

namespace {

// The teams in table order after LigaBis.
const std::vector<TTeam*>& tabelle(const TTipprunde& r) {
    // Returned when LigaVon..LigaBis is empty, so callers get an empty list instead of indexing
    // Tabelle.
    static const std::vector<TTeam*> leer;
    const Bereich bereich = Bereich::aus(r.LigaVon, r.LigaBis);
    return bereich.leer() ? leer : r.Tabelle[static_cast<std::size_t>(bereich.bis)];
}

}  // namespace

Grid LigaTabelleGrid(const TTipprunde& r, const Tabellenfarben& farben) {
    return RanglistenGrid<TTeam>(
        r, r.LigaVon, r.LigaBis, tabelle(r), {40, 141, 35, 50, 33, 55},
        {"Pos", "Teamname", "Spiele", "T:G", "Diff", "Punkte"}, 2,
        [](const TTeam& t, std::vector<Cell>& z) {
            z[1].text = t.Name;
            z[2].text = std::to_string(t.Spiele);
            z[3].text = std::to_string(t.Tore[0]) + ":" + std::to_string(t.GegenTore[0]);
            // The difference is computed in 64 bits so extreme goal counts cannot overflow.
            z[4].text = std::to_string(int64_t{t.Tore[0]} - t.GegenTore[0]);
            z[5].text = std::to_string(t.Punkte[0]);
        },
        farben);
}

const TTeam* LigaTabellenTeam(const TTipprunde& r, int zeile) {
    return EintragInZeile(tabelle(r), zeile);
}

int LigaTabellenZeile(const TTipprunde& r, const TTeam* team) {
    return ZeileDesEintrags(tabelle(r), team);
}

}  // namespace kw
