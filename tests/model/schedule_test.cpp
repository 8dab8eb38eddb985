/*
 * Checks how the schedule is stored and derived. Each team stores one pairing byte per matchday,
 * and BauePaarungen turns the bytes of a day into the Paarungen and Spielfrei lists. The editing
 * functions change bytes and rebuild those lists. Further tests cover copying dates, mirroring the
 * first half into the second, and queries for the last complete, last result and last tipped
 * matchday.
 */
#include "model/schedule.h"

#include <gtest/gtest.h>

#include "model/text.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

TEST(Schedule, MatchListFromPairingBytes) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B", "C", "D"}).runde();
    // An odd byte b makes a team home in match (b+1)/2, an even byte makes it guest in match b/2,
    // and 0 leaves it free. Here A and B form match 1, and D is guest of match 2.
    const uint8_t bytes[] = {1, 2, 0, 4};
    for (int i = 0; i < 4; ++i) r.team(i).Spielpaarung[5] = bytes[i];
    // The two teams of match 1 carry different Gueltig values to show which one the match takes.
    r.team(1).Gueltig[5] = 9;
    r.team(0).Gueltig[5] = 7;
    BauePaarungen(r, 5);
    ASSERT_EQ(r.Paarungen[5].size(), 2u);
    const TPaarung& m1 = r.Paarungen[5][0];
    EXPECT_EQ(m1.Nummer, 1);
    EXPECT_EQ(m1.Heim, &r.team(0));
    EXPECT_EQ(m1.Gast, &r.team(1));
    EXPECT_EQ(m1.Gueltig, 7);  // from the first team in list order
    const TPaarung& m2 = r.Paarungen[5][1];
    EXPECT_EQ(m2.Nummer, 2);
    EXPECT_EQ(m2.Heim, nullptr);
    EXPECT_EQ(m2.Gast, &r.team(3));
    ASSERT_EQ(r.Spielfrei.size(), 1u);
    EXPECT_EQ(r.Spielfrei[0], &r.team(2));
    EXPECT_FALSE(resultat(m2, 5).vorhanden());  // no home team: no result
}

// Both teams claim byte 3, home of match 2. The later team in list order replaces the earlier,
// leaving one match with B at home.
TEST(Schedule, LaterTeamOnSameSideWins) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B"}).runde();
    r.team(0).Spielpaarung[1] = 3;
    r.team(1).Spielpaarung[1] = 3;
    BauePaarungen(r, 1);
    ASSERT_EQ(r.Paarungen[1].size(), 1u);
    EXPECT_EQ(r.Paarungen[1][0].Nummer, 2);
    EXPECT_EQ(r.Paarungen[1][0].Heim, &r.team(1));
}

TEST(Schedule, ListsAreSortedByMatchNumber) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B", "C", "D"}).runde();
    // These bytes put B at home in match 1 and A at home in match 2, so sorting by number lists
    // B's match first.
    const uint8_t bytes[] = {3, 1, 4, 2};
    for (int i = 0; i < 4; ++i) r.team(i).Spielpaarung[2] = bytes[i];
    BauePaarungen(r, 2);
    EXPECT_EQ(r.Paarungen[2][0].Heim, &r.team(1));
    EXPECT_EQ(r.Paarungen[2][1].Heim, &r.team(0));
}

