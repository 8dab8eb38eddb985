#include "views/tipper_table_view.h"

#include "evaluation/range.h"
#include "model/money.h"
#include "views/position_column.h"

namespace kw {

namespace {

// The tippers in ranking order after TipperBis.
const std::vector<TTipper*>& rangliste(const TTipprunde& r) {
    static const std::vector<TTipper*> leer;
    const Bereich bereich = Bereich::aus(r.TipperVon, r.TipperBis);
    return bereich.leer() ? leer : r.Rangliste[static_cast<std::size_t>(bereich.bis)];
}

}  // namespace

Grid TipperTabelleGrid(const TTipprunde& r, const Tabellenfarben& farben) {
    Grid g;
    g.resize(1, {40, 118, 40, 50, 69});
    const char* kopf[] = {"Pos", "Tipper", "Tipps", "Konto", "Punkte"};
    for (int c = 0; c < 5; ++c) g.at(0, c).text = kopf[c];
    const Bereich bereich = Bereich::aus(r.TipperVon, r.TipperBis);
    if (!bereich.leer()) {
        const int vergleich = Vergleichsspieltag(r, bereich.von, bereich.bis);
        int platz_oben = 0;
        for (const TTipper* t : rangliste(r)) {
            auto& z = g.add_row();
            z[0].text = PositionsText(t->Platz[0], platz_oben, vergleich ? t->Platz[vergleich] : 0);
            platz_oben = t->Platz[0];
            z[1].text = t->Name;
            z[2].text = std::to_string(t->AnzahlTipps);
            z[3].text = format_money(t->Kontostand);
            z[4].text = std::to_string(t->Punkte[0]);
            for (int c = 2; c < 5; ++c) z[static_cast<std::size_t>(c)].align = Align::Center;
        }
    }
    if (g.row_count() == 1) g.add_row();
    faerbe_tabelle(g, farben);
    return g;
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
