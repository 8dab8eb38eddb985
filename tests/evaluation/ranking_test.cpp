/*
 * Checks TipperRangfolge, which orders the tippers of a round and gives them places, under the tie
 * rule chosen by SortPlatz. Each table case sets a tipper's totals both as overall and as
 * matchday-4 values. It then compares both ranking lists with the expected names and places, entry
 * by entry, and recounts how many tippers hold each place. Two more tests cover byte-wise name
 * order with non-ASCII names and an evaluation over two real matchdays through TipperAuswertung.
 */
#include "evaluation/ranking.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "evaluation/scoring.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

// Tippers with their totals set directly; the ranking reads nothing else.
struct Stand {
    const char* name;
    int punkte, exakt, differenz, tendenz, tabelle;
};

// One ranking case: the SortPlatz rule, the tippers with their totals, the expected order of names
// in the list and the expected place of each.
struct Rangfall {
    const char* name;
    int sortplatz;
    std::vector<Stand> tipper;
    std::vector<std::string> reihenfolge;
    std::vector<int> plaetze;  // in the order of reihenfolge
};

// Lets gtest print a failing case by its name alone.
void PrintTo(const Rangfall& f, std::ostream* os) {
    *os << f.name;
}

class Rangfolge : public ::testing::TestWithParam<Rangfall> {};

TEST_P(Rangfolge, ReihenfolgeUndPlaetze) {
    const Rangfall& f = GetParam();
    RundeBauer b;
    for (const Stand& s : f.tipper) b.tipper(s.name);
    TTipprunde& r = b.runde();
    r.Regeln.SortPlatz() = f.sortplatz;
    for (const Stand& s : f.tipper) {
        TTipper& t = b.tipper_named(s.name);
        // Slot 0 and slot 4 get the same totals, so the overall list and the list of matchday 4
        // must come out identical, which the loop below checks for both.
        for (int e : {0, 4}) {
            t.Punkte[e] = s.punkte;
            t.Exakt[e] = s.exakt;
            t.Differenz[e] = s.differenz;
            t.Tendenz[e] = s.tendenz;
            t.TabellenPunkte[e] = s.tabelle;
        }
    }
    TipperRangfolge(r, 4, 4);
    for (const auto* liste : {&r.Rangliste[4], &r.Tagesrangliste[4]}) {
        ASSERT_EQ(liste->size(), f.reihenfolge.size());
        // Counts indexed by place; index 0 stays unused because places start at 1, so every
        // expected place must stay below kPlatzierungen.
        std::vector<int> anzahl(kPlatzierungen);
        for (std::size_t i = 0; i < liste->size(); ++i) {
            const TTipper& t = *(*liste)[i];
            EXPECT_EQ(t.Name, f.reihenfolge[i]) << i;
            EXPECT_EQ(t.Platz[4], f.plaetze[i]) << t.Name;
            EXPECT_EQ(t.TagesPlatz[4], f.plaetze[i]) << t.Name;
            EXPECT_EQ(t.Platz[0], f.plaetze[i]) << t.Name;
            ++anzahl[static_cast<std::size_t>(f.plaetze[i])];
        }
        for (int p = 1; p < kPlatzierungen; ++p) {
            EXPECT_EQ(r.PlatzAnzahl[4][static_cast<std::size_t>(p)],
                      anzahl[static_cast<std::size_t>(p)]);
            EXPECT_EQ(r.TagesPlatzAnzahl[4][static_cast<std::size_t>(p)],
                      anzahl[static_cast<std::size_t>(p)]);
        }
    }
}

