/*
 * Checks the championship-table tip views: the table title, the grid of points per position and
 * how edits to it are written back into the rules, the per-tipper tip grid, the team choice list
 * and the rule setters. Each test starts from a fresh round built by runde(), which fills the
 * rules and Hans' tips for index 0 and evaluates once, while index 1 stays empty. As the cases
 * show, a TippMeisterPunkte entry holds a class code times 256 plus the points, where A is 2, B is
 * 3, C is 4 and Z is 27, and a code of 0 is displayed as Z.
 */
#include <gtest/gtest.h>

#include "evaluation/refresh.h"
#include "grid_texts.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "views/table_tip_entry.h"
#include "views/table_tip_view.h"

namespace kw {
namespace {

using namespace test;

// Aachen wins matchday 1 and leads; position 1 earns 10 (class A), 2 earns 5
// (no class), 4 nothing but has class B.
RundeBauer runde() {
    RundeBauer b;
    b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
        .spieltag(1, "Aachen-Bochum 3:0, Celle-Dessau 1:1")
        .tipper("Hans")
        .tipper("Erna")
        .bereich(1, 1);
    TTippRegeln& g = b->Regeln;
    g.MeisterIntervall() = 1;
    // Position 1 is worth 10 points with class code 2, which the points grid shows as class A.
    g.TippMeisterPunkte[0][1] = 2 * 256 + 10;
    g.TippMeisterPunkte[0][2] = 5;
    // Position 4 carries only a class: 3 * 256 is 0 points with class B.
    g.TippMeisterPunkte[0][4] = 3 * 256;
    TTipper& hans = b.tipper_named("Hans");
    hans.MeisterTipp[0][1] = 1;  // Aachen
    // Team number 9 is none of the four teams, so the tip grid shows KeinTeamText() at position 2
    // and this entry keeps no team out of TeamAuswahl.
    hans.MeisterTipp[0][2] = 9;  // no such team
    hans.MeisterTipp[0][4] = 4;  // Dessau
    // Evaluation fills the points the tip grid shows later, such as Hans' 10 for Aachen at
    // position 1.
    Auswerten(b.runde());
    return b;
}

TEST(Tabellentipp, Titel) {
    // The flag selects a half-season title, and the second argument picks the first half at 0 and
    // the second at 1.
    EXPECT_EQ(MeisterTabellenTitel(false, 0), "Tabelle");
    EXPECT_EQ(MeisterTabellenTitel(true, 0), "Hinrundentabelle");
    EXPECT_EQ(MeisterTabellenTitel(true, 1), W("Rückrundentabelle"));
}

TEST(Tabellentipp, Punktetabelle) {
    RundeBauer b = runde();
    // The third argument shows the class column; with false its width is 0, as checked below.
    const Grid g = MeisterPunkteGrid(b.runde(), 0, true, {});
    EXPECT_EQ(g.col_widths, (std::vector<int>{40, 50, 50}));
    EXPECT_EQ(spalte(g, 0), (Texte{"Platz", "1", "2", "3", "4"}));
    EXPECT_EQ(spalte(g, 1), (Texte{"Punkte", "10", "5", "0", "0"}));
    // Positions 2 and 3 have class code 0 and therefore read Z.
    EXPECT_EQ(spalte(g, 2), (Texte{"Klasse", "A", "Z", "Z", "B"}));
    EXPECT_TRUE(g.at(1, 1).editable && g.at(1, 2).editable);
    EXPECT_EQ(MeisterPunkteGrid(b.runde(), 0, false, {}).col_widths[2], 0);  // hidden
    // Index 1 has no entries in runde(), so every position reads 0 points.
    EXPECT_EQ(spalte(MeisterPunkteGrid(b.runde(), 1, true, {}), 1),
              (Texte{"Punkte", "0", "0", "0", "0"}));
    EXPECT_EQ(KlassenAuswahl(b.runde()), (Texte{"A", "B", "C", "D"}));
}

TEST(Tabellentipp, PunkteUebernehmen) {
    struct Fall {
        const char *punkte, *klasse;
        int32_t eintrag;
    };
    // Each case expects class code * 256 + points: unreadable points such as "x" drop the whole
    // entry to 0, an empty or unknown class such as "!" keeps only the points, and " 7" with "Cx"
    // still reads 7 points of class C.
    const Fall faelle[] = {{"10", "A", 2 * 256 + 10},
                           {"x", "A", 0},
                           {"", "", 0},
                           {"300", "B", 3 * 256 + 300},
                           {"5", "", 5},
                           {"5", "!", 5},
                           {"0", "Z", 27 * 256},
                           {" 7", "Cx", 4 * 256 + 7}};
    for (const Fall& f : faelle) {
        RundeBauer b = runde();
        // Marking the round saved first lets the check below show that writing back clears the
        // flag.
        b->Gespeichert = true;
        Grid g = MeisterPunkteGrid(b.runde(), 1, true, {});
        // Only row 2 is edited; row 1 is written back as displayed, which turns its empty entry
        // into 27 * 256.
        g.at(2, SpaltePunkte).text = f.punkte;
        g.at(2, SpalteKlasse).text = f.klasse;
        MeisterPunkteUebernehmen(b.runde(), 1, g);
        EXPECT_EQ(b->Regeln.TippMeisterPunkte[1][2], f.eintrag) << f.punkte << "/" << f.klasse;
        // The other rows as shown: 0 points of class Z.
        EXPECT_EQ(b->Regeln.TippMeisterPunkte[1][1], 27 * 256);
        EXPECT_FALSE(b->Gespeichert);
    }
}

TEST(Tabellentipp, Tipptabelle) {
    RundeBauer b = runde();
    const TTipper& hans = b.tipper_named("Hans");
    // With the fourth argument false the grid is for editing: two columns and an editable team
    // cell.
    const Grid g = MeisterTippGrid(b.runde(), hans, 0, false, {});
    EXPECT_EQ(zeile(g, 0), (Texte{"Platz", "Team"}));
    EXPECT_EQ(spalte(g, 0), (Texte{"Platz", "1", "2", "4"}));  // positions with an entry
    EXPECT_EQ(spalte(g, 1), (Texte{"Team", "Aachen", KeinTeamText(), "Dessau"}));
    EXPECT_TRUE(g.at(1, SpalteTeam).editable);

    const Grid anzeige = MeisterTippGrid(b.runde(), hans, 0, true, {});
    EXPECT_EQ(zeile(anzeige, 0), (Texte{"Platz", "Team", "Punkte"}));
    // Position 1 pays 10 and Hans tipped Aachen there; position 2 holds no real team and position
    // 4 pays 0 points, so both stay at 0.
    EXPECT_EQ(spalte(anzeige, 2), (Texte{"Punkte", "10", "0", "0"}));
    EXPECT_FALSE(anzeige.at(1, SpalteTeam).editable);

    const Grid erna = MeisterTippGrid(b.runde(), b.tipper_named("Erna"), 0, false, {});
    EXPECT_EQ(spalte(erna, 1), (Texte{"Team", KeinTeamText(), KeinTeamText(), KeinTeamText()}));
    // Index 1 has no entry at any position, yet the grid keeps two rows.
    EXPECT_EQ(MeisterTippGrid(b.runde(), hans, 1, false, {}).row_count(), 2);  // no positions
}

TEST(Tabellentipp, TeamWaehlen) {
    RundeBauer b = runde();
    TTipper& hans = b.tipper_named("Hans");
    // For position 2 the list leaves out Aachen and Dessau, tipped at positions 1 and 4, while the
    // unknown team 9 removes nothing.
    EXPECT_EQ(TeamAuswahl(b.runde(), hans, 0, 2),
              (Texte{"-- kein Team gesetzt --", "Bochum", "Celle"}));
    // A position's own tip stays selectable: Aachen appears for position 1, Dessau still does not.
    EXPECT_EQ(TeamAuswahl(b.runde(), hans, 0, 1),
              (Texte{"-- kein Team gesetzt --", "Aachen", "Bochum", "Celle"}));
    b->Gespeichert = true;
    // Teams are numbered in the order given to teams(), so Celle is stored as 3.
    MeisterTippSetzen(b.runde(), hans, 0, 2, "Celle");
    EXPECT_EQ(hans.MeisterTipp[0][2], 3);
    EXPECT_FALSE(b->Gespeichert);
    MeisterTippSetzen(b.runde(), hans, 0, 1, KeinTeamText());
    EXPECT_EQ(hans.MeisterTipp[0][1], 0);
    // After these changes Aachen is free again and Celle, now at position 2, is left out.
    EXPECT_EQ(TeamAuswahl(b.runde(), hans, 0, 4),
              (Texte{"-- kein Team gesetzt --", "Aachen", "Bochum", "Dessau"}));
}

TEST(Tabellentipp, RegelnUebernehmen) {
    RundeBauer b = runde();
    TTippRegeln& g = b->Regeln;
    // A text that is no number is refused with false and leaves the interval at 1.
    EXPECT_FALSE(MeisterIntervallSetzen(b.runde(), "alle"));
    EXPECT_EQ(g.MeisterIntervall(), 1);
    EXPECT_TRUE(MeisterIntervallSetzen(b.runde(), "34"));
    EXPECT_EQ(g.MeisterIntervall(), 34);
    // The five fields are read back below as classes, half-seasons, counts-for-matchday, interval
    // text and 'mindestens'.
    MeisterRegelnUebernehmen(b.runde(), {true, 1, true, "17", true});
    EXPECT_EQ(g.MeisterKlassen(), 1);
    EXPECT_EQ(g.MeisterHalbrunden(), 1);
    EXPECT_EQ(g.MeisterZaehltZumTag(), 1);
    EXPECT_EQ(g.MeisterIntervall(), 17);
    EXPECT_EQ(g.MeisterMindestens(), 1);
    MeisterRegelnUebernehmen(b.runde(), {false, 0, false, "", false});
    EXPECT_EQ(g.MeisterKlassen(), 0);
    EXPECT_EQ(g.MeisterIntervall(), 17);  // no number: kept
    EXPECT_EQ(g.MeisterMindestens(), 0);

    // 'mindestens' on its own, saved flag cleared only by a change.
    b->Gespeichert = true;
    // Setting the value it already has leaves the saved flag alone.
    MeisterMindestensSetzen(b.runde(), false);
    EXPECT_TRUE(b->Gespeichert);
    MeisterMindestensSetzen(b.runde(), true);
    EXPECT_EQ(g.MeisterMindestens(), 1);
    EXPECT_FALSE(b->Gespeichert);
}

}  // namespace
}  // namespace kw
