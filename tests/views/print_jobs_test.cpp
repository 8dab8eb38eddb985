/*
 * Tests Druckauftraege, which turns a print selection into an ordered list of print jobs. Each job
 * has a title, title position, orientation, fit mode, header repetition, date and grid. Each job's
 * grid is compared with the grid that the matching screen view builds for the same round. Building
 * the jobs may widen the standings range and evaluate the round, but it leaves AktuellerSpieltag
 * as it was. The helpers that fill the dialog's matchday boxes are tested as well.
 */
#include "views/print_jobs.h"

#include <gtest/gtest.h>

#include "evaluation/refresh.h"
#include "grid_texts.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "views/league_table_view.h"
#include "views/matchday_overview.h"
#include "views/results_grid.h"
#include "views/season_overview.h"
#include "views/tipper_table_view.h"

namespace kw {
namespace {

using namespace test;

// Five matchdays, results on the first three, two tippers; the current
// matchday is 2 and the standings range 1..5.
RundeBauer runde() {
    RundeBauer b;
    b.team("Aachen", "AAC").team("Bochum", "BOC").team("Celle", "CEL").team("Dessau", "DES");
    b.spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau 1:1")
        .spieltag(2, "Bochum-Celle 0:3, Dessau-Aachen 1:2")
        .spieltag(3, "Aachen-Celle 1:0, Bochum-Dessau 2:2")
        .spieltag(4, "Celle-Aachen, Dessau-Bochum")
        .spieltag(5, "Bochum-Aachen, Dessau-Celle")
        .termin(3, 1, "24.08.24", "15:30")
        .termin(3, 2, "25.08.24", "17:30")
        .tipper("Hans")
        .tipper("Inge")
        .tipps("Hans", 1, "2:1 0:0")
        .tipps("Inge", 1, "1:0 1:1")
        .tipps("Hans", 3, "1:0 1:1")
        .bereich(1, 5);
    b->Regeln.TippExaktPunkte = {3, 3, 3};
    b->Regeln.TippTendenzPunkte = {1, 1, 1};
    b->AktuellerSpieltag = 2;
    return b;
}

// Returns a selection with only the flag named by the member pointer set, leaving everything else
// at its default.
Druckauswahl nur(bool Druckauswahl::*was) {
    Druckauswahl a;
    a.*was = true;
    return a;
}

TEST(Druckauftraege, TipSheetsForMatchdaysThreeToFive) {
    RundeBauer b = runde();
    TTipprunde& r = b.runde();
    Druckauswahl a = nur(&Druckauswahl::Tippzettel);
    a.ZettelVon = 3;
    a.ZettelBis = 5;
    // Tip sheets carry an empty date even though one is passed in.
    const auto jobs = Druckauftraege(r, a, {}, "01/02/2025");
    ASSERT_EQ(jobs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const int d = 3 + i;
        const Druckauftrag& j = jobs[static_cast<std::size_t>(i)];
        EXPECT_EQ(j.titel, "Tippzettel: " + std::to_string(d) + ". Spieltag");
        EXPECT_EQ(j.position, Titelposition::ObenLinks);
        EXPECT_EQ(j.ausrichtung, Ausrichtung::Hochformat);
        EXPECT_EQ(j.einpassung, Einpassung::Verkleinern);
        EXPECT_FALSE(j.kopf_wiederholen);
        EXPECT_EQ(j.datum, "");
        // The results grid in results mode, exactly as the page fills it.
        const Grid g = ErgebnisUndTippGrid(r, d, -1, {});
        EXPECT_EQ(j.grid.rows.size(), g.rows.size());
        for (int z = 0; z < g.row_count(); ++z) EXPECT_EQ(zeile(j.grid, z), zeile(g, z));
    }
    // Kick-off times and, where entered, results.
    EXPECT_EQ(zeile(jobs[0].grid, 1), (Texte{"1", "24.08.24 15:30", "Aachen", "Celle", "1", "0"}));
    // Matchday 4 has no kick-off time, shown as a single space, and no results.
    EXPECT_EQ(zeile(jobs[1].grid, 1), (Texte{"1", " ", "Celle", "Aachen", "", ""}));
    // Building sheets for other matchdays leaves the current matchday at 2.
    EXPECT_EQ(r.AktuellerSpieltag, 2);
}

TEST(Druckauftraege, StartAboveEndPrintsNoSheetAndNoOverview) {
    RundeBauer b = runde();
    Druckauswahl a;
    a.Tippzettel = a.Spieltaguebersicht = true;
    a.ZettelVon = a.UebersichtVon = 4;
    a.ZettelBis = a.UebersichtBis = 3;
    // Both ranges run from 4 down to 3, so no sheet or overview job is made. The league table does
    // not depend on these ranges.
    EXPECT_TRUE(Druckauftraege(b.runde(), a, {}, "").empty());
    a.Ligatabelle = true;
    EXPECT_EQ(Druckauftraege(b.runde(), a, {}, "").size(), 1u);
}

TEST(Druckauftraege, TablesTitledWithTheCurrentMatchday) {
    RundeBauer b = runde();
    TTipprunde& r = b.runde();
    Druckauswahl a;
    a.Ligatabelle = a.Tippertabelle = true;
    const auto jobs = Druckauftraege(r, a, {}, "");
    ASSERT_EQ(jobs.size(), 2u);
    // Table titles use the current matchday, 2.
    EXPECT_EQ(jobs[0].titel, "Ligatabelle: 2. Spieltag");
    EXPECT_EQ(jobs[1].titel, "Tippertabelle: 2. Spieltag");
    for (const Druckauftrag& j : jobs) {
        EXPECT_EQ(j.position, Titelposition::ObenLinks);
        EXPECT_EQ(j.ausrichtung, Ausrichtung::Hochformat);
        EXPECT_EQ(j.einpassung, Einpassung::Vergroessern);
        EXPECT_FALSE(j.kopf_wiederholen);
    }
    // As the evaluated round shows them.
    Auswerten(r);
    // The job grids equal the grids of the evaluated round.
    const Grid liga = LigaTabelleGrid(r, {});
    const Grid tipper = TipperTabelleGrid(r, {});
    for (int z = 0; z < liga.row_count(); ++z) EXPECT_EQ(zeile(jobs[0].grid, z), zeile(liga, z));
    for (int z = 0; z < tipper.row_count(); ++z)
        EXPECT_EQ(zeile(jobs[1].grid, z), zeile(tipper, z));
    // Aachen leads with two wins, and Bochum is last.
    EXPECT_EQ(spalte(jobs[0].grid, 1), (Texte{"Teamname", "Aachen", "Celle", "Dessau", "Bochum"}));
}

TEST(Druckauftraege, MatchdayOverviewsInPrintMode) {
    RundeBauer b = runde();
    TTipprunde& r = b.runde();
    Druckauswahl a = nur(&Druckauswahl::Spieltaguebersicht);
    a.UebersichtVon = 1;
    a.UebersichtBis = 2;
    const auto jobs = Druckauftraege(r, a, {}, "");
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].titel, W("Spieltagübersicht: 1. Spieltag"));
    EXPECT_EQ(jobs[1].titel, W("Spieltagübersicht: 2. Spieltag"));
    const Druckauftrag& j = jobs[0];
    EXPECT_EQ(j.position, Titelposition::ObenMitte);
    EXPECT_EQ(j.ausrichtung, Ausrichtung::Querformat);
    EXPECT_EQ(j.einpassung, Einpassung::Vergroessern);
    EXPECT_TRUE(j.kopf_wiederholen);
    // One line per match header on paper, three on screen.
    EXPECT_EQ(j.grid.at(0, 2).text, "AAC:BOC");
    EXPECT_EQ(j.grid.at(0, 3).text, "CEL:DES");
    // The one-line header row in print mode is 21 high, unlike the screen's 52-high header.
    EXPECT_EQ(j.grid.row_heights.front(), 21);
    Ansichtsoptionen bildschirm;
    EXPECT_EQ(UebersichtGrid(r, 1, bildschirm).at(0, 2).text, "AAC\n:\nBOC");
    // The rows below the header are the screen's.
    const Grid g = UebersichtGrid(r, 1, bildschirm);
    for (int z = 1; z < g.row_count(); ++z) EXPECT_EQ(zeile(j.grid, z), zeile(g, z));
    EXPECT_EQ(r.AktuellerSpieltag, 2);
}

