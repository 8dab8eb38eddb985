#include "views/league_table_view.h"

#include "evaluation/range.h"
#include "views/position_column.h"

namespace kw {

namespace {

// The teams in table order after LigaBis.
const std::vector<TTeam*>& tabelle(const TTipprunde& r) {
    static const std::vector<TTeam*> leer;
    const Bereich bereich = Bereich::aus(r.LigaVon, r.LigaBis);
    return bereich.leer() ? leer : r.Tabelle[static_cast<std::size_t>(bereich.bis)];
}

}  // namespace

Grid LigaTabelleGrid(const TTipprunde& r, const Tabellenfarben& farben) {
    Grid g;
    g.resize(1, {40, 141, 35, 50, 33, 55});
    const char* kopf[] = {"Pos", "Teamname", "Spiele", "T:G", "Diff", "Punkte"};
    for (int c = 0; c < 6; ++c) g.at(0, c).text = kopf[c];
    const Bereich bereich = Bereich::aus(r.LigaVon, r.LigaBis);
    if (!bereich.leer()) {
        const int vergleich = Vergleichsspieltag(r, bereich.von, bereich.bis);
        int platz_oben = 0;
        for (const TTeam* t : tabelle(r)) {
            auto& z = g.add_row();
            z[0].text = PositionsText(t->Platz[0], platz_oben, vergleich ? t->Platz[vergleich] : 0);
            platz_oben = t->Platz[0];
            z[1].text = t->Name;
            z[2].text = std::to_string(t->Spiele);
            z[3].text = std::to_string(t->Tore[0]) + ":" + std::to_string(t->GegenTore[0]);
            z[4].text = std::to_string(int64_t{t->Tore[0]} - t->GegenTore[0]);
            z[5].text = std::to_string(t->Punkte[0]);
            for (int c = 2; c < 6; ++c) z[static_cast<std::size_t>(c)].align = Align::Center;
        }
    }
    if (g.row_count() == 1) g.add_row();
    faerbe_tabelle(g, farben);
    return g;
}

const TTeam* LigaTabellenTeam(const TTipprunde& r, int zeile) {
    return EintragInZeile(tabelle(r), zeile);
}

int LigaTabellenZeile(const TTipprunde& r, const TTeam* team) {
    return ZeileDesEintrags(tabelle(r), team);
}

}  // namespace kw
