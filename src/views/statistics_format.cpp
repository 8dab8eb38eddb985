/*
 * Turns counts and shares into the texts of the statistics grids and builds the result frequency
 * grid from an Ergebnisverteilung. Shares are computed as Promille (tenths of a percent) and
 * written through promille_text.
 */
#include "views/statistics_format.h"

#include <algorithm>

#include "evaluation/shares.h"
#include "model/numbers.h"

namespace kw {

std::string AnzahlText(int64_t anzahl) {
    return anzahl <= 0 ? "-" : std::to_string(anzahl);
}

namespace {

std::string promille_text(int32_t promille) {
    // Tenths of a percent become a percent with one decimal, e.g. 375 gives 37.5 before
    // formatting.
    return format_decimal(promille / 10.0, 1) + "%";
}

}  // namespace

std::string AnteilText(int64_t anzahl, int64_t summe) {
    if (anzahl <= 0 || summe <= 0) return "-";
    return promille_text(Promille(anzahl, summe));
}

std::string ProzentText(int64_t anzahl, int64_t summe) {
    // With a sum of 0 the divisor becomes 1, so 3 of 0 gives "300%"; 1 of 3 gives the rounded
    // quotient of 100/3.
    return std::to_string(GerundeterQuotient(anzahl * 100, std::max<int64_t>(summe, 1))) + "%";
}

Grid ErgebnisHaeufigkeitGrid(const Ergebnisverteilung& v, bool halbiert, bool prozent,
                             const Tabellenfarben& farben) {
    Grid g;
    g.resize(1, {41, 60});
    g.at(0, 0).text = "Erg.";
    g.at(0, 1).text = prozent ? "Anteil %" : "Anzahl";
    for (int i = 1; i <= Ergebnisverteilung::kPlaetze; ++i) {
        const Verteilungseintrag& e = v.Eintrag[static_cast<std::size_t>(i)];
        // Entries with negative home goals are unused slots and are skipped; valid slots run from
        // 1 up to and including kPlaetze.
        if (e.Heim < 0) continue;
        auto& zeile = g.add_row();
        zeile[0].text = std::to_string(e.Heim) + ":" + std::to_string(e.Gast);
        if (e.Seite == AlsHeimteam) zeile[0].text += " H";
        if (e.Seite == AlsGastteam) zeile[0].text += " A";
        zeile[1].text = prozent    ? promille_text(Promille(e.Anzahl, v.gesamt()))
                        : halbiert ? std::to_string(Halbiert(e.Anzahl))
                                   : std::to_string(e.Anzahl);
        zeile[1].align = Align::Center;
    }
    if (g.row_count() == 1) g.add_row();
    faerbe_tabelle(g, farben);
    return g;
}

}  // namespace kw
