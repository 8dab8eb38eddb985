// Every grid and both charts of the evaluation pages, computed from an
// evaluated round as the window fills its pages after a refresh: a typical
// season and the largest round the model holds.
#include "bench_rounds.h"
#include "bench_util.h"
#include "evaluation/refresh.h"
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

namespace {

using namespace kw;

// One page of the evaluation window as the benchmark runs it: the name its time is reported under,
// and a plain function pointer that fills the page from a round and the view options. The
// captureless lambdas in the table below convert to this pointer type.
struct Seiten {
    std::string name;
    void (*fuellen)(TTipprunde&, const Ansichtsoptionen&);
};

// What each page computes on a refresh: the statistics for all teams and
// tippers (the state after every refresh) and for one selected.
const Seiten seiten[] = {
    {"results",
     [](TTipprunde& r, const Ansichtsoptionen& o) {
         bench::keep(ErgebnisUndTippGrid(r, r.AktuellerSpieltag, -1, o.farben));
         // The grid is held in a local so that BesonderheitenAnzeigen works on the same grid the
         // page shows.
         const Grid t = ErgebnisUndTippGrid(r, r.AktuellerSpieltag, 0, o.farben);
         bench::keep(BesonderheitenAnzeigen(r, r.AktuellerSpieltag, 0, t));
         bench::keep(TippAssistentGrid(r, r.AktuellerSpieltag, 1, o.farben));
     }},
    {"league_table",
     [](TTipprunde& r, const Ansichtsoptionen& o) {
         bench::keep(LigaTabelleGrid(r, o.farben));
         // Each team view is computed twice, once with nullptr and once with the first team, so
         // the round must hold at least one team.
         const TTeam* teams[] = {nullptr, &r.team(0)};
         for (const TTeam* t : teams) {
             bench::keep(TeamStat1Grid(r, t, o.prozent(), o.farben));
             bench::keep(SpielTageSammlungGrid(r, t, o.farben));
             bench::keep(TeamStat2Grid(r, t, o.prozent(), o.farben));
             bench::keep(TeamFormkurve(r, t));
         }
     }},
    {"standings",
     [](TTipprunde& r, const Ansichtsoptionen& o) {
         bench::keep(TipperTabelleGrid(r, o.farben));
         bench::keep(KassenText(r));
         // Like the team loop above, this runs with nullptr and then with the first tipper, so the
         // round needs at least one tipper.
         const TTipper* tipper[] = {nullptr, &r.tipper(0)};
         for (const TTipper* t : tipper) {
             bench::keep(TipperStatistikGrids(r, t, o.prozent(), o.farben));
             bench::keep(TipperFormkurve(r, t));
         }
     }},
    {"tip_tables",
     [](TTipprunde& r, const Ansichtsoptionen& o) {
         bench::keep(TipptabellenGrids(r, nullptr, o.farben));
     }},
    {"matchday_overview",
     [](TTipprunde& r, const Ansichtsoptionen& o) {
         bench::keep(UebersichtGrid(r, r.AktuellerSpieltag, o));
     }},
    {"season_overview",
     [](TTipprunde& r, const Ansichtsoptionen& o) { bench::keep(SaisonGrid(r, o)); }},
    {"table_tips",
     [](TTipprunde& r, const Ansichtsoptionen& o) {
         bench::keep(MeisterPunkteGrid(r, 0, true, o.farben));
         // Uses the first tipper, so this page also needs a round with at least one tipper.
         bench::keep(MeisterTippGrid(r, r.tipper(0), 0, true, o.farben));
     }},
};

// Reports three kinds of figure for one round. First, the median time of each page alone. Then the
// time of all pages in one pass. Last, that pass divided by the median time of one Auswerten. For
// example, 12 ms for all pages against a 4 ms refresh reports 3 x.
void messen(const std::string& rundenname, TTipprunde& r, int laeufe) {
    // The view options are fixed here, so both rounds are measured under the same settings.
    Ansichtsoptionen o;
    o.SortRule = PunkteGesamt;
    o.TipTendency = true;
    o.TableColorMark = true;
    o.TippStrFormation = 0;
    for (const Seiten& s : seiten) {
        const double ms = bench::median_seconds(laeufe, [&] { s.fuellen(r, o); }) * 1e3;
        bench::report("views." + s.name + "_" + rundenname, ms, "ms");
    }
    // All pages run in one timed call rather than as a sum of the per-page medians, because a
    // median of sums need not equal the sum of medians.
    const double alle = bench::median_seconds(laeufe,
                                              [&] {
                                                  for (const Seiten& s : seiten) s.fuellen(r, o);
                                              }) *
                        1e3;
    bench::report("views.all_pages_" + rundenname, alle, "ms");
    // Auswerten runs on a round that is already evaluated, and its result is kept so the call is
    // not dropped.
    const double refresh = bench::median_seconds(laeufe, [&] { bench::keep(Auswerten(r)); }) * 1e3;
    bench::report("views.all_pages_to_refresh_" + rundenname, alle / refresh, "x");
}

}  // namespace

int main() {
    TTipprunde typisch;
    bench::baue_runde(typisch, 18, 34, 30, 1);
    bench::setze_regeln(typisch.Regeln);
    typisch.Regeln.Buchfuehrung() = 1;
    typisch.AktuellerSpieltag = 34;
    // Evaluated once before measuring, so the pages read a round in the state a refresh leaves it
    // in.
    Auswerten(typisch);
    // With 51 runs, median_seconds returns the sorted element at index 25, the exact middle.
    messen("typical", typisch, 51);

    TTipprunde gross;
    // Every size is at its model limit. With only 5 runs, the median is the sorted element at
    // index 2.
    bench::baue_runde(gross, kMaxTeams, kMaxSpieltage, kMaxTipper, 2);
    bench::setze_regeln(gross.Regeln);
    gross.Regeln.Buchfuehrung() = 1;
    gross.AktuellerSpieltag = kMaxSpieltage;
    Auswerten(gross);
    messen("largest", gross, 5);
    return 0;
}