TEST(Schedule, SetAndRemoveTeam) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B", "C"}).runde();
    r.team(2).Tore[3] = 4;
    // The arguments are matchday, team index, match number and side.
    EXPECT_TRUE(SetzeTeam(r, 3, 0, 1, Seite::Heim));
    EXPECT_TRUE(SetzeTeam(r, 3, 1, 1, Seite::Gast));
    EXPECT_FALSE(SetzeTeam(r, 3, 1, 2, Seite::Heim));  // B already plays
    // C takes B's place; B becomes free and keeps its (empty) results.
    EXPECT_TRUE(SetzeTeam(r, 3, 2, 1, Seite::Gast));
    // B's byte goes back to 0, and C gets byte 2, guest of match 1.
    EXPECT_EQ(r.team(1).Spielpaarung[3], 0);
    EXPECT_EQ(r.team(2).Spielpaarung[3], 2);
    EXPECT_EQ(r.team(2).Tore[3], -1);  // cleared on pairing
    ASSERT_EQ(r.Paarungen[3].size(), 1u);
    EXPECT_EQ(r.Paarungen[3][0].Gast, &r.team(2));

    r.team(0).Tore[3] = 2;
    EXPECT_TRUE(EntferneTeam(r, 3, 1, Seite::Heim));
    EXPECT_EQ(r.team(0).Spielpaarung[3], 0);
    EXPECT_EQ(r.team(0).Tore[3], 2);  // results stay
    // The home slot is already empty, so there is nothing to remove.
    EXPECT_FALSE(EntferneTeam(r, 3, 1, Seite::Heim));

    // Once a second-half offset is set, both editing functions refuse.
    r.Rueckrundenversatz = 1;
    EXPECT_FALSE(SetzeTeam(r, 3, 0, 1, Seite::Heim));
    EXPECT_FALSE(EntferneTeam(r, 3, 1, Seite::Gast));
}

TEST(Schedule, CopyDatesOfFirstMatch) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B", "C", "D"})
                        .spieltag(4, "A-B, C-D")
                        .termin(4, 1, "12.08.26", "15:30")
                        .runde();
    r.AktuellerSpieltag = 4;
    // Returns no message on success. The date and time of the first match's home team are copied
    // to the day's other home teams.
    EXPECT_FALSE(UebernehmeTermineErsterPaarung(r));
    EXPECT_EQ(r.team(2).SpielDatum[4], "12.08.26");
    EXPECT_EQ(r.team(2).SpielUhrzeit[4], "15:30");
    EXPECT_EQ(r.team(3).SpielDatum[4], "");  // away teams' entries are not used

    r.AktuellerSpieltag = 5;  // no matches
    // A day without matches returns the message asking for teams first.
    EXPECT_EQ(UebernehmeTermineErsterPaarung(r), meldung_teams_zuerst());
    EXPECT_EQ(cp1252_to_utf8(meldung_teams_zuerst()),
              "Bitte zuerst die Teams für die Begegnung festlegen!");
}

TEST(Schedule, MirrorSecondHalf) {
    RundeBauer b;
    b.teams({"A", "B", "C", "D", "E"});
    // Odd days pair A-B and C-D, even days D-A and B-C, and E is always free.
    for (int d = 1; d <= 17; ++d) b.spieltag(d, d % 2 ? "A-B, C-D" : "D-A, B-C");
    TTipprunde& r = b.runde();
    r.team(4).Spielpaarung[18] = 9;  // E is free on day 1 and keeps its byte at 18
    r.team(0).Tore[18] = 3;
    // The offset becomes the 17 existing days, and each day d is copied to d + 17 with home and
    // guest swapped. On day 18, for example, B is home (byte 1) and A is guest (byte 2). Free
    // teams' bytes and existing results on the new days are left as they were.
    RueckrundeDualAnlegen(r);
    EXPECT_EQ(r.Rueckrundenversatz, 17);
    EXPECT_EQ(r.team(1).Spielpaarung[18], 1);  // B hosts A
    EXPECT_EQ(r.team(0).Spielpaarung[18], 2);
    EXPECT_EQ(r.team(4).Spielpaarung[18], 9);
    EXPECT_EQ(r.team(0).Tore[18], 3);  // results of the second half stay
    // Day 19 mirrors day 2, so D-A becomes A-D with A at home.
    EXPECT_EQ(r.Paarungen[19][0].Heim, &r.team(0));  // day 2: D-A becomes A-D
    EXPECT_EQ(AnzahlSpieltage(r), 34);
    EXPECT_FALSE(r.Gespeichert);
    const std::string frage = cp1252_to_utf8(frage_rueckrunde_dual());
    EXPECT_EQ(frage,
              "Die Festlegung der Rückrunde dual zur Hinrunde kann nicht rückgängig gemacht "
              "werden!\rSoll die Rückrunde jetzt dual angelegt werden?");
}

TEST(Schedule, MirrorStopsAtMatchday200) {
    RundeBauer b;
    b.teams({"A", "B"});
    for (int d = 1; d <= 150; ++d) b.spieltag(d, "A-B");
    TTipprunde& r = b.runde();
    RueckrundeDualAnlegen(r);
    // Mirroring 150 days would need day 300, but copying ends at matchday 200 while the offset is
    // still 150.
    EXPECT_EQ(r.Rueckrundenversatz, 150);
    EXPECT_EQ(AnzahlSpieltage(r), 200);
}

