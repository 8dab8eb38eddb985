/*
 * Implements Uebersichtsquelle by forwarding each request to the window's view functions with the
 * colours and options read from the settings at construction. Most methods only forward.
 * Spieltagsuebersicht changes the round before it builds its grid, and TabellentippKopf derives
 * header texts from a grid built for an empty tipper.
 */
#include "web/overview_grids.h"

#include "evaluation/refresh.h"
#include "model/navigation.h"
#include "views/form_curves.h"
#include "views/league_table_view.h"
#include "views/matchday_overview.h"
#include "views/results_grid.h"
#include "views/season_overview.h"
#include "views/table_tip_view.h"
#include "views/team_statistics_view.h"
#include "views/tip_assistant_view.h"
#include "views/tip_tables_view.h"
#include "views/tipper_statistics_view.h"
#include "views/tipper_table_view.h"

namespace kw {

FensterUebersichten::FensterUebersichten(const TEinstellungen& e)
    : optionen_(AnsichtsoptionenAus(e)) {}

Grid FensterUebersichten::Ergebnisse(TTipprunde& r, int d) {
    return ErgebnisUndTippGrid(r, d, -1, optionen_.farben);
}

Grid FensterUebersichten::Spielplan(TTipprunde& r, int d) {
    return SpielplanGrid(r, d, optionen_.farben);
}

Grid FensterUebersichten::Ligatabelle(TTipprunde& r) {
    return LigaTabelleGrid(r, optionen_.farben);
}

Grid FensterUebersichten::Tippertabelle(TTipprunde& r) {
    return TipperTabelleGrid(r, optionen_.farben);
}

Grid FensterUebersichten::Spieltagsuebersicht(TTipprunde& r, int d) {
    // As on the page: a matchday outside the standings range widens it.
    r.AktuellerSpieltag = d;
    // A widened range is evaluated again before the grid is built; the round keeps d as its
    // current matchday afterwards.
    if (TipperbereichErweitern(r)) Auswerten(r);
    return UebersichtGrid(r, d, optionen_);
}

Grid FensterUebersichten::Saisonueberblick(TTipprunde& r) {
    return SaisonGrid(r, optionen_);
}

Grid FensterUebersichten::Saisonueberblick(TTipprunde& r, int von, int bis) {
    return SaisonGrid(r, von, bis, optionen_);
}

Grid FensterUebersichten::Tabellentipp(TTipprunde& r, const TTipper& t, int h) {
    return MeisterTippGrid(r, t, h, true, optionen_.farben);
}

std::vector<std::string> FensterUebersichten::TabellentippKopf(TTipprunde& r) {
    // Built for a default tipper without points, and only the first row is read, so the grid must
    // have at least one row.
    const Grid g = MeisterTippGrid(r, TTipper{}, 0, false, optionen_.farben);
    std::vector<std::string> kopf;
    for (const Cell& c : g.rows.front()) kopf.push_back(c.text);
    return kopf;
}

Grid FensterUebersichten::Tippassistent(TTipprunde& r, int d, int paarung) {
    return TippAssistentGrid(r, d, paarung, optionen_.farben);
}

Teamstatistiken FensterUebersichten::StatistikDesTeams(TTipprunde& r, const TTeam* team) {
    // The percentage choice is read once and used for both statistics tables.
    const bool prozent = optionen_.prozent();
    return {TeamStat1Grid(r, team, prozent, optionen_.farben),
            TeamStat2Grid(r, team, prozent, optionen_.farben),
            SpielTageSammlungGrid(r, team, optionen_.farben), TeamFormkurve(r, team)};
}

Tipperstatistiken FensterUebersichten::StatistikDesTippers(TTipprunde& r, const TTipper* tipper) {
    TipperStatistik s = TipperStatistikGrids(r, tipper, optionen_.prozent(), optionen_.farben);
    TipptabellenAnsicht t = TipptabellenGrids(r, tipper, optionen_.farben);
    // The grids are moved in the declaration order of Tipperstatistiken, which the braces must
    // follow.
    return {std::move(s.Stat1),         std::move(s.Stat2),         std::move(s.Stat3),
            std::move(s.Stat4),         std::move(t.Ligatabelle),   std::move(t.Punktetabelle),
            TipperFormkurve(r, tipper)};
}

}  // namespace kw
