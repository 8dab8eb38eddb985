/*
 * Tests the league table built by LigaAuswertung over a matchday range. Each test builds teams and
 * matches with RundeBauer, runs the evaluation, and reads the per-team arrays: index 0 holds the
 * totals over the range and index d the standing after matchday d. Teams that are level share a
 * position, and Tabelle[d] holds them in their sorted order. The manipulations MPunkte, MTore and
 * MGegenTore count only inside the range, and only for teams that play. Positions and tables
 * outside the range are cleared, while the stored match results stay.
 */
#include "evaluation/league_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/text.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

// Collects the team names of Tabelle[d] in table order, converted from cp1252 to UTF-8 so they
// compare with the literals.
std::vector<std::string> reihenfolge(const TTipprunde& r, int d) {
    std::vector<std::string> namen;
    for (const TTeam* t : r.Tabelle[d]) namen.push_back(cp1252_to_utf8(t->Name));
    return namen;
}

TEST(Ligatabelle, SiegRemisNiederlageUndGeteilterPlatz) {
    RundeBauer b;
    b.teams({"D", "B", "C", "A"}).spieltag(1, "A-B 2:1, C-D 0:0").bereich(1, 1);
    TTipprunde& r = b.runde();
    LigaAuswertung(r, 1, 1);
    // C and D draw and share place 2, so B is in place 4, behind three teams.
    EXPECT_EQ(reihenfolge(r, 1), (std::vector<std::string>{"A", "C", "D", "B"}));
    struct {
        const char* name;
        int platz, punkte, tore, gegen, spiele;
    } const erwartet[] = {
        {"A", 1, 3, 2, 1, 1}, {"C", 2, 1, 0, 0, 1}, {"D", 2, 1, 0, 0, 1}, {"B", 4, 0, 1, 2, 1}};
    for (const auto& e : erwartet) {
        const TTeam& t = b.team_named(e.name);
        EXPECT_EQ(t.Platz[1], e.platz) << e.name;
        EXPECT_EQ(t.Platz[0], e.platz) << e.name;
        EXPECT_EQ(t.Punkte[0], e.punkte) << e.name;
        EXPECT_EQ(t.Punkte[1], e.punkte) << e.name;
        EXPECT_EQ(t.Tore[0], e.tore) << e.name;
        EXPECT_EQ(t.GegenTore[0], e.gegen) << e.name;
        EXPECT_EQ(t.Spiele, e.spiele) << e.name;
    }
}

TEST(Ligatabelle, SpielfreiOhneManipulation) {
    RundeBauer b;
    b.teams({"A", "B", "C"}).spieltag(1, "A-B 1:1").bereich(1, 1);
    // C has no match on matchday 1, so its 5 points are ignored. A plays, so its 2 are added to
    // the 1 for the draw.
    b.team_named("C").MPunkte[1] = 5;
    b.team_named("A").MPunkte[1] = 2;
    LigaAuswertung(b.runde(), 1, 1);
    EXPECT_EQ(b.team_named("C").Punkte[0], 0);
    EXPECT_EQ(b.team_named("C").Spiele, 0);
    EXPECT_EQ(b.team_named("A").Punkte[0], 3);
    EXPECT_EQ(b.team_named("A").Punkte[1], 3);
    EXPECT_EQ(b.team_named("C").Platz[0], 3);
}

TEST(Ligatabelle, ManipulationNurImBereich) {
    struct {
        int bis, punkte;
    } const faelle[] = {{4, 3 * 4}, {5, 3 * 5 - 2}, {6, 3 * 6 - 2}};
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B"});
        for (int d = 1; d <= 6; ++d) b.spieltag(d, "A-B 1:0");
        b.team_named("A").MPunkte[5] = -2;
        LigaAuswertung(b.runde(), 1, f.bis);
        EXPECT_EQ(b.team_named("A").Punkte[0], f.punkte) << f.bis;
    }
}

TEST(Ligatabelle, TormanipulationTrenntPunktgleiche) {
    RundeBauer b;
    b.teams({"A", "B", "C", "D"}).spieltag(1, "A-C 1:0, B-D 1:0").bereich(1, 1);
    LigaAuswertung(b.runde(), 1, 1);
    EXPECT_EQ(b.team_named("B").Platz[1], 1);
    // A and B now both have 3 points, and A's goal difference of +1 ranks it ahead of B's 0.
    b.team_named("B").MGegenTore[1] = 1;  // B now 1:1
    LigaAuswertung(b.runde(), 1, 1);
    EXPECT_EQ(b.team_named("A").Platz[1], 1);
    EXPECT_EQ(b.team_named("B").Platz[1], 2);
    EXPECT_EQ(b.team_named("B").GegenTore[0], 1);
    b.team_named("B").MTore[1] = 1;  // 2:1, more goals than A at the same difference
    LigaAuswertung(b.runde(), 1, 1);
    EXPECT_EQ(reihenfolge(b.runde(), 1)[0], "B");
}

TEST(Ligatabelle, NurDerBereichZaehlt) {
    RundeBauer b;
    b.teams({"A", "B"});
    for (int d = 1; d <= 12; ++d) b.spieltag(d, d < 10 ? "A-B 3:0" : "A-B 0:1");
    // Only matchdays 10 to 12 count, and A loses all three 0:1.
    LigaAuswertung(b.runde(), 10, 12);
    const TTeam& a = b.team_named("A");
    EXPECT_EQ(a.Spiele, 3);
    EXPECT_EQ(a.Tore[0], 0);
    EXPECT_EQ(a.GegenTore[0], 3);
    EXPECT_EQ(b.team_named("B").Punkte[0], 9);
    EXPECT_EQ(a.Platz[0], 2);
    EXPECT_EQ(a.Platz[11], 2);
    // Positions outside the range are not left from earlier evaluations.
    EXPECT_EQ(a.Platz[5], 0);
    EXPECT_TRUE(b->Tabelle[5].empty());
    EXPECT_EQ(a.Tore[5], 3);  // results are stored data and stay
}

TEST(Ligatabelle, GrossKleinschreibungTeiltPlatz) {
    RundeBauer b;
    b.teams({"bochum", "Bochum", "Aachen", "Celle"})
        .spieltag(1, "bochum-Aachen 1:1, Bochum-Celle 1:1");
    LigaAuswertung(b.runde(), 1, 1);
    EXPECT_EQ(reihenfolge(b.runde(), 1),
              (std::vector<std::string>{"Aachen", "Bochum", "Celle", "bochum"}));
    // The four teams have equal records and all share place 1, whatever the case of their names.
    for (const TTeam* t : b->Tabelle[1]) EXPECT_EQ(t->Platz[1], 1);
}

TEST(Ligatabelle, LeererBereichLeertSummen) {
    RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B 2:0");
    LigaAuswertung(b.runde(), 1, 1);
    ASSERT_EQ(b.team_named("A").Punkte[0], 3);
    // A range from 2 to 1 is empty: the sums, positions and table are cleared, while the stored
    // goals of matchday 1 stay.
    LigaAuswertung(b.runde(), 2, 1);
    EXPECT_EQ(b.team_named("A").Punkte[0], 0);
    EXPECT_EQ(b.team_named("A").Tore[0], 0);
    EXPECT_EQ(b.team_named("A").Platz[1], 0);
    EXPECT_TRUE(b->Tabelle[1].empty());
    EXPECT_EQ(b.team_named("A").Tore[1], 2);
}

}  // namespace
}  // namespace kw