// Each case gives the expected last complete matchday and last matchday with a result, with day 3
// either holding an unresulted match or left undefined.
struct Completeness {
    const char* name;
    bool day3_empty;
    int komplett;
    int ergebnis;
    friend void PrintTo(const Completeness& c, std::ostream* os) { *os << c.name; }
};

class CompletenessChain : public ::testing::TestWithParam<Completeness> {};

TEST_P(CompletenessChain, Queries) {
    const auto& c = GetParam();
    RundeBauer b;
    b.teams({"A", "B", "C", "D"})
        .spieltag(1, "A-B 1:0, C-D 2:2")
        .spieltag(2, "B-A 0:0, D-C 1:3");
    if (!c.day3_empty) b.spieltag(3, "A-C 1:1, B-D");
    b.spieltag(4, "C-A 0:1, D-B 2:0");
    TTipprunde& r = b.runde();
    // Counting stops at the first day with a missing result, so an open day 3 gives 2. Without day
    // 3 that day counts as complete, having no matches, and the chain reaches 4. Day 4 has
    // results, so it is the last result day in both cases.
    EXPECT_EQ(LetzterKompletterSpieltag(r), c.komplett);
    EXPECT_EQ(LetzterErgebnisSpieltag(r), c.ergebnis);
}

INSTANTIATE_TEST_SUITE_P(Schedule, CompletenessChain,
                         ::testing::Values(Completeness{"Day3Open", false, 2, 4},
                                           Completeness{"Day3Empty", true, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Schedule, CompleteAndBegun) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B", "C", "D"})
                        .spieltag(1, "A-B 1:0, C-D")
                        .spieltag(3, "A-B")
                        .runde();
    // AnzahlSpieltage is the highest day with pairings, 3 here, even though day 2 has none.
    EXPECT_EQ(AnzahlSpieltage(r), 3);
    EXPECT_TRUE(SpieltagBegonnen(r, 1));
    EXPECT_FALSE(SpieltagKomplett(r, 1));
    EXPECT_TRUE(SpieltagKomplett(r, 2));   // no matches: complete
    EXPECT_FALSE(SpieltagKomplett(r, 4));  // beyond AnzahlSpieltage
    EXPECT_FALSE(SpieltagBegonnen(r, 3));
    // The arguments are matchday, match number, home goals and guest goals.
    b.ergebnis(1, 2, 2, -1);  // a half-typed result is no result
    EXPECT_FALSE(SpieltagKomplett(r, 1));
    b.ergebnis(1, 2, 0, 0);
    EXPECT_TRUE(SpieltagKomplett(r, 1));
}

TEST(Schedule, LastTippedMatchday) {
    RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B").spieltag(2, "B-A").tipper("Hans");
    TTipprunde& r = b.runde();
    // With no tips the result is 0. Days whose tips are all empty, and days beyond
    // AnzahlSpieltage, do not count.
    EXPECT_EQ(LetzterTippSpieltag(r), 0);
    b.tipps("Hans", 1, "2:1");
    b.tipps("Hans", 2, "-");  // only empty tips: does not count
    EXPECT_EQ(LetzterTippSpieltag(r), 1);
    b.tipps("Hans", 2, "0:0");
    EXPECT_EQ(LetzterTippSpieltag(r), 2);
    b.tipps("Hans", 3, "0:0");  // beyond AnzahlSpieltage
    EXPECT_EQ(LetzterTippSpieltag(r), 2);
}

TEST(Schedule, HeimteamOfCurrentMatchday) {
    RundeBauer b;
    TTipprunde& r = b.teams({"A", "B"}).spieltag(2, "B-A").runde();
    r.AktuellerSpieltag = 2;
    // Heimteam takes a match number of the current matchday and gives nullptr when no such match
    // exists.
    EXPECT_EQ(Heimteam(r, 1), &r.team(1));
    EXPECT_EQ(Heimteam(r, 2), nullptr);
}

}  // namespace
}  // namespace kw
