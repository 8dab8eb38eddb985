/*
 * Builds the four statistic grids of the round page, for one tipper or, when the tipper is null,
 * for all tippers together. TipperStatistikGrids counts the tips once into TippZaehlerWerte and
 * hands that count to the first, third and fourth grids. The second grid collects its own result
 * distribution from the round. A shared helper creates each grid with a label column, a header row
 * and centred value cells; each builder fills its cells and applies the table colours last. The
 * prozent flag switches between counts and shares.
 */
#include "views/tipper_statistics_view.h"

#include <string>
#include <vector>

#include "evaluation/result_distribution.h"
#include "evaluation/shares.h"
#include "evaluation/statistics.h"
#include "model/numbers.h"
#include "model/text.h"
#include "views/statistics_format.h"

namespace kw {

namespace {

// A grid with a label column and one header row.
Grid statistik(std::vector<int> breiten, std::initializer_list<const char*> kopf, int zeilen) {
    Grid g;
    g.fixed_cols = 1;
    // The column count comes from the widths; kopf fills row 0 from the left.
    g.resize(1 + zeilen, std::move(breiten));
    int c = 0;
    for (const char* k : kopf) g.at(0, c++).text = W(k);
    for (int z = 1; z <= zeilen; ++z)
        for (int s = 1; s < g.col_count(); ++s) g.at(z, s).align = Align::Center;
    return g;
}

// Joins matchday numbers with the separator: {3, 17} with "," gives "3,17", and an empty list
// gives "".
std::string spieltage(const std::vector<int>& tage, const char* trenner) {
    std::string text;
    for (std::size_t i = 0; i < tage.size(); ++i) {
        if (i > 0) text += trenner;
        text += std::to_string(tage[i]);
    }
    return text;
}

Grid stat1(const TippZaehlerWerte& w, bool prozent, const Tabellenfarben& farben) {
    Grid g = statistik({75, 50, 50, 65}, {"", "Sieg", "Remis", "Niederlage"}, 1);
    g.at(1, 0).text = "Heim : Gast";
    const int64_t n[] = {w.HeimsiegTipps, w.RemisTipps, w.AuswaertssiegTipps};
    int64_t summe = 0;
    // Only positive counts enter the sum. For example, 6, 3 and 1 give a sum of 10, and each share
    // is taken of those 10.
    for (int64_t x : n)
        if (x > 0) summe += x;
    for (int c = 0; c < 3; ++c)
        g.at(1, 1 + c).text = n[c] <= 0 ? "-"
                              : prozent ? ProzentText(n[c], summe)
                                        : AnzahlText(n[c]);
    faerbe_tabelle(g, farben);
    return g;
}

Grid stat2(const TTipprunde& r, const TTipper* t, bool prozent, const Tabellenfarben& farben) {
    Ergebnisverteilung v;
    VerteilungLeeren(v);
    // For the community, every tipper's results are added into the one distribution before it is
    // sorted.
    if (t)
        TipperErgebnisse(r, v, *t);
    else
        for (const auto& tp : r.Tipper) TipperErgebnisse(r, v, *tp);
    VerteilungSortieren(v);
    return ErgebnisHaeufigkeitGrid(v, false, prozent, farben);
}

Grid stat3(const TTippRegeln& regeln, const TippZaehlerWerte& w, bool prozent,
           const Tabellenfarben& farben) {
    // Jokers take precedence for the fourth column. Without jokers, rules that give no points for
    // match goals show the Nuller tips; all other rules show the goal tips.
    const char* vierte = regeln.Joker != 0                ? "Joker"
                         : regeln.PartieTorePunkte() == 0 ? "Nuller"
                                                          : "Toretipp";
    Grid g = statistik({55, 55, 60, 45, 55}, {"", "Tendenz", "Differenz", "Exakt", vierte}, 2);
    g.at(1, 0).text = prozent ? "Anteil" : "Anzahl";
    g.at(2, 0).text = "Punkte";
    int64_t anzahl[4], punkte[4];
    for (int c = 0; c < 3; ++c) {
        // Indices 1 to 3 map to Tendenz, Differenz and Exakt in that column order; index 0 is not
        // read here.
        anzahl[c] = w.Tipps[static_cast<std::size_t>(c + 1)];
        punkte[c] = w.Punkte[static_cast<std::size_t>(c + 1)];
    }
    if (regeln.Joker != 0) {
        anzahl[3] = w.JokerTreffer;
        punkte[3] = w.JokerMenge;
    } else if (regeln.PartieTorePunkte() == 0) {
        anzahl[3] = w.Nuller;
        // The Nuller column has no points of its own, so its points cell is 0.
        punkte[3] = 0;
    } else {
        anzahl[3] = ToretippAnzahl(w, regeln.PartieTorePunkte());
        punkte[3] = w.Toretipp;
    }
    // Each row's shares are taken of that row's own sum over all four columns.
    const int64_t summe_anzahl = anzahl[0] + anzahl[1] + anzahl[2] + anzahl[3];
    const int64_t summe_punkte = punkte[0] + punkte[1] + punkte[2] + punkte[3];
    for (int c = 0; c < 4; ++c) {
        g.at(1, 1 + c).text =
            prozent ? ProzentText(anzahl[c], summe_anzahl) : std::to_string(anzahl[c]);
        g.at(2, 1 + c).text =
            prozent ? ProzentText(punkte[c], summe_punkte) : std::to_string(punkte[c]);
    }
    faerbe_tabelle(g, farben);
    return g;
}

Grid stat4(const TippZaehlerWerte& w, bool gemeinschaft, const Tabellenfarben& farben) {
    Grid g =
        statistik({110, 95, 85, 120}, {"", "Bester Tipp", "Durchschnitt", "Schlechtester Tipp"}, 1);
    g.at(1, 0).text = "Punkte [Spieltag]";
    // The worst matchdays of the whole community are listed with a blank
    // after the comma, every other list without.
    const char* trenner_schlecht = gemeinschaft ? ", " : ",";
    // Best points with every matchday that reached them, for example 12 [3,9].
    g.at(1, 1).text =
        std::to_string(w.Bester.Punkte) + " [" + spieltage(w.Bester.Spieltage, ",") + "]";
    // Average per counted matchday, kept to hundredths with integer arithmetic. For example, 250
    // points over 30 matchdays gives 25000/30, which GerundeterQuotient turns into 833, shown as
    // 8.33. With no counted matchdays the cell stays empty.
    if (w.ZaehlendeSpieltage > 0)
        g.at(1, 2).text = format_decimal(static_cast<double>(GerundeterQuotient(
                                             int64_t{w.Gesamtpunkte} * 100, w.ZaehlendeSpieltage)) /
                                             100.0,
                                         2);
    g.at(1, 3).text = std::to_string(w.Schlechtester.Punkte) + " [" +
                      spieltage(w.Schlechtester.Spieltage, trenner_schlecht) + "]";
    faerbe_tabelle(g, farben);
    return g;
}

}  // namespace

TipperStatistik TipperStatistikGrids(const TTipprunde& r, const TTipper* t, bool prozent,
                                     const Tabellenfarben& farben) {
    // A null tipper selects the community count here, and below it gives stat4 its separator flag.
    const TippZaehlerWerte w = t ? TippZaehler(r, *t) : TippZaehlerGemeinschaft(r);
    return {stat1(w, prozent, farben), stat2(r, t, prozent, farben),
            stat3(r.Regeln, w, prozent, farben), stat4(w, t == nullptr, farben)};
}

}  // namespace kw