TEST(Druckauftraege, OverviewOutsideTheStandingsRangeWidensIt) {
    RundeBauer b = runde();
    TTipprunde& r = b.runde();
    r.TipperVon = 1;
    r.TipperBis = 2;
    Druckauswahl a = nur(&Druckauswahl::Spieltaguebersicht);
    a.UebersichtVon = a.UebersichtBis = 3;
    const auto jobs = Druckauftraege(r, a, {}, "");
    ASSERT_EQ(jobs.size(), 1u);
    // Matchday 3 lies past TipperBis 2, so the range grows to 3 while the current matchday stays
    // 2.
    EXPECT_EQ(r.TipperBis, 3);
    EXPECT_EQ(r.AktuellerSpieltag, 2);
    // Hans's exact tip of matchday 3 is in the overview: the range was evaluated.
    EXPECT_NE(jobs[0].grid.at(2, 2).text.find("<SUB>3</SUB>"), std::string::npos)
        << jobs[0].grid.at(2, 2).text;
}

TEST(Druckauftraege, SeasonOverviewWithTheDate) {
    RundeBauer b = runde();
    const auto jobs =
        Druckauftraege(b.runde(), nur(&Druckauswahl::Saisonuebersicht), {}, Druckdatum(5, 3, 2025));
    ASSERT_EQ(jobs.size(), 1u);
    const Druckauftrag& j = jobs[0];
    EXPECT_EQ(j.titel, W("Saisonübersicht"));
    // Druckdatum(5, 3, 2025) pads the day and month to two digits: 05/03/2025.
    EXPECT_EQ(j.datum, "05/03/2025");
    EXPECT_EQ(j.position, Titelposition::ObenMitte);
    EXPECT_EQ(j.ausrichtung, Ausrichtung::Hochformat);
    EXPECT_EQ(j.einpassung, Einpassung::Verkleinern);
    EXPECT_TRUE(j.kopf_wiederholen);
    EXPECT_EQ(zeile(j.grid, 0), zeile(SaisonGrid(b.runde(), {}), 0));
}

