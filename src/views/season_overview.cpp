/*
 * Builds the season overview grid for a matchday range: one row per tipper in the season sort
 * order, with the points of each matchday and the total, below two fixed rows of headers and
 * averages. While the tipper rows are filled, one Mittel per matchday column and one for the total
 * collect the shown values; the averages row is written only after the loop. Colours from
 * FaerbeUebersicht are applied before the texts, so the day marks set per cell afterwards override
 * them. SaisonHoehe gives the height the grid takes on the page.
 */
#include "views/season_overview.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "evaluation/account.h"
#include "evaluation/range.h"
#include "evaluation/shares.h"
#include "views/overview_marks.h"
#include "views/tipper_order.h"

namespace kw {

namespace {

// A mean of non-negative values, always with one decimal ("3,5", "12,0").
struct Mittel {
    int64_t summe = 0;
    int64_t anzahl = 0;
    void add(int64_t wert) {
        // Negative values are skipped entirely, so they neither add to the sum nor raise the
        // count.
        if (wert < 0) return;
        summe += wert;
        ++anzahl;
    }
    std::string text() const {
        if (anzahl == 0) return {};
        // Rounded tenths, e.g. sum 7 over 2 values gives 70/2 = 35, written as "3,5".
        const int64_t zehntel = GerundeterQuotient(summe * 10, anzahl);
        return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10);
    }
};

}  // namespace

int SaisonHoehe(int seitenhoehe, int anzahl_tipper) {
    // E.g. 10 tippers on a page 600 high: min(516, 272) = 272.
    return std::min(seitenhoehe - 84, anzahl_tipper * 21 + 62);
}

Grid SaisonGrid(const TTipprunde& r, const Ansichtsoptionen& o) {
    // Uses the round's own TipperVon..TipperBis as the matchday range.
    return SaisonGrid(r, r.TipperVon, r.TipperBis, o);
}

Grid SaisonGrid(const TTipprunde& r, int von, int bis, const Ansichtsoptionen& o) {
    const Bereich bereich = Bereich::aus(von, bis);
    // Inclusive count: von 3, bis 5 gives three matchday columns (2, 3, 4) and "Ges." at column 5;
    // an empty range leaves only Pos, name and "Ges.".
    const int tage = bereich.leer() ? 0 : bereich.bis - bereich.von + 1;
    std::vector<int> breiten{24, 83};
    breiten.insert(breiten.end(), static_cast<std::size_t>(tage), 25);
    breiten.push_back(35);
    const int spalte_gesamt = 2 + tage;

    const auto folge = TipperReihenfolge(r, o.SortRuleSaison, 0);
    Grid g;
    g.fixed_rows = 2;
    // Keeps at least one body row when there are no tippers.
    g.resize(2 + std::max<int>(1, static_cast<int>(folge.size())), breiten);
    g.at(0, 0).text = "Pos";
    g.at(0, 1).text = "Tipper/STag";
    for (int i = 0; i < tage; ++i) g.at(0, 2 + i).text = std::to_string(bereich.von + i);
    g.at(0, spalte_gesamt).text = "Ges.";
    g.at(1, 1).text = "Schnitt";

    const bool buchfuehrung = r.Regeln.Buchfuehrung() != 0;
    std::vector<Mittel> mittel(static_cast<std::size_t>(tage));
    Mittel gesamt;
    FaerbeUebersicht(g, o.farben);
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const TTipper& t = *folge[i];
        auto& z = g.rows[2 + i];
        z[0].text = std::to_string(t.Platz[0]);
        z[1].text = t.Name;
        for (int k = 0; k < tage; ++k) {
            const int d = bereich.von + k;
            Cell& zelle = z[static_cast<std::size_t>(2 + k)];
            // The points are shown when there is a valid tip or the points are non-negative;
            // otherwise the cell stays empty and the day's average ignores it.
            if (HatGueltigenTipp(t, d) || t.Punkte[d] >= 0) {
                zelle.text = std::to_string(t.Punkte[d]);
                mittel[static_cast<std::size_t>(k)].add(t.Punkte[d]);
            }
            // With bookkeeping on, every matchday not marked as paid gets BilanzStr appended, even
            // when the cell holds no points.
            if (buchfuehrung && t.Bezahlt[d] != 1) zelle.text += o.BilanzStr;
            if (const auto marke = Tagesmarke(r, t, d, o)) zelle.background = marke;
        }
        // Index 0 of Punkte holds the tipper's total and index 0 of Platz the overall placement
        // shown under "Pos".
        z[static_cast<std::size_t>(spalte_gesamt)].text = std::to_string(t.Punkte[0]);
        gesamt.add(t.Punkte[0]);
    }
    for (int k = 0; k < tage; ++k) g.at(1, 2 + k).text = mittel[static_cast<std::size_t>(k)].text();
    g.at(1, spalte_gesamt).text = gesamt.text();
    return g;
}

}  // namespace kw
