/*
 * Exercises the matchday overview grid, the season overview grid and the tipper ordering on a
 * small evaluated round. Each test builds a round with RundeBauer, sets rules on b->Regeln and
 * runs Auswerten so that points and ranks exist. It then builds a grid from Ansichtsoptionen and
 * compares cell texts, colours and sizes. Rule changes reach the grids only after Auswerten runs
 * again, which is why several tests call it a second time.
 */
#include <gtest/gtest.h>

#include "evaluation/refresh.h"
#include "grid_texts.h"
#include "model/navigation.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "views/matchday_overview.h"
#include "views/season_overview.h"
#include "views/tipper_order.h"

namespace kw {
namespace {

using namespace test;

// Matchday 1 complete (Fulda first, Aachen second after it), matchday 2
// played in part. Hans 9 points at matchday 1, Erna 5, Otto 0; at matchday
// 2 Hans 3, Erna 1.
RundeBauer runde() {
    RundeBauer b;
    b.team("Aachen", "AAC").team("Bochum", "BOC").team("Celle", "CEL");
    b.team("Dessau", "DES").team("Emden", "EMD").team("Fulda", "FUL");
    b.spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau 1:1, Emden-Fulda 0:2")
        .spieltag(2, "Aachen-Celle 3:0, Bochum-Emden, Dessau-Fulda")
        .tipper("Hans")
        .tipper("Erna")
        .tipper("Otto")
        .tipps("Hans", 1, "2:1 1:1 0:2", {.spieltagtore = 7})
        .tipps("Erna", 1, "1:0 0:0 1:2*")
        .tipps("Otto", 1, "0:2 2:1 2:0")
        .tipps("Hans", 2, "3:0 - 1:1")
        .tipps("Erna", 2, "1:0 1:1 0:0")
        .bereich(1, 2);
    // With 3/2/1 points for an exact result, a right difference and a right tendency, Hans's three
    // exact tips make 9. Erna gets 2 + 2 + 1 = 5, and none of Otto's tips matches even the
    // tendency.
    TTippRegeln& g = b->Regeln;
    g.TippExaktPunkte = {3, 3, 3};
    g.TippDifferenzPunkte = {2, 2, 2};
    g.TippTendenzPunkte = {1, 1, 1};
    Auswerten(b.runde());
    return b;
}

Ansichtsoptionen optionen() {
    Ansichtsoptionen o;
    o.SortRule = PunkteGesamt;
    return o;
}

TEST(Spieltaguebersicht, KopfErgebnisUndTipperzeilen) {
    RundeBauer b = runde();
    const Grid g = UebersichtGrid(b.runde(), 1, optionen());
    EXPECT_EQ(g.col_widths.size(), 7u);  // 2 + 3 matches + Konto + Punkte
    EXPECT_EQ(g.fixed_rows, 2);
    EXPECT_EQ(g.fixed_cols, 0);
    // The header row is 52 high to fit the three-line match headers; the result row and each
    // tipper row are 21.
    EXPECT_EQ(g.row_heights, (std::vector<int>{52, 21, 21, 21, 21}));
    EXPECT_EQ(zeile(g, 0), (Texte{nb + "Pos", "Tipper/Tipps", "AAC\n:\nBOC", "CEL\n:\nDES",
                                  "EMD\n:\nFUL", "Konto", "Punkte"}));
    // Row 1 holds the actual results, bold and centred. Its Konto and Punkte cells hold only the
    // nb prefix.
    EXPECT_EQ(zeile(g, 1), (Texte{"", "", "2:1", "1:1", "0:2", nb, nb}));
    EXPECT_TRUE(g.at(1, 2).bold);
    EXPECT_EQ(g.at(1, 2).align, Align::Center);
    EXPECT_EQ(spalte(g, 1), (Texte{"Tipper/Tipps", "", "Hans", "Erna", "Otto"}));
    // Hans ranks 1 on the matchday and 1 overall. Punkte reads matchday/total: 9 now plus 3 at
    // matchday 2 gives 12.
    EXPECT_EQ(zeile(g, 2),
              (Texte{nb + "1/1", "Hans", nb2 + "    2:1 <SUB>3</SUB>", nb2 + "    1:1 <SUB>3</SUB>",
                     nb2 + "    0:2 <SUB>3</SUB>", nb + "0/0" + nb, nb + "9/12" + nb}));
    EXPECT_EQ(zeile(g, 4)[2], nb2 + "0:2 " + nb);  // a tip without points
}

TEST(Spieltaguebersicht, Tippzellen) {
    // Each case sets the tip-string format, the joker rule and the outsider count, then checks
    // Erna's first tip cell.
    struct Fall {
        int formation;  // TippStrFormation
        int joker;      // joker rule
        int aussenseiter;
        std::string erna;  // Erna's tips 1:0, 0:0 and the joker tip 1:2 on 0:2
    };
    const std::string d = ":";  // DiffStr
    // Format 1 puts the points in a subscript. Format 0 shows a success mark instead, here DiffStr
    // for Erna's right difference (1:0 on 2:1). An outsider count of 1 adds the trailing $ and
    // changes the prefix.
    const Fall faelle[] = {
        {1, 0, 0, nb2 + "    1:0 <SUB>2</SUB>"},
        {0, 0, 0, nb2 + "1:0 " + d},
        {0, 2, 0, nb2 + "1:0 " + d},
        {0, 0, 1, nb + nb + nb + " 1:0 " + d + "$"},  // nobody else tipped 1:0
    };
    for (const Fall& f : faelle) {
        RundeBauer b = runde();
        b->Regeln.Joker = f.joker;
        b->Regeln.AussenseiterAnzahl() = f.aussenseiter;
        b->Regeln.AussenseiterKategorie() = 2;
        // The rule changes above reach the cells only through this re-evaluation.
        Auswerten(b.runde());
        Ansichtsoptionen o = optionen();
        o.TippStrFormation = f.formation;
        const Grid g = UebersichtGrid(b.runde(), 1, o);
        EXPECT_EQ(g.at(3, 2).text, f.erna) << f.formation << f.joker << f.aussenseiter;
    }
    // Success marks of every category and the joker marker.
    RundeBauer b = runde();
    // Otto now has one tip of each kind: a tendency (3:0 on 2:1), an exact joker tip (1:1) and a
    // right difference (1:3 on 0:2). Each of his cells carries that category's mark.
    b.tipps("Otto", 1, "3:0 1:1* 1:3");
    b->Regeln.Joker = 2;
    Auswerten(b.runde());
    Ansichtsoptionen o = optionen();
    o.TippStrFormation = 0;
    // JokerStr replaces the default joker marker in front of a joker tip.
    o.JokerStr = "J";
    const Grid g = UebersichtGrid(b.runde(), 1, o);
    // Erna (7 + 1) and Otto (8) share rank 2, Erna first by name.
    EXPECT_EQ(g.at(3, 4).text, "J 1:2 \xB7");
    EXPECT_EQ(zeile(g, 4), (Texte{nb + "2/2", "Otto", nb2 + "3:0 \xB7", "J 1:1 \xF7",
                                  nb2 + "1:3 :", nb + "0/0" + nb, nb + "8/8" + nb}));
}

TEST(Spieltaguebersicht, SpieltagtoreTabellenpunkteUndKonto) {
    RundeBauer b = runde();
    TTippRegeln& g = b->Regeln;
    // Hans's goals guess of 7 equals the actual 2+1+1+1+0+2 = 7 of matchday 1. The round row shows
    // that total as Runde(7).
    g.SpieltagTorePunkte() = 2;
    // With an interval of 1, matchday 1 gets a table points column. Hans's right first-place guess
    // earns the 10 points of TippMeisterPunkte[0][1], shown as matchday/total.
    g.MeisterIntervall() = 1;
    g.TippMeisterPunkte[0][1] = 10;
    g.GebuehrProSpieltag = 100;
    g.Buchfuehrung() = 1;
    b.tipper_named("Hans").MeisterTipp[0][1] = 6;  // Fulda first
    b.tipper_named("Erna").Bezahlt[1] = 1;
    b.runde().Rundenname = "Runde";
    Auswerten(b.runde());
    Ansichtsoptionen o = optionen();
    o.BilanzStr = "!";
    const Grid grid = UebersichtGrid(b.runde(), 1, o);
    ASSERT_EQ(grid.col_count(), 8);
    EXPECT_EQ(zeile(grid, 0)[1], "Tipper (Tore-Tipp)");
    EXPECT_EQ(zeile(grid, 0)[5], "Tabellen-\npunkte");
    EXPECT_EQ(zeile(grid, 1)[1], "Runde(7)");
    EXPECT_EQ(zeile(grid, 1)[5], nb);
    const Texte hans = zeile(grid, 2);
    EXPECT_EQ(hans[1], "Hans (7)");
    EXPECT_EQ(hans[5], nb + "10/10" + nb);
    // The fee of 100 per matchday shows as -1 for this matchday and -2 over the range 1..2.
    // BilanzStr marks Hans, who has not paid matchday 1.
    EXPECT_EQ(hans[6], nb + "-1!/-2" + nb);
    EXPECT_EQ(zeile(grid, 3)[1], "Erna (0)");
    EXPECT_EQ(zeile(grid, 3)[6], nb + "-1/-2" + nb);  // paid: no mark
    // No table points at matchday 2 of an interval of 2 that is not a multiple.
    g.MeisterIntervall() = 3;
    // Matchday 1 is not a multiple of 3, so the table points column is dropped.
    EXPECT_EQ(UebersichtGrid(b.runde(), 1, o).col_count(), 7);
}

TEST(Spieltaguebersicht, VerteilungUndDruckmodus) {
    RundeBauer b;
    b.team("Aachen", "AAC").team("Bochum", "BOC").spieltag(1, "Aachen-Bochum");
    // Home wins (1:0, 2:0, 3:1, 2:1, 1:0), draws (1:1, 0:0, 2:2) and away wins (0:1, 1:3) give the
    // 5/3/2 distribution row.
    const char* tipps[] = {"1:0", "2:0", "3:1", "2:1", "1:0", "1:1", "0:0", "2:2", "0:1", "1:3"};
    for (int i = 0; i < 10; ++i) {
        const std::string name = "T" + std::to_string(i);
        b.tipper(name).tipps(name, 1, tipps[i]);
    }
    b.tipper("Ohne").bereich(1, 1);
    Auswerten(b.runde());
    Ansichtsoptionen o;
    // TipTendency adds the distribution as a third fixed row. Print mode writes each match header
    // on one line.
    o.TipTendency = true;
    o.Druckmodus = true;
    const Grid g = UebersichtGrid(b.runde(), 1, o);
    EXPECT_EQ(g.fixed_rows, 3);
    // There are eleven tipper rows; "Ohne" has no tips but is still listed.
    EXPECT_EQ(g.row_count(), 3 + 11);
    EXPECT_EQ(zeile(g, 2), (Texte{"", "Tippverteilung", "5/3/2", "", ""}));
    EXPECT_EQ(g.at(0, 2).text, "AAC:BOC");
    EXPECT_EQ(g.at(1, 2).text, "");  // unplayed
    // With ample space the height is 12 rows of 21 plus 78. Only 200 available gives 116, and no
    // tippers gives 77.
    EXPECT_EQ(UebersichtHoehe(1000, 11, true), 12 * 21 + 78);
    EXPECT_EQ(UebersichtHoehe(200, 11, false), 116);
    EXPECT_EQ(UebersichtHoehe(1000, 0, true), 77);
}

TEST(Spieltaguebersicht, LeereSpieltageUndRunden) {
    RundeBauer b = runde();
    // Matchday 5 has no pairings, so only the position and name columns remain.
    const Grid ohne_spiele = UebersichtGrid(b.runde(), 5, optionen());
    EXPECT_EQ(ohne_spiele.col_count(), 2);
    EXPECT_EQ(spalte(ohne_spiele, 1), (Texte{"Tipper/Tipps", "", "Hans", "Erna", "Otto"}));
    RundeBauer leer;
    leer.teams({"A", "B"}).spieltag(1, "A-B 1:0");
    const Grid ohne_tipper = UebersichtGrid(leer.runde(), 1, {});
    // Without tippers, a single empty row follows the two fixed rows.
    EXPECT_EQ(ohne_tipper.row_count(), 3);
    EXPECT_EQ(ohne_tipper.fixed_rows, 2);
}

TEST(Spieltaguebersicht, Reihenfolgen) {
    RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B 2:1").spieltag(2, "B-A 0:0");
    b.tipper("bert").tipper("Anna").tipper("Carl").tipper("Dora");
    b.tipps("bert", 1, "1:0")
        .tipps("Anna", 1, "2:1")
        .tipps("Carl", 1, "1:0")
        .tipps("Dora", 1, "3:1");
    b.tipps("bert", 2, "0:0")
        .tipps("Anna", 2, "1:0")
        .tipps("Carl", 2, "1:1")
        .tipps("Dora", 2, "0:0");
    b.bereich(1, 2);
    b->Regeln.TippExaktPunkte = {4, 4, 4};
    b->Regeln.TippDifferenzPunkte = {3, 3, 3};
    b->Regeln.TippTendenzPunkte = {2, 2, 2};
    // Matchday 1: Anna 4 (exact), bert 3, Carl 3, Dora 2. Matchday 2: bert 4,
    // Dora 4, Carl 3, Anna 0. Totals: bert 7, Carl 6, Dora 6, Anna 4.
    struct Fall {
        int sortierung, sort_platz, tag;
        Texte namen;
    };
    // Alphabetic order ignores case (Anna, bert, Carl). Point ties fall back to byte order, where
    // capitals come before lowercase, so Carl and Dora precede bert. With SortPlatz 1, the 6-point
    // tie between Carl and Dora goes to the tipper with more exact tips.
    const Fall faelle[] = {
        {Alphabetisch, 0, 1, {"Anna", "bert", "Carl", "Dora"}},
        {PunkteAktuellerTag, 0, 1, {"Anna", "Carl", "bert", "Dora"}},  // ties by byte order
        {PunkteAktuellerTag, 0, 2, {"Dora", "bert", "Carl", "Anna"}},
        {PunkteGesamt, 0, 2, {"bert", "Carl", "Dora", "Anna"}},
        {PunkteGesamt, 1, 2, {"bert", "Dora", "Carl", "Anna"}},  // Dora 2 exact, Carl 0
    };
    for (const Fall& f : faelle) {
        // SortPlatz takes effect only through the evaluation that follows.
        b->Regeln.SortPlatz() = f.sort_platz;
        Auswerten(b.runde());
        Texte namen;
        for (const TTipper* t : TipperReihenfolge(b.runde(), f.sortierung, f.tag))
            namen.push_back(t->Name);
        EXPECT_EQ(namen, f.namen) << f.sortierung << "/" << f.sort_platz << "/" << f.tag;
    }
    Ansichtsoptionen o;
    o.SortRule = Alphabetisch;
    // The overview lists tippers in the order TipperReihenfolge gives for the chosen sort rule.
    EXPECT_EQ(spalte(UebersichtGrid(b.runde(), 2, o), 1),
              (Texte{"Tipper/Tipps", "", "Anna", "bert", "Carl", "Dora"}));
}

TEST(Spieltaguebersicht, Markierungen) {
    RundeBauer b = runde();
    b.tipps("Otto", 1, "2:1 1:1 0:2");  // Otto and Hans share the best score
    Auswerten(b.runde());
    Ansichtsoptionen o = optionen();
    const Rgb top = o.TableTopColor, flop = o.TableFlopColor;
    Grid g = UebersichtGrid(b.runde(), 1, o);
    // Without TableColorMark, no row gets the top colour.
    for (int z = 2; z < 5; ++z) EXPECT_NE(g.at(z, 3).background, top);

    o.TableColorMark = true;
    g = UebersichtGrid(b.runde(), 1, o);
    // Hans and Otto tie at 9, so both get the top colour across every column. Erna, the lowest,
    // gets the flop colour.
    EXPECT_EQ(spalte(g, 1), (Texte{"Tipper/Tipps", "", "Hans", "Otto", "Erna"}));
    for (int c = 0; c < g.col_count(); ++c) {
        EXPECT_EQ(g.at(2, c).background, top) << c;
        EXPECT_EQ(g.at(3, c).background, top) << c;
        EXPECT_EQ(g.at(4, c).background, flop) << c;
    }
    EXPECT_EQ(g.at(0, 2).background, std::nullopt);  // fixed rows keep the system colours
    EXPECT_EQ(g.at(1, 2).background, std::nullopt);

    // An incomplete matchday gets no marks.
    g = UebersichtGrid(b.runde(), 2, o);
    for (int z = 2; z < 5; ++z) EXPECT_NE(g.at(z, 0).background, top);
    // Unmarked body rows alternate, starting with the raster colour on the first tipper row.
    EXPECT_EQ(g.at(2, 0).background, o.farben.TableRasterColor);
    EXPECT_EQ(g.at(3, 0).background, o.farben.TableColor);
}

TEST(Spieltaguebersicht, Legende) {
    Ansichtsoptionen o;
    o.DiffStr = "D";
    // There are four entries: tendency, difference (using DiffStr), exact result and joker.
    const auto legende = UebersichtLegende(o);
    ASSERT_EQ(legende.size(), 4u);
    EXPECT_EQ(legende[0].Marke, "\xB7");
    EXPECT_EQ(legende[0].Bedeutung, "richtige Tendenz");
    EXPECT_EQ(legende[1].Marke, "D");
    EXPECT_EQ(legende[1].Bedeutung, "richtige Differenz");
    EXPECT_EQ(legende[2].Bedeutung, "richtiges Ergebnis");
    EXPECT_EQ(legende[3].Marke, "\xA4");
    EXPECT_EQ(legende[3].Bedeutung, "Joker");
}

TEST(Spieltaguebersicht, BereichWirdErweitert) {
    struct Fall {
        int von, bis, tag;
        bool tipper;
        int von_danach, bis_danach;
        bool erweitert;
    };
    // A current matchday past TipperBis raises the end, and one before TipperVon lowers the start.
    // One inside leaves the range as it is, and a round without tippers is not widened. The return
    // value says whether the range changed.
    const Fall faelle[] = {{1, 10, 12, true, 1, 12, true},
                           {5, 10, 3, true, 3, 10, true},
                           {1, 10, 7, true, 1, 10, false},
                           {1, 10, 12, false, 1, 10, false}};
    for (const Fall& f : faelle) {
        RundeBauer b;
        if (f.tipper) b.tipper("Hans");
        TTipprunde& r = b.runde();
        r.TipperVon = f.von;
        r.TipperBis = f.bis;
        r.AktuellerSpieltag = f.tag;
        EXPECT_EQ(TipperbereichErweitern(r), f.erweitert);
        EXPECT_EQ(r.TipperVon, f.von_danach);
        EXPECT_EQ(r.TipperBis, f.bis_danach);
    }
    RundeBauer b;
    TTipprunde& r = b.runde();
    r.TipperVon = 3;
    r.TipperBis = 10;
    // Choosing a matchday clamps it into TipperVon..TipperBis, so 12 becomes 10 and 1 becomes 3.
    UebersichtSpieltagWaehlen(r, 12);
    EXPECT_EQ(r.AktuellerSpieltag, 10);
    UebersichtSpieltagWaehlen(r, 1);
    EXPECT_EQ(r.AktuellerSpieltag, 3);
}

TEST(Saisonuebersicht, PunkteUndSchnitt) {
    RundeBauer b = runde();
    // Otto's exact 3:0 gives him 3 points at matchday 2; his matchday 1 stays at 0.
    b.tipps("Otto", 2, "3:0 - -");
    b->Regeln.Buchfuehrung() = 1;
    b.tipper_named("Hans").Bezahlt[1] = b.tipper_named("Hans").Bezahlt[2] = 1;
    b.tipper_named("Erna").Bezahlt[1] = b.tipper_named("Erna").Bezahlt[2] = 1;
    b.tipper_named("Otto").Bezahlt[2] = 1;
    Auswerten(b.runde());
    Ansichtsoptionen o;
    o.SortRuleSaison = PunkteGesamt;
    const Grid g = SaisonGrid(b.runde(), o);
    EXPECT_EQ(g.col_widths, (std::vector<int>{24, 83, 25, 25, 35}));
    EXPECT_EQ(g.fixed_rows, 2);
    EXPECT_EQ(zeile(g, 0), (Texte{"Pos", "Tipper/STag", "1", "2", "Ges."}));
    EXPECT_EQ(zeile(g, 2), (Texte{"1", "Hans", "9", "3", "12"}));
    EXPECT_EQ(zeile(g, 3), (Texte{"2", "Erna", "5", "1", "6"}));
    // Otto has not paid matchday 1, so his cell there carries an extra mark; the others paid both
    // days.
    EXPECT_EQ(zeile(g, 4), (Texte{"3", "Otto", "0\xA7", "3", "3"}));
    // Averages are taken over three tippers: (9+5+0)/3 = 4.67 shows as 4,7, (3+1+3)/3 = 2.33 as
    // 2,3, and (12+6+3)/3 as 7,0.
    EXPECT_EQ(zeile(g, 1), (Texte{"", "Schnitt", "4,7", "2,3", "7,0"}));
    // With room to spare the height is 3 rows of 21 plus 62; only 100 available yields 16.
    EXPECT_EQ(SaisonHoehe(1000, 3), 3 * 21 + 62);
    EXPECT_EQ(SaisonHoehe(100, 3), 16);
}

TEST(Saisonuebersicht, SchnittRundetAufEineStelle) {
    struct Fall {
        int a, b;
        std::string schnitt;
    };
    // The expected averages equal (a + b) / 2, so 3,5, 0,5 and 2,5 show that halves are kept to
    // one decimal place.
    const Fall faelle[] = {{3, 4, "3,5"}, {3, 3, "3,0"}, {1, 0, "0,5"}, {2, 3, "2,5"}};
    for (const Fall& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B"}).spieltag(1, "A-B 1:0").tipper("X").tipper("Y");
        b.tipps("X", 1, "1:0").tipps("Y", 1, "1:0").bereich(1, 1);
        b.tipper_named("X").ManipulationPunkte[1] = f.a;
        b.tipper_named("Y").ManipulationPunkte[1] = f.b;
        Auswerten(b.runde());
        EXPECT_EQ(SaisonGrid(b.runde(), {}).at(1, 2).text, f.schnitt) << f.a << " " << f.b;
    }
}

TEST(Saisonuebersicht, NegativeOhneTippsBleibenLeer) {
    RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B 1:0").tipper("X").tipper("Y").tipps("X", 1, "1:0");
    b.bereich(1, 1);
    b.tipper_named("Y").ManipulationPunkte[1] = -2;
    b.tipper_named("X").ManipulationPunkte[1] = 4;
    Auswerten(b.runde());
    const Grid g = SaisonGrid(b.runde(), {});
    // Y has no tips, so its matchday cell stays empty and the average counts only X (4 / 1 = 4,0).
    // Y's -2 still reaches its total.
    EXPECT_EQ(spalte(g, 2), (Texte{"1", "4,0", "4", ""}));
    EXPECT_EQ(spalte(g, 3), (Texte{"Ges.", "4,0", "4", "-2"}));
}

TEST(Saisonuebersicht, MarkenNurAufDemSpieltag) {
    RundeBauer b = runde();
    Ansichtsoptionen o;
    o.TableColorMark = true;
    o.SortRuleSaison = PunkteGesamt;
    const Grid g = SaisonGrid(b.runde(), o);
    // Matchday 1 is complete, so Hans gets the top colour and Otto the flop colour. The name
    // column and incomplete matchday 2 keep the raster colour.
    EXPECT_EQ(g.at(2, 2).background, o.TableTopColor);   // Hans, matchday 1
    EXPECT_EQ(g.at(4, 2).background, o.TableFlopColor);  // Otto, matchday 1
    EXPECT_EQ(g.at(2, 1).background, o.farben.TableRasterColor);
    EXPECT_EQ(g.at(2, 3).background, o.farben.TableRasterColor);  // matchday 2 incomplete
    o.TableColorMark = false;
    EXPECT_EQ(SaisonGrid(b.runde(), o).at(2, 2).background, o.farben.TableRasterColor);
}

}  // namespace
}  // namespace kw
