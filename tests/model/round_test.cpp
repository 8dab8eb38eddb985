/*
 * Checks the basic round operations: adding teams and tippers up to fixed limits, clearing and
 * resetting, named access to rule slots, lookups by name, and sorting and deleting teams. A
 * refusal comes back as a German message, and success as no message.
 */
#include "model/round.h"

#include <gtest/gtest.h>

#include "model/text.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

TEST(Round, CapacityRefusals) {
    TTipprunde r;
    // Each add succeeds without a message until the limit; only the next one produces the message.
    for (int i = 0; i < kMaxTeams; ++i) ASSERT_FALSE(AddTeam(r, "T" + std::to_string(i), "T"));
    EXPECT_EQ(AddTeam(r, "zuviel", "Z"), "Maximale Anzahl an Teams erreicht!");
    EXPECT_EQ(r.anzahl_teams(), kMaxTeams);

    for (int i = 0; i < kMaxTipper; ++i) ASSERT_FALSE(AddTipper(r, "P" + std::to_string(i), "", ""));
    EXPECT_EQ(AddTipper(r, "zuviel", "", ""), "Maximale Anzahl an Tippern erreicht!");
    EXPECT_EQ(r.anzahl_tipper(), kMaxTipper);
}

// Names over 100 characters and short names over 5 are cut. A new team gets -1 in its goal
// entries, meaning no result, and pairing byte 0, meaning free.
TEST(Round, NewRecordsAreCutAndBlank) {
    TTipprunde r;
    r.Gespeichert = true;
    AddTeam(r, std::string(120, 'x'), "ABCDEFG");
    EXPECT_FALSE(r.Gespeichert);
    const TTeam& t = r.team(0);
    EXPECT_EQ(t.Name, std::string(100, 'x'));
    EXPECT_EQ(t.KurzName, "ABCDE");
    EXPECT_EQ(t.Tore[7], -1);
    EXPECT_EQ(t.GegenTore[200], -1);
    EXPECT_EQ(t.Spielpaarung[7], 0);

    AddTipper(r, "Hans", std::string(101, 'm'), "pw");
    const TTipper& p = r.tipper(0);
    EXPECT_EQ(p.Email.size(), 100u);
    // A new tipper's MeisterTipp tables are all zeros, and no tips exist yet.
    for (const auto& tabelle : p.MeisterTipp)
        for (int32_t team : tabelle) EXPECT_EQ(team, 0);
    EXPECT_TRUE(p.Tipps[1].empty());
}

TEST(Round, ResetAndClear) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B"}).tipper("Hans").runde();
    EXPECT_EQ(r.Regeln.SiegPunkte, 3);
    r.Regeln.Toto = 5;
    r.Regeln.VielePunkte() = 4;
    r.Regeln.Waehrung = "DM";
    r.Rundenname = "Runde";
    r.Rueckrundenversatz = 17;

    // ClearRound drops teams, tippers and the second-half offset but keeps the rules and the round
    // name.
    ClearRound(r);
    EXPECT_EQ(r.anzahl_teams(), 0);
    EXPECT_EQ(r.anzahl_tipper(), 0);
    EXPECT_EQ(r.Rueckrundenversatz, 0);
    EXPECT_EQ(r.Regeln.VielePunkte(), 4);  // rules survive "Neu"
    EXPECT_EQ(r.Rundenname, "Runde");

    // Reset zeroes rules such as SiegPunkte and the slot values, sets the currency to 'Eur' and
    // clears the name, while Toto keeps its value.
    Reset(r);
    EXPECT_EQ(r.Regeln.SiegPunkte, 0);
    EXPECT_EQ(r.Regeln.Toto, 5);  // carried through the reset
    EXPECT_EQ(r.Regeln.VielePunkte(), 0);
    EXPECT_EQ(r.Regeln.Waehrung, "Eur");
    EXPECT_EQ(r.Rundenname, "");
}

// Named accessors alias fixed SpaceArray slots (MeisterHalbrunden is slot 60, TipperBis slot 100),
// and operator[] with a Slot reaches the same storage.
TEST(Round, SlotsByName) {
    TTippRegeln g;
    g.MeisterHalbrunden() = 1;
    g.TipperBis() = 34;
    EXPECT_EQ(g.SpaceArray[60], 1);
    EXPECT_EQ(g.SpaceArray[100], 34);
    EXPECT_EQ(g[Slot::DiffReichSchwelle], 0);
    g[Slot::DiffReichSchwelle] = 3;
    EXPECT_EQ(g.DiffReichSchwelle(), 3);
}

// Lookup matches the stored name exactly, or a key form of it in which 'München S.V.' reads
// 'MuenchenSV'. It is case-sensitive and returns -1 when nothing matches, including for empty
// text.
TEST(Round, FindTeamByNameOrNameKey) {
    RundeBauer b;
    TTipprunde& r = b.teams({"Aachen", "München S.V."}).runde();
    struct Case {
        const char* text;
        int index;
    } cases[] = {
        {"München S.V.", 1}, {"MuenchenSV", 1}, {"münchen s.v.", -1}, {"Aachen", 0}, {"", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(FindTeam(r, W(c.text)), c.index) << c.text;
}

TEST(Round, TipperNames) {
    RundeBauer b;
    TTipprunde& r = b.tipper("Hans").tipper("Grete").runde();
    r.Rundenname = "Stammtisch";
    EXPECT_EQ(FindTipper(r, "Grete"), 1);
    EXPECT_EQ(FindTipper(r, "grete"), -1);
    // A tipper name must be non-empty and differ from both the round name and the existing
    // tippers, compared case-sensitively.
    EXPECT_FALSE(TipperNameZulaessig(r, ""));
    EXPECT_FALSE(TipperNameZulaessig(r, "Stammtisch"));
    EXPECT_FALSE(TipperNameZulaessig(r, "Hans"));
    EXPECT_TRUE(TipperNameZulaessig(r, "hans"));
}

// Letters A to Z compare without case, so 'Aachen' precedes 'aalen' because c comes before l.
TEST(Round, SortAlphabeticallyIgnoresCaseOfAToZ) {
    RundeBauer b;
    TTipprunde& r = b.teams({"bremen", "Aachen", "Celle", "aalen"}).runde();
    SortTeams(r);
    std::vector<std::string> names;
    for (auto& t : r.Teams) names.push_back(t->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Aachen", "aalen", "bremen", "Celle"}));
}

// A-B makes A home (byte 1) and B guest (byte 2) of match 1. Deleting A shifts B to index 0 with
// its byte intact, and the rebuilt match keeps B as guest with no home team.
TEST(Round, DeleteTeamKeepsOpponentsPairing) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B", "C", "D"}).spieltag(1, "A-B, C-D").runde();
    DeleteTeam(r, 0);  // A
    EXPECT_EQ(r.team(0).Name, "B");
    EXPECT_EQ(r.team(0).Spielpaarung[1], 2);
    ASSERT_EQ(r.Paarungen[1].size(), 2u);
    EXPECT_EQ(r.Paarungen[1][0].Heim, nullptr);
    EXPECT_EQ(r.Paarungen[1][0].Gast, &r.team(0));
}

}  // namespace
}  // namespace kw
