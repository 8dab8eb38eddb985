/*
 * Builds the six-column grid of one matchday's pairings in one of three modes: results with their
 * goals, one tipper's tips, or the plain schedule, whose goal cells cannot be edited. The public
 * builders only pick the mode and the tipper. BesonderheitenAnzeigen derives the state of the
 * Besonderheiten group from the rules, the tipper's stored tips and the goal cells of the grid.
 */
#include "views/results_grid.h"

#include <algorithm>

#include "model/numbers.h"
#include "model/schedule.h"
#include "model/text.h"
#include "views/league_lists.h"

namespace kw {

namespace {

enum class Modus { Ergebnisse, Tipps, Spielplan };

// A negative count (unplayed, or no tip) shows as an empty cell.
std::string tore(int32_t n) {
    return n < 0 ? std::string() : std::to_string(n);
}

Grid ergebnis_grid(const TTipprunde& r, int d, Modus modus, const TTipper* tipper,
                   const Tabellenfarben& farben) {
    Grid g;
    // At least one body row, so an invalid or empty matchday still shows one blank row.
    const int zeilen = std::max(1, d >= 1 && d <= kMaxSpieltage ? HoechstePaarung(r, d) : 0);
    g.resize(1 + zeilen, {30, 93, 150, 150, 35, 35});
    const char* kopf[] = {"Nr.", "Anstoß", "Heim", "Gast", "HT", "GT"};
    for (int c = 0; c < 6; ++c) g.at(0, c).text = W(kopf[c]);
    for (int z = 1; z <= zeilen; ++z)
        for (int c : {SpalteHT, SpalteGT}) {
            g.at(z, c).align = Align::Center;
            g.at(z, c).editable = modus != Modus::Spielplan;
        }
    // An invalid matchday yields only the header and the blank row, coloured like any table.
    if (d < 1 || d > kMaxSpieltage) {
        faerbe_tabelle(g, farben);
        return g;
    }
    if (tipper) {
        // Tips are placed by their Spiel number; numbers outside the body rows are dropped.
        for (const TTipp& tipp : tipper->Tipps[d]) {
            if (tipp.Spiel < 1 || tipp.Spiel > zeilen) continue;
            g.at(tipp.Spiel, SpalteHT).text = tore(tipp.Heim);
            g.at(tipp.Spiel, SpalteGT).text = tore(tipp.Gast);
        }
    }
    for (const auto& tp : r.Teams) {
        const TTeam& t = *tp;
        const int b = t.Spielpaarung[d];
        if (b == 0) continue;
        // Each team fills its half of its pairing's row: the home team the name, kick-off and HT;
        // the away team the number, name and GT.
        auto& z = g.rows[static_cast<std::size_t>(spiel_nummer(b))];
        if (ist_heim(b)) {
            z[SpalteHeimteam].text = t.Name;
            z[SpalteAnstoss].text = t.SpielDatum[d] + " " + t.SpielUhrzeit[d];
            // In tipper mode the goal cells keep the tips written above, since results are written
            // only in results mode.
            if (modus == Modus::Ergebnisse) z[SpalteHT].text = tore(t.Tore[d]);
        } else {
            z[SpalteNr].text = std::to_string(spiel_nummer(b));
            z[SpalteGastteam].text = t.Name;
            if (modus == Modus::Ergebnisse) z[SpalteGT].text = tore(t.Tore[d]);
        }
    }
    faerbe_tabelle(g, farben);
    return g;
}

bool gueltiger_tipper(const TTipprunde& r, int t) {
    return t >= 0 && t < r.anzahl_tipper();
}

}  // namespace

Grid ErgebnisUndTippGrid(const TTipprunde& r, int d, int tipper, const Tabellenfarben& farben) {
    // An invalid tipper index falls back to results mode.
    if (gueltiger_tipper(r, tipper))
        return ergebnis_grid(r, d, Modus::Tipps, &r.tipper(tipper), farben);
    return ergebnis_grid(r, d, Modus::Ergebnisse, nullptr, farben);
}

Grid SpielplanGrid(const TTipprunde& r, int d, const Tabellenfarben& farben) {
    return ergebnis_grid(r, d, Modus::Spielplan, nullptr, farben);
}

int32_t SpieltagToreAusZellen(const Grid& g) {
    // Summed in 64 bits; cells that are not numbers are skipped. E.g. rows 2:1 and 0:3 give 6.
    int64_t summe = 0;
    for (int z = g.fixed_rows; z < g.row_count(); ++z)
        for (int c : {SpalteHT, SpalteGT})
            if (c < g.col_count())
                if (const auto n = parse_int(g.at(z, c).text)) summe += *n;
    return static_cast<int32_t>(summe);
}

Besonderheiten BesonderheitenAnzeigen(const TTipprunde& r, int d, int tipper, const Grid& grid) {
    Besonderheiten b;
    if (!gueltiger_tipper(r, tipper) || d < 1 || d > kMaxSpieltage) return b;
    const TTippRegeln& g = r.Regeln;
    b.Jokerspiel = g.Joker != 0;
    b.Spieltagtore = g.SpieltagTorePunkte() != 0;
    b.Bezahlt = g.Buchfuehrung() != 0;
    b.Gruppe = b.Jokerspiel || b.Spieltagtore || b.Bezahlt;
    const TTipper& t = r.tipper(tipper);
    b.BezahltHaken = t.Bezahlt[d] == 1;
    const auto& tipps = t.Tipps[d];
    // The joker text is the 1-based position of the last tip carrying a joker.
    for (std::size_t i = 0; i < tipps.size(); ++i)
        if (b.Jokerspiel && tipps[i].Joker != 0) b.JokerText = std::to_string(i + 1);
    if (!tipps.empty() && b.Spieltagtore)
        b.SpieltagtoreText = std::to_string(tipps[0].Spieltagtore);
    // With automatic matchday goals, the stored value is replaced by the sum of the grid's goal
    // cells.
    if (!tipps.empty() && g.AutoSpieltagTore() != 0)
        b.SpieltagtoreText = std::to_string(SpieltagToreAusZellen(grid));
    return b;
}

}  // namespace kw
