/*
 * Checks the table and statistics views built on one evaluated season: the league table, team
 * statistics and results per team, share and count texts, the tipper table, four tipper statistics
 * grids and the tables built from one tipper's tips. Most tests call saison(), which scores exact,
 * difference and tendency tips 3, 2 and 1, charges 150 per matchday and evaluates matchdays 1 to
 * 2. Grids are compared as texts by row with zeile() and by column with spalte(), row 0 being the
 * header.
 */
#include <gtest/gtest.h>

#include "evaluation/refresh.h"
#include "grid_texts.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "views/league_table_view.h"
#include "views/ranking_table.h"
#include "views/statistics_format.h"
#include "views/team_statistics_view.h"
#include "views/tip_tables_view.h"
#include "views/tipper_statistics_view.h"
#include "views/tipper_table_view.h"

namespace kw {
namespace {

using namespace test;

// Six teams, two played matchdays and a third without results on which
// Celle has no match; three tippers with tips and one without.
//   after matchday 1: Aachen 1, Celle and Dessau 2, Emden and Fulda 4, Bochum 6
//   after matchday 2: Aachen 1, Celle and Dessau 2, Bochum 4, Emden and Fulda 5
//   tippers in total: Hans 9 and Otto 9 share 1, Erna 8, Leer 0
RundeBauer saison() {
    RundeBauer b;
    b.teams({"Aachen", "Bochum", "Celle", "Dessau", "Emden", "Fulda"})
        .spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau 0:0")
        .spieltag(2, "Aachen-Celle 1:1, Bochum-Dessau 1:1")
        .spieltag(3, "Aachen-Bochum")
        .tipper("Hans")
        .tipper("Erna")
        .tipper("Otto")
        .tipper("Leer")
        .tipps("Hans", 1, "2:1 0:0")
        .tipps("Erna", 1, "1:0 1:1")
        .tipps("Otto", 1, "1:0 1:1")
        .tipps("Hans", 2, "0:1 1:1")
        .tipps("Erna", 2, "2:2 0:0")
        .tipps("Otto", 2, "1:1 0:0")
        .bereich(1, 2);
    TTippRegeln& g = b->Regeln;
    // All three entries carry the same value, so every exact tip earns 3 whichever entry the rules
    // pick.
    g.TippExaktPunkte = {3, 3, 3};
    g.TippDifferenzPunkte = {2, 2, 2};
    g.TippTendenzPunkte = {1, 1, 1};
    // With four tippers and two matchdays the cash is 4 * 2 * 150 = 1200, shown by KassenText as
    // "12", and each account is -300, shown as "-3".
    g.GebuehrProSpieltag = 150;
    Auswerten(b.runde());
    return b;
}

TEST(Tabellen, Positionstext) {
    struct Fall {
        int platz, oben, vorher;
        std::string text;
    };
    // A position equal to the one above (oben) is replaced by filler text instead of the number,
    // and a nonzero earlier position is appended in brackets; 0 appends nothing.
    const Fall faelle[] = {{1, 0, 0, "1"},
                           {2, 1, 0, "2"},
                           {2, 2, 0, nb2},
                           {2, 2, 3, nb2 + " (3)"},
                           {10, 10, 0, "\xA0\xA0\xA0 "},
                           {12, 10, 9, "12 (9)"}};
    for (const Fall& f : faelle) EXPECT_EQ(PositionsText(f.platz, f.oben, f.vorher), f.text);
}

TEST(Tabellen, Ligatabelle) {
    RundeBauer b = saison();
    const Grid g = LigaTabelleGrid(b.runde(), {});
    EXPECT_EQ(zeile(g, 0), (Texte{"Pos", "Teamname", "Spiele", "T:G", "Diff", "Punkte"}));
    // Each position carries the place after matchday 1 in brackets: Bochum rose from 6 to 4, Emden
    // fell from 4 to 5.
    EXPECT_EQ(spalte(g, 0),
              (Texte{"Pos", "1 (1)", "2 (2)", nb2 + " (2)", "4 (6)", "5 (4)", nb2 + " (4)"}));
    EXPECT_EQ(spalte(g, 1),
              (Texte{"Teamname", "Aachen", "Celle", "Dessau", "Bochum", "Emden", "Fulda"}));
    // Aachen won 2:1 and drew 1:1: 2 matches, 3:2 goals, difference 1 and 3 + 1 = 4 points.
    EXPECT_EQ(zeile(g, 1), (Texte{"1 (1)", "Aachen", "2", "3:2", "1", "4"}));
    EXPECT_EQ(zeile(g, 4), (Texte{"4 (6)", "Bochum", "2", "2:3", "-1", "1"}));
    EXPECT_EQ(g.at(1, 1).align, Align::Left);
    EXPECT_EQ(g.at(1, 2).align, Align::Center);

    // The row selection follows the table order.
    EXPECT_EQ(LigaTabellenTeam(b.runde(), 2), &b.team_named("Celle"));
    EXPECT_EQ(LigaTabellenTeam(b.runde(), 0), nullptr);
    EXPECT_EQ(LigaTabellenTeam(b.runde(), 7), nullptr);
    EXPECT_EQ(LigaTabellenZeile(b.runde(), &b.team_named("Bochum")), 4);
    // A null team maps to the header row 0.
    EXPECT_EQ(LigaTabellenZeile(b.runde(), nullptr), 0);

    // A range ending at the first matchday has nothing to compare with.
    b->LigaBis = 1;
    Auswerten(b.runde());
    // With nothing to compare, no brackets appear; tied teams such as Dessau and Fulda still get
    // filler.
    EXPECT_EQ(spalte(LigaTabelleGrid(b.runde(), {}), 0),
              (Texte{"Pos", "1", "2", nb2, "4", nb2, "6"}));
}

TEST(Tabellen, Teamstatistik) {
    RundeBauer b = saison();
    const TTipprunde& r = b.runde();
    const TTeam& aachen = b.team_named("Aachen");
    struct Fall {
        const TTeam* team;
        bool prozent;
        Texte heim, auswaerts;
    };
    // Aachen's only matches are home matches, a win and a draw, so away shows "-" throughout; with
    // a null team the four played matches count from the home side as 1 win and 3 draws and from
    // the away side as 3 draws and 1 defeat.
    const Fall faelle[] = {
        {&aachen, false, {"Heim", "1", "1", "-"}, {W("Auswärts"), "-", "-", "-"}},
        {&aachen, true, {"Heim", "50%", "50%", "-"}, {W("Auswärts"), "-", "-", "-"}},
        {nullptr, false, {"Heim", "1", "3", "-"}, {W("Auswärts"), "-", "3", "1"}},
        {nullptr, true, {"Heim", "25%", "75%", "-"}, {W("Auswärts"), "-", "75%", "25%"}},
    };
    for (const Fall& f : faelle) {
        const Grid g = TeamStat1Grid(r, f.team, f.prozent, {});
        EXPECT_EQ(zeile(g, 0), (Texte{"", "Sieg", "Remis", "Niederlage"}));
        EXPECT_EQ(zeile(g, 1), f.heim);
        EXPECT_EQ(zeile(g, 2), f.auswaerts);
    }
}

TEST(Tabellen, SpieltageEinesTeams) {
    RundeBauer b = saison();
    const Grid g = SpielTageSammlungGrid(b.runde(), &b.team_named("Celle"), {});
    // Matchday 3 has no result: Celle's row names "spielfrei" as opponent, and both rows for
    // matchday 3 have empty goals.
    EXPECT_EQ(g.col_widths, (std::vector<int>{28, 125, 125, 29, 37}));
    ASSERT_EQ(g.row_count(), 4);
    EXPECT_EQ(zeile(g, 1), (Texte{"1", "Celle", "Dessau", "0", "0"}));
    EXPECT_EQ(zeile(g, 2), (Texte{"2", "Aachen", "Celle", "1", "1"}));
    EXPECT_EQ(zeile(g, 3), (Texte{"3", "Celle", "spielfrei", "", ""}));
    const Grid bochum = SpielTageSammlungGrid(b.runde(), &b.team_named("Bochum"), {});
    EXPECT_EQ(zeile(bochum, 3), (Texte{"3", "Aachen", "Bochum", "", ""}));  // unplayed
    EXPECT_EQ(SpielTageSammlungGrid(b.runde(), nullptr, {}).row_count(), 2);
}

TEST(Tabellen, Ergebnishaeufigkeit) {
    RundeBauer b = saison();
    const TTipprunde& r = b.runde();
    const TTeam* aachen = &b.team_named("Aachen");
    struct Fall {
        const TTeam* team;
        bool prozent;
        Texte ergebnisse, werte;
    };
    // A team's results carry H or A for its side and give the home team's goals first.
    const Fall faelle[] = {
        {aachen, false, {"Erg.", "2:1 H", "1:1 H"}, {"Anzahl", "1", "1"}},
        {aachen, true, {"Erg.", "2:1 H", "1:1 H"}, {"Anteil %", "50%", "50%"}},
        // Every match counted from both sides: counts halved, shares kept.
        {nullptr, false, {"Erg.", "1:1", "2:1", "0:0"}, {"Anzahl", "2", "1", "1"}},
        {nullptr, true, {"Erg.", "1:1", "2:1", "0:0"}, {"Anteil %", "50%", "25%", "25%"}},
    };
    for (const Fall& f : faelle) {
        const Grid g = TeamStat2Grid(r, f.team, f.prozent, {});
        EXPECT_EQ(spalte(g, 0), f.ergebnisse);
        EXPECT_EQ(spalte(g, 1), f.werte);
    }
    const Grid away = TeamStat2Grid(r, &b.team_named("Bochum"), false, {});
    // Bochum's 1:2 at Aachen is listed as "2:1 A".
    EXPECT_EQ(spalte(away, 0), (Texte{"Erg.", "2:1 A", "1:1 H"}));
}

TEST(Tabellen, Anteile) {
    struct Fall {
        int64_t anzahl, summe;
        std::string anteil, prozent;
    };
    // AnteilText gives one decimal with a comma and "-" when the count or the sum is 0;
    // ProzentText rounds to whole percent, so 3 / 8 = 37.5 % reads "37,5%" and "38%".
    const Fall faelle[] = {{3, 8, "37,5%", "38%"}, {1, 3, "33,3%", "33%"}, {2, 3, "66,7%", "67%"},
                           {1, 16, "6,2%", "6%"},  {2, 2, "100%", "100%"}, {0, 5, "-", "0%"},
                           {2, 0, "-", "200%"}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(AnteilText(f.anzahl, f.summe), f.anteil) << f.anzahl << "/" << f.summe;
        EXPECT_EQ(ProzentText(f.anzahl, f.summe), f.prozent) << f.anzahl << "/" << f.summe;
    }
    // Counts of 0 or below show as "-".
    EXPECT_EQ(AnzahlText(0), "-");
    EXPECT_EQ(AnzahlText(-1), "-");
    EXPECT_EQ(AnzahlText(7), "7");
}

TEST(Tabellen, Tippertabelle) {
    RundeBauer b = saison();
    const Grid g = TipperTabelleGrid(b.runde(), {});
    EXPECT_EQ(g.col_widths, (std::vector<int>{40, 118, 40, 50, 69}));
    EXPECT_EQ(zeile(g, 0), (Texte{"Pos", "Tipper", "Tipps", "Konto", "Punkte"}));
    // Hans: 4 tips over two matchdays of two matches, an account of -3 from two fees of 150, and 9
    // points.
    EXPECT_EQ(zeile(g, 1), (Texte{"1 (1)", "Hans", "4", "-3", "9"}));
    // Otto ties Hans at 9 points and shares place 1, so filler replaces his position, followed by
    // his earlier place 2.
    EXPECT_EQ(zeile(g, 2), (Texte{nb2 + " (2)", "Otto", "4", "-3", "9"}));
    EXPECT_EQ(zeile(g, 3), (Texte{"3 (2)", "Erna", "4", "-3", "8"}));
    EXPECT_EQ(zeile(g, 4), (Texte{"4 (4)", "Leer", "0", "-3", "0"}));
    EXPECT_EQ(KassenText(b.runde()), "12");
    // Row 2 is the second tipper in table order, Otto, not the second tipper added.
    EXPECT_EQ(TipperTabellenTipper(b.runde(), 2), &b.tipper_named("Otto"));
    EXPECT_EQ(TipperTabellenZeile(b.runde(), &b.tipper_named("Leer")), 4);
    EXPECT_EQ(TipperTabellenTipper(b.runde(), 5), nullptr);
    RundeBauer leer;
    // A round without tippers still yields two rows.
    EXPECT_EQ(TipperTabelleGrid(leer.runde(), {}).row_count(), 2);
}

TEST(Tabellen, TipperStat1und2) {
    RundeBauer b = saison();
    const TTipprunde& r = b.runde();
    const TTipper* hans = &b.tipper_named("Hans");
    const TTipper* leer = &b.tipper_named("Leer");
    struct Fall {
        const TTipper* tipper;
        bool prozent;
        Texte zeile;
    };
    // The columns count home-win, draw and away-win tips: Hans tipped 2:1, 0:0, 0:1 and 1:1,
    // giving 1, 2, 1; all tippers give 3, 8, 1 of 12, shown as 25%, 67% and 8%; Leer without tips
    // shows "-".
    const Fall faelle[] = {
        {hans, false, {"Heim : Gast", "1", "2", "1"}},
        {hans, true, {"Heim : Gast", "25%", "50%", "25%"}},
        {nullptr, false, {"Heim : Gast", "3", "8", "1"}},
        {nullptr, true, {"Heim : Gast", "25%", "67%", "8%"}},
        {leer, true, {"Heim : Gast", "-", "-", "-"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zeile(TipperStatistikGrids(r, f.tipper, f.prozent, {}).Stat1, 1), f.zeile);
    EXPECT_EQ(spalte(TipperStatistikGrids(r, hans, false, {}).Stat2, 0),
              (Texte{"Erg.", "2:1", "0:0", "0:1", "1:1"}));
    const Grid alle = TipperStatistikGrids(r, nullptr, false, {}).Stat2;
    // Tips are counted once each, unlike the team results: 1:1 was tipped once by Hans, once by
    // Erna and twice by Otto.
    EXPECT_EQ(zeile(alle, 1), (Texte{"1:1", "4"}));  // not halved
    EXPECT_EQ(TipperStatistikGrids(r, leer, true, {}).Stat2.row_count(), 2);
}

TEST(Tabellen, TipperStat3) {
    RundeBauer b = saison();
    TTipprunde& r = b.runde();
    const TTipper* hans = &b.tipper_named("Hans");
    EXPECT_EQ(zeile(TipperStatistikGrids(r, hans, false, {}).Stat3, 0),
              (Texte{"", "Tendenz", "Differenz", "Exakt", "Nuller"}));
    // Hans tipped three results exactly, worth 3 each, and missed one, counted under "Nuller"; the
    // percent rows give 3 of 4 tips and 9 of 9 points.
    EXPECT_EQ(zeile(TipperStatistikGrids(r, hans, false, {}).Stat3, 1),
              (Texte{"Anzahl", "0", "0", "3", "1"}));
    EXPECT_EQ(zeile(TipperStatistikGrids(r, hans, false, {}).Stat3, 2),
              (Texte{"Punkte", "0", "0", "9", "0"}));
    EXPECT_EQ(zeile(TipperStatistikGrids(r, hans, true, {}).Stat3, 1),
              (Texte{"Anteil", "0%", "0%", "75%", "25%"}));
    EXPECT_EQ(zeile(TipperStatistikGrids(r, hans, true, {}).Stat3, 2),
              (Texte{"Punkte", "0%", "0%", "100%", "0%"}));
    // All tippers: Erna's four difference tips, Otto's three difference tips
    // and one exact tip added to Hans'.
    EXPECT_EQ(zeile(TipperStatistikGrids(r, nullptr, false, {}).Stat3, 1),
              (Texte{"Anzahl", "0", "7", "4", "1"}));

    // A nonzero goals rule renames the last column.
    r.Regeln.PartieTorePunkte() = 2;
    EXPECT_EQ(TipperStatistikGrids(r, hans, false, {}).Stat3.at(0, 4).text, "Toretipp");
    r.Regeln.Joker = 2;  // the joker rule wins over the goals rule
    EXPECT_EQ(TipperStatistikGrids(r, hans, false, {}).Stat3.at(0, 4).text, "Joker");
}

TEST(Tabellen, TipperStat4) {
    RundeBauer b = saison();
    TTipprunde& r = b.runde();
    struct Fall {
        const char* tipper;  // null: all tippers
        Texte zeile;
    };
    const Fall vorher[] = {
        {"Hans", {"Punkte [Spieltag]", "6 [1]", "4,5", "3 [2]"}},
        {"Erna", {"Punkte [Spieltag]", "4 [1,2]", "4", "4 [1,2]"}},
        {"Leer", {"Punkte [Spieltag]", "0 []", "", "0 []"}},
        {nullptr, {"Punkte [Spieltag]", "6 [1]", "4,33", "3 [2]"}},
    };
    for (const Fall& f : vorher) {
        const TTipper* t = f.tipper ? &b.tipper_named(f.tipper) : nullptr;
        EXPECT_EQ(zeile(TipperStatistikGrids(r, t, false, {}).Stat4, 1), f.zeile)
            << (f.tipper ? f.tipper : "alle");
    }
    // The worst matchdays of all tippers are listed with a blank after the
    // comma, the best without.
    b.tipper_named("Erna").Punkte[2] = 6;
    b.tipper_named("Otto").Punkte[1] = 3;
    EXPECT_EQ(zeile(TipperStatistikGrids(r, nullptr, false, {}).Stat4, 1),
              (Texte{"Punkte [Spieltag]", "6 [1,2]", "4,33", "3 [1, 2]"}));
}

TEST(Tabellen, Tipptabellen) {
    RundeBauer b = saison();
    TTipprunde& r = b.runde();
    const TipptabellenAnsicht hans = TipptabellenGrids(r, &b.tipper_named("Hans"), {});
    EXPECT_EQ(hans.LigaTitel, "Ligatabelle nach Tippeingabe von Hans");
    EXPECT_EQ(hans.PunkteTitel, W("Sortierung nach Punktelieferanten für Hans"));
    // Positions come from a table computed from Hans' tips, with the real league positions in
    // brackets, such as Celle 2 and Aachen 1.
    EXPECT_EQ(spalte(hans.Ligatabelle, 0), (Texte{"Pos", nb + "1 (2)", nb + "2 (1)", nb + "3 (2)",
                                                  nb + "4 (4)", nb + "5 (5)", nb2 + " (5)"}));
    // By Hans' tips Celle drew 0:0 and won 1:0 at Aachen: 4 points and 1:0 goals.
    EXPECT_EQ(zeile(hans.Ligatabelle, 1), (Texte{nb + "1 (2)", "Celle", "2", "1:0", "1", "4"}));
    EXPECT_EQ(zeile(hans.Ligatabelle, 4), (Texte{nb + "4 (4)", "Bochum", "2", "2:3", "-1", "1"}));
    EXPECT_EQ(hans.Ligatabelle.col_widths, (std::vector<int>{40, 139, 35, 50, 45, 61}));
    EXPECT_EQ(zeile(hans.Punktetabelle, 0),
              (Texte{"Pos", "Teamname", "Tipps", "Punkte", "Relativ %"}));
    // Tied teams show two blanks instead of their position.
    EXPECT_EQ(spalte(hans.Punktetabelle, 0), (Texte{"Pos", "1", "  ", "3", "  ", "5", "  "}));
    EXPECT_EQ(spalte(hans.Punktetabelle, 1),
              (Texte{"Teamname", "Bochum", "Dessau", "Aachen", "Celle", "Emden", "Fulda"}));
    // The points Hans earned on a team's matches per tip, times 100: both Bochum matches were
    // tipped exactly for 6 points, 6 / 2 * 100 = 300; Aachen's gave 3 points on 2 tips, 150.
    EXPECT_EQ(spalte(hans.Punktetabelle, 4),
              (Texte{"Relativ %", "300", "300", "150", "150", "0", "0"}));

    const TipptabellenAnsicht alle = TipptabellenGrids(r, nullptr, {});
    EXPECT_EQ(alle.LigaTitel, "Ligatabelle nach Tippeingabe der Tipp-Gemeinschaft");
    EXPECT_EQ(alle.PunkteTitel, W("Sortierung nach Punktelieferanten für Tipp-Gemeinschaft"));
    // Each team played two matches, each tipped by three tippers, so the first row shows 6 tips.
    EXPECT_EQ(zeile(alle.Punktetabelle, 1)[2], "6");  // three tippers, two matches

    RundeBauer ohne;
    const TipptabellenAnsicht leer = TipptabellenGrids(ohne.runde(), nullptr, {});
    // With no teams or tippers each grid still has two rows.
    EXPECT_EQ(leer.Ligatabelle.row_count(), 2);
    EXPECT_EQ(leer.Punktetabelle.row_count(), 2);
}

}  // namespace
}  // namespace kw
