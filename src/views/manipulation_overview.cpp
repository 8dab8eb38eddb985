/*
 * Lays out the correction overview: a name column, one 25-pixel column per matchday of the range
 * normalised by Bereich::aus, and a total column. Below the header come one row per tipper,
 * summing either account or point corrections. faerbe_tabelle colours the grid, and then every
 * cell's text colour is cleared.
 */
#include "views/manipulation_overview.h"

#include <algorithm>

#include "evaluation/range.h"
#include "model/money.h"

namespace kw {

int ManipulationsUebersichtHoehe(int anzahl_tipper) {
    // For example, 10 tippers give 10 x 22 + 196 = 416 pixels; 14 or more would exceed 500 and are
    // capped.
    return std::min(anzahl_tipper * 22 + 196, 500);
}

Grid ManipulationsUebersichtGrid(const TTipprunde& r, int von, int bis,
                                 Manipulationseigenschaft eigenschaft,
                                 const Tabellenfarben& farben) {
    const Bereich bereich = Bereich::aus(von, bis);
    // An empty range gives zero day columns, so the total sits in column 1.
    const int tage = bereich.leer() ? 0 : bereich.bis - bereich.von + 1;
    std::vector<int> breiten{100};
    breiten.insert(breiten.end(), static_cast<std::size_t>(tage), 25);
    breiten.push_back(35);
    const int spalte_gesamt = 1 + tage;

    Grid g;
    g.resize(1 + std::max(1, r.anzahl_tipper()), breiten);
    g.at(0, 0).text = "Tipper/STag";
    for (int k = 0; k < tage; ++k) g.at(0, 1 + k).text = std::to_string(bereich.von + k);
    g.at(0, spalte_gesamt).text = "Ges.";

    const bool konto = eigenschaft == Manipulationseigenschaft::Kontostand;
    for (int i = 0; i < r.anzahl_tipper(); ++i) {
        const TTipper& t = r.tipper(i);
        auto& z = g.rows[static_cast<std::size_t>(1 + i)];
        z[0].text = t.Name;
        // Summed in 64 bits, so nothing overflows before the final wrap to 32 bits.
        int64_t summe = 0;
        for (int k = 0; k < tage; ++k) {
            const int d = bereich.von + k;
            const int32_t wert = konto ? t.ManipulationKonto[d] : t.ManipulationPunkte[d];
            summe += wert;
            z[static_cast<std::size_t>(1 + k)].text =
                konto ? format_money(wert) : std::to_string(wert);
        }
        // A sum beyond 32 bits wraps as the evaluation's own sums do.
        const auto gesamt = static_cast<int32_t>(static_cast<uint32_t>(summe));
        z[static_cast<std::size_t>(spalte_gesamt)].text =
            konto ? format_money(gesamt) : std::to_string(gesamt);
    }
    faerbe_tabelle(g, farben);
    // Drops the text colours faerbe_tabelle set, so the cells fall back to the default of their
    // kind.
    for (auto& zeile : g.rows)
        for (Cell& c : zeile) c.foreground.reset();
    return g;
}

}  // namespace kw