TEST(Druckauftraege, PrintingOrderAndEverythingAtOnce) {
    RundeBauer b = runde();
    Druckauswahl a = DruckauswahlStart(b.runde());
    a.Ligatabelle = a.Tippertabelle = a.Spieltaguebersicht = a.Saisonuebersicht = a.Tippzettel =
        true;
    std::vector<std::string> titel;
    for (const auto& j : Druckauftraege(b.runde(), a, {}, "")) titel.push_back(j.titel);
    // Jobs come in this order: tip sheet, league table, tipper table, matchday overview, season
    // overview. DruckauswahlStart put both ranges at matchday 2 here.
    EXPECT_EQ(titel, (Texte{"Tippzettel: 2. Spieltag", "Ligatabelle: 2. Spieltag",
                            "Tippertabelle: 2. Spieltag", W("Spieltagübersicht: 2. Spieltag"),
                            W("Saisonübersicht")}));
}

TEST(Druckauftraege, RangeBoxesListTheStandingsRange) {
    RundeBauer b = runde();
    TTipprunde& r = b.runde();
    r.TipperVon = 2;
    r.TipperBis = 4;
    // The boxes list every matchday of TipperVon..TipperBis.
    EXPECT_EQ(DruckSpieltage(r), (std::vector<int>{2, 3, 4}));
    const Druckauswahl start = DruckauswahlStart(r);
    EXPECT_EQ(start.UebersichtVon, 2);
    EXPECT_EQ(start.ZettelBis, 2);
    // The start selection has the overview and sheet ranges at 2 here, with neither the league
    // table nor tip sheets ticked.
    EXPECT_FALSE(start.Ligatabelle || start.Tippzettel);

    struct Fall {
        const char* text;
        int vorher, danach;
    };
    // Input inside 2..4 is taken, even with a leading space. 5 and 1 lie outside the range and
    // keep the previous value, as do non-numbers, empty text and 3a with its trailing letter.
    const Fall faelle[] = {{"3", 2, 3}, {" 4", 2, 4}, {"5", 2, 2}, {"1", 3, 3},
                           {"x", 4, 4}, {"", 4, 4},   {"3a", 2, 2}};
    for (const Fall& f : faelle)
        EXPECT_EQ(DruckSpieltagEingabe(r, f.text, f.vorher), f.danach) << f.text;
}

}  // namespace
}  // namespace kw