// Tied tippers share the place, and the next place skips the shared ones: 9, 5, 5 and 1 points
// give 1, 2, 2, 4, and ties are listed by name. Rule 1 breaks point ties by exact tips. Rule 2
// breaks them by exact plus difference plus tendency hits, so Bert's 0+2+2=4 beats Anna's 1+1+1=3.
// Rule 7 acts like 0.
const Rangfall kRangfaelle[] = {
    {"punkte_geteilt",
     0,
     {{"Bert", 20, 4, 0, 0, 0}, {"Anna", 20, 5, 0, 0, 0}},
     {"Anna", "Bert"},
     {1, 1}},
    {"mehr_exakte",
     1,
     {{"Bert", 20, 5, 0, 0, 0}, {"Anna", 20, 4, 0, 0, 0}},
     {"Bert", "Anna"},
     {1, 2}},
    {"exakte_gleich_geteilt",
     1,
     {{"Cora", 30, 1, 0, 0, 0}, {"Bert", 20, 4, 0, 0, 0}, {"Anna", 20, 4, 0, 0, 0}},
     {"Cora", "Anna", "Bert"},
     {1, 2, 2}},
    {"mehr_treffer",
     2,
     {{"Anna", 20, 1, 1, 1, 0}, {"Bert", 20, 0, 2, 2, 0}},
     {"Bert", "Anna"},
     {1, 2}},
    // Equal hits, but the table-tip points differ: sorted as equal, ranks apart.
    {"treffer_gleich_tabellenpunkte_verschieden",
     2,
     {{"Bert", 20, 1, 1, 1, 2}, {"Anna", 20, 2, 1, 0, 0}},
     {"Anna", "Bert"},
     {1, 2}},
    {"treffer_und_tabellenpunkte_gleich",
     2,
     {{"Bert", 20, 1, 1, 1, 2}, {"Anna", 20, 2, 1, 0, 2}},
     {"Anna", "Bert"},
     {1, 1}},
    {"positionen_1_2_2_4",
     0,
     {{"D", 1, 0, 0, 0, 0}, {"C", 5, 0, 0, 0, 0}, {"B", 5, 0, 0, 0, 0}, {"A", 9, 0, 0, 0, 0}},
     {"A", "B", "C", "D"},
     {1, 2, 2, 4}},
    // Byte order: capitals before small letters, a prefix before the longer name.
    {"namen_byteweise",
     0,
     {{"anna", 3, 0, 0, 0, 0}, {"Anna", 3, 0, 0, 0, 0}, {"Ann", 3, 0, 0, 0, 0}},
     {"Ann", "Anna", "anna"},
     {1, 1, 1}},
    {"unbekannte_regel_wie_0",
     7,
     {{"Bert", 20, 5, 0, 0, 0}, {"Anna", 20, 4, 0, 0, 0}},
     {"Anna", "Bert"},
     {1, 1}},
};

INSTANTIATE_TEST_SUITE_P(Faelle, Rangfolge, ::testing::ValuesIn(kRangfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Umlauts are bytes above 127 and sort after every ASCII letter.
TEST(Rangfolge, UmlauteNachAsciiBuchstaben) {
    RundeBauer b;
    b.tipper("Ärmel").tipper("Zorro");
    TipperRangfolge(b.runde(), 1, 1);
    EXPECT_EQ(b->Rangliste[1][0]->Name, "Zorro");
}

// Overall rank after each matchday, matchday rank of the matchday alone.
TEST(Rangfolge, GesamtUndTagesrangNachJedemSpieltag) {
    RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B 2:1").spieltag(2, "B-A 0:0").tipper("X").tipper("Y");
    b.tipps("X", 1, "2:1")
        .tipps("Y", 1, "1:0")
        .tipps("X", 2, "1:1")
        .tipps("Y", 2, "0:0")
        .bereich(1, 2);
    b->Regeln.TippExaktPunkte = {4, 4, 4};
    b->Regeln.TippDifferenzPunkte = {3, 3, 3};
    TipperAuswertung(b.runde(), 1, 2);
    const TTipper& x = b.tipper_named("X");
    const TTipper& y = b.tipper_named("Y");
    // After matchday 1 X, exact with 2:1, has 4, and Y, right difference with 1:0, has 3.
    EXPECT_EQ(x.Platz[1], 1);
    EXPECT_EQ(y.Platz[1], 2);
    // Matchday 2 alone: Y's exact 0:0 earns 4 against X's 3 for 1:1.
    EXPECT_EQ(x.TagesPlatz[2], 2);
    EXPECT_EQ(y.TagesPlatz[2], 1);
    EXPECT_EQ(x.Platz[2], 1);  // 4 + 3 against 3 + 4
    EXPECT_EQ(y.Platz[2], 1);
    // The overall place equals the place after the last matchday of the range.
    EXPECT_EQ(x.Platz[0], 1);
    // Both tippers are counted at place 1 after matchday 2.
    EXPECT_EQ(b->PlatzAnzahl[2][1], 2);
}

}  // namespace
}  // namespace kw
