#include "model/fixture_editing.h"

#include <gtest/gtest.h>

#include "model/schedule.h"
#include "model/text.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

constexpr int kDatum = 0, kHeim = 2, kGast = 3;

int byte_of(const TTipprunde& r, int team, int d) {
    return r.team(team).Spielpaarung[d];
}

TEST(FixtureEditing, InsertingWalksThroughThePairingTable) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B", "C", "D", "E"}).runde();
    r.AktuellerSpieltag = 3;
    r.Gespeichert = true;

    // A date cell means "Heim"; the cursor then waits in the away cell.
    auto e = TeamEinfuegen(r, 0, {1, kDatum}, 1);
    EXPECT_TRUE(e.eingefuegt);
    EXPECT_FALSE(r.Gespeichert);
    EXPECT_EQ(byte_of(r, 0, 3), 1);
    EXPECT_EQ(e.cursor, (PaarungsZelle{1, kGast}));
    EXPECT_FALSE(e.neue_zeile);

    // Away team in the last row with three teams still free: one more row.
    e = TeamEinfuegen(r, 0, e.cursor, 1);  // free list is now B, C, D, E
    EXPECT_EQ(byte_of(r, 1, 3), 2);
    EXPECT_TRUE(e.neue_zeile);
    EXPECT_EQ(e.cursor, (PaarungsZelle{2, kHeim}));

    e = TeamEinfuegen(r, 1, e.cursor, 2);  // D home of pairing 2 (free: C, D, E)
    EXPECT_EQ(byte_of(r, 3, 3), 3);
    // Away in the last row with only one team left afterwards: no new row.
    e = TeamEinfuegen(r, 0, e.cursor, 2);  // C away (free: C, E)
    EXPECT_EQ(byte_of(r, 2, 3), 4);
    EXPECT_FALSE(e.neue_zeile);
    EXPECT_EQ(e.cursor, (PaarungsZelle{2, kGast}));
    EXPECT_EQ(FreieTeams(r), std::vector<int>{4});
}

TEST(FixtureEditing, InsertingIntoAnOccupiedCellFreesThePreviousTeam) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B", "C"}).spieltag(1, "A-B").runde();
    // Only C is free; it replaces B as the away team.
    auto e = TeamEinfuegen(r, 0, {1, kGast}, 1);
    EXPECT_TRUE(e.eingefuegt);
    EXPECT_EQ(byte_of(r, 2, 1), 2);
    EXPECT_EQ(byte_of(r, 1, 1), 0);
    EXPECT_EQ(FreieTeams(r), std::vector<int>{1});
    // Taking C back leaves A alone in its pairing.
    EXPECT_TRUE(TeamZurueck(r, {1, kGast}));
    EXPECT_EQ(byte_of(r, 2, 1), 0);
    EXPECT_EQ(byte_of(r, 0, 1), 1);
    EXPECT_FALSE(TeamZurueck(r, {1, kGast}));  // nothing there any more
}

TEST(FixtureEditing, MirroredSeasonRefusesButStillMarksModified) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B", "C", "D"}).spieltag(1, "A-B").runde();
    RueckrundeDualAnlegen(r);
    r.Gespeichert = true;
    EXPECT_FALSE(TeamEinfuegen(r, 0, {2, kHeim}, 1).eingefuegt);
    EXPECT_FALSE(r.Gespeichert);
    r.Gespeichert = true;
    EXPECT_FALSE(TeamZurueck(r, {1, kHeim}));
    EXPECT_FALSE(r.Gespeichert);
    EXPECT_EQ(byte_of(r, 0, 1), 1);
}

TEST(FixtureEditing, KickOffTextsLiveWithTheHomeTeam) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B", "C"}).spieltag(1, "A-B").runde();
    // C alone as the away team of pairing 2.
    ASSERT_TRUE(SetzeTeam(r, 1, 2, 2, Seite::Gast));
    const std::string meldung = W("Bitte zuerst die Teams für die Begegnung festlegen!");
    EXPECT_EQ(TerminPruefen(r, 2), meldung);
    EXPECT_EQ(SetzeDatum(r, 2, "01.01.24"), meldung);
    EXPECT_EQ(TerminPruefen(r, 1), std::nullopt);

    r.Gespeichert = true;
    EXPECT_EQ(SetzeDatum(r, 1, " 12.08.23 "), std::nullopt);
    EXPECT_EQ(SetzeUhrzeit(r, 1, "15:30"), std::nullopt);
    EXPECT_FALSE(r.Gespeichert);  // a changed kick-off must not be lost on closing
    EXPECT_EQ(r.team(0).SpielDatum[1], "12.08.23");
    EXPECT_EQ(GespeicherteUhrzeit(r, 1), "15:30");
    EXPECT_EQ(r.team(1).SpielDatum[1], "");
}

TEST(FixtureEditing, MatchdayButtons) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B"}).spieltag(1, "A-B").spieltag(2, "B-A").runde();
    r.TipperBis = 1;
    SpieltageSeiteVor(r);
    EXPECT_EQ(r.AktuellerSpieltag, 2);
    EXPECT_EQ(r.TipperBis, 2);  // raised with the new matchday
    EXPECT_TRUE(SpieltageSeiteKnoepfe(r).zurueck);
    EXPECT_TRUE(SpieltageSeiteKnoepfe(r).vor);

    r.AktuellerSpieltag = 199;
    SpieltageSeiteVor(r);
    SpieltageSeiteVor(r);
    EXPECT_EQ(r.AktuellerSpieltag, 200);
    EXPECT_FALSE(SpieltageSeiteKnoepfe(r).vor);

    r.AktuellerSpieltag = 1;
    SpieltageSeiteZurueck(r);
    EXPECT_EQ(r.AktuellerSpieltag, 1);
    EXPECT_FALSE(SpieltageSeiteKnoepfe(r).zurueck);

    // With the mirrored second half the last defined matchday is the end.
    RueckrundeDualAnlegen(r);
    r.AktuellerSpieltag = 3;
    EXPECT_TRUE(SpieltageSeiteKnoepfe(r).vor);
    r.AktuellerSpieltag = 4;
    EXPECT_FALSE(SpieltageSeiteKnoepfe(r).vor);
}

}  // namespace
}  // namespace kw
