/*
 * Builds the three team statistics grids for one team or, with a null team, for all teams
 * together. The home and away record sums HeimAuswaerts per team; the result frequencies are
 * collected by TeamErgebnisse into an Ergebnisverteilung, which is cleared first and sorted
 * afterwards, before ErgebnisHaeufigkeitGrid formats it. The matchday list only has content for a
 * single team.
 */
#include "views/team_statistics_view.h"

#include <array>

#include "evaluation/result_distribution.h"
#include "evaluation/statistics.h"
#include "model/schedule.h"
#include "model/text.h"
#include "views/statistics_format.h"

namespace kw {

namespace {

// Home wins, draws, defeats, then away; for all teams the counts above 0
// summed.
std::array<int64_t, 6> bilanz(const TTipprunde& r, const TTeam* team) {
    std::array<int64_t, 6> summe{};
    const auto addiere = [&](const TTeam& t) {
        const HeimAuswaertsBilanz b = HeimAuswaerts(r, t);
        const int32_t werte[] = {b.HeimSiege,      b.HeimRemis,      b.HeimNiederlagen,
                                 b.AuswaertsSiege, b.AuswaertsRemis, b.AuswaertsNiederlagen};
        for (std::size_t i = 0; i < 6; ++i)
            if (werte[i] > 0) summe[i] += werte[i];
    };
    if (team)
        addiere(*team);
    else
        for (const auto& t : r.Teams) addiere(*t);
    return summe;
}

}  // namespace

Grid TeamStat1Grid(const TTipprunde& r, const TTeam* team, bool prozent,
                   const Tabellenfarben& farben) {
    Grid g;
    g.fixed_cols = 1;
    g.resize(3, {60, 50, 50, 65});
    g.at(0, 1).text = "Sieg";
    g.at(0, 2).text = "Remis";
    g.at(0, 3).text = "Niederlage";
    g.at(1, 0).text = "Heim";
    g.at(2, 0).text = W("Auswärts");
    const auto b = bilanz(r, team);
    for (int seite = 0; seite < 2; ++seite) {
        const std::size_t o = static_cast<std::size_t>(3 * seite);
        // Percentages are per row: 6 wins, 3 draws and 3 defeats give 50%, 25% and 25%.
        const int64_t summe = b[o] + b[o + 1] + b[o + 2];
        for (int c = 0; c < 3; ++c) {
            const int64_t n = b[o + static_cast<std::size_t>(c)];
            Cell& zelle = g.at(1 + seite, 1 + c);
            zelle.text = prozent ? AnteilText(n, summe) : AnzahlText(n);
            zelle.align = Align::Center;
        }
    }
    faerbe_tabelle(g, farben);
    return g;
}

Grid SpielTageSammlungGrid(const TTipprunde& r, const TTeam* team, const Tabellenfarben& farben) {
    Grid g;
    g.resize(1, {28, 125, 125, 29, 37});
    const char* kopf[] = {"Tag", "Heim", "Gast", "HT", "GT"};
    for (int c = 0; c < 5; ++c) g.at(0, c).text = kopf[c];
    if (team) {
        const int n = AnzahlSpieltage(r);
        for (int d = 1; d <= n; ++d) {
            auto& z = g.add_row();
            z[0].text = std::to_string(d);
            z[3].align = z[4].align = Align::Center;
            // A pairing byte of 0 means the team has no match that matchday.
            const int b = team->Spielpaarung[d];
            if (b == 0) {
                z[1].text = team->Name;
                z[2].text = "spielfrei";
                continue;
            }
            const bool heim = ist_heim(b);
            // The opponent holds the same match number on the other side; the scan over all teams
            // keeps the last match, and if none is found the opponent cell stays empty.
            const int partner_byte =
                pairing_byte(spiel_nummer(b), heim ? Seite::Gast : Seite::Heim);
            const TTeam* partner = nullptr;
            for (const auto& t : r.Teams)
                if (t->Spielpaarung[d] == partner_byte) partner = t.get();
            z[heim ? 1 : 2].text = team->Name;
            if (partner) z[heim ? 2 : 1].text = partner->Name;
            const int32_t eigene = team->Tore[d], gegen = team->GegenTore[d];
            // Goals show only when both are known; HT is the home side's goals, so for an away
            // match the team's own goals go into GT.
            if (eigene >= 0 && gegen >= 0) {
                z[3].text = std::to_string(heim ? eigene : gegen);
                z[4].text = std::to_string(heim ? gegen : eigene);
            }
        }
    }
    // A null team or a round without matchdays leaves one empty body row.
    if (g.row_count() == 1) g.add_row();
    faerbe_tabelle(g, farben);
    return g;
}

Grid TeamStat2Grid(const TTipprunde& r, const TTeam* team, bool prozent,
                   const Tabellenfarben& farben) {
    Ergebnisverteilung v;
    VerteilungLeeren(v);
    if (team)
        TeamErgebnisse(r, v, *team, true);
    else
        for (const auto& t : r.Teams) TeamErgebnisse(r, v, *t, false);
    VerteilungSortieren(v);
    // Counts are halved only for the all-teams table.
    return ErgebnisHaeufigkeitGrid(v, team == nullptr, prozent, farben);
}

}  // namespace kw
