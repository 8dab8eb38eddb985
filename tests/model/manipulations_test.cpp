/*
 * Checks the manual corrections a round can carry per matchday: extra points and money for a
 * tipper, extra points and goals for a team, and per-match exclusion from matchday or overall
 * evaluation. Most tests build a round with RundeBauer and run Auswerten once for a baseline. They
 * then apply a correction through an *Uebernehmen function and run Auswerten again, because a
 * stored correction only shows in points, standings or accounts after re-evaluation. The
 * *Uebernehmen functions return no message on success and clear Gespeichert once they write. The
 * *Anzeigen and *Verlassen functions cover the dialog side: showing stored values and tidying
 * fields.
 */
#include "model/manipulations.h"

#include <gtest/gtest.h>

#include "evaluation/refresh.h"
#include "model/text.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

// Four teams on six matchdays, two tippers whose tips differ on matchday 1.
RundeBauer saison() {
    // Odd days are 'Aachen-Bochum 2:1, Celle-Dessau 1:1' and even days the return pairings. Hans
    // tips every result exactly, and Inge matches him except on matchday 1, so any gap between
    // them comes from that matchday alone. All three entries of each points row get the same
    // value, so the test does not depend on which entry is used.
    RundeBauer b;
    b.teams({"Aachen", "Bochum", "Celle", "Dessau"});
    for (int d = 1; d <= 6; ++d) {
        const bool gerade = d % 2 == 0;
        b.spieltag(d, gerade ? "Bochum-Aachen 1:1, Dessau-Celle 0:2"
                             : "Aachen-Bochum 2:1, Celle-Dessau 1:1");
    }
    b.tipper("Hans").tipper("Inge");
    for (int d = 1; d <= 6; ++d) {
        b.tipps("Hans", d, d % 2 == 0 ? "1:1 0:2" : "2:1 1:1");
        b.tipps("Inge", d, d == 1 ? "0:1 0:0" : (d % 2 == 0 ? "1:1 0:2" : "2:1 1:1"));
    }
    b.bereich(1, 6);
    b->Regeln.TippExaktPunkte = {3, 3, 3};
    b->Regeln.TippDifferenzPunkte = {2, 2, 2};
    b->Regeln.TippTendenzPunkte = {1, 1, 1};
    return b;
}

TEST(TipperManipulation, PointsFromMatchdayFiveOnMoveTheStandings) {
    RundeBauer b = saison();
    TTipprunde& r = b.runde();
    Auswerten(r);
    const TTipper& hans = b.tipper_named("Hans");
    const TTipper& inge = b.tipper_named("Inge");
    const int32_t hans_vorher = hans.Punkte[0], inge_vorher = inge.Punkte[0];
    // Punkte[0] is the total over the standings range and Punkte[d] the points of matchday d.
    // Subtracting days 5 and 6 therefore gives what Inge has with the range ending at 4, which the
    // test checks at the end.
    const int32_t inge_bis_4 = inge_vorher - inge.Punkte[5] - inge.Punkte[6];
    ASSERT_GT(hans_vorher, inge_vorher);
    ASSERT_EQ(r.Rangliste[6].front(), &hans);
    // Adding one more than this gap lets Inge overtake Hans by exactly one point.
    const int32_t abstand = hans_vorher - inge_vorher;

    r.Gespeichert = true;
    const int inge_index = r.index_of(&inge);
    // The arguments are tipper index, matchday 5, then the points and amount fields. The amount
    // uses a decimal comma, so '2,5' is stored as 250 cents, and no returned message means
    // success.
    EXPECT_FALSE(
        TipperManipulationUebernehmen(r, inge_index, 5, {std::to_string(abstand + 1), "2,5"}));
    EXPECT_FALSE(r.Gespeichert);
    EXPECT_EQ(inge.ManipulationPunkte[5], abstand + 1);
    EXPECT_EQ(inge.ManipulationKonto[5], 250);

    // Stored corrections reach Punkte and Rangliste only on this next evaluation.
    Auswerten(r);
    EXPECT_EQ(inge.Punkte[0], inge_vorher + abstand + 1);
    // Both tipped matchday 5 identically, so the difference on that day is exactly the correction.
    EXPECT_EQ(inge.Punkte[5], hans.Punkte[5] + abstand + 1);
    // Rangliste is indexed by matchday, and front() is the leader after that day.
    EXPECT_EQ(r.Rangliste[6].front(), &inge);
    // Up to matchday 4 the order is as before; from matchday 5 on Inge leads.
    EXPECT_EQ(r.Rangliste[4].front(), &hans);
    EXPECT_EQ(r.Rangliste[5].front(), &inge);

    // A standings range that ends before matchday 5 does not see it.
    r.TipperBis = 4;
    // With TipperBis 4, matchday 5 and its correction fall outside the range, leaving the total
    // computed earlier.
    Auswerten(r);
    EXPECT_EQ(inge.Punkte[0], inge_bis_4);
}

TEST(TipperManipulation, MoneyGoesIntoTheAccountAtItsMatchday) {
    RundeBauer b = saison();
    TTipprunde& r = b.runde();
    Auswerten(r);
    const TTipper& hans = b.tipper_named("Hans");
    const Cent vorher = hans.Kontostand;
    // Index 0 is Hans, the first tipper added; '-1,25' becomes -125 cents with zero extra points.
    ASSERT_FALSE(TipperManipulationUebernehmen(r, 0, 5, {"0", "-1,25"}));
    Auswerten(r);
    EXPECT_EQ(hans.Kontostand, vorher - 125);
    r.TipperBis = 4;
    Auswerten(r);
    // When the range ends before matchday 5, the correction is left out and the account reads 0.
    EXPECT_EQ(hans.Kontostand, 0);
}

TEST(TeamManipulation, GoalsSeparateTwoTeamsLevelOnPoints) {
    RundeBauer b;
    b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
        .spieltag(1, "Aachen-Bochum 1:0, Celle-Dessau 1:0")
        .bereich(1, 1);
    TTipprunde& r = b.runde();
    Auswerten(r);
    const TTeam& aachen = b.team_named("Aachen");
    const TTeam& celle = b.team_named("Celle");
    // Level on everything: Aachen before Celle by name.
    ASSERT_EQ(r.Tabelle[1][0], &aachen);
    ASSERT_EQ(r.Tabelle[1][1], &celle);

    r.Gespeichert = true;
    // The fields are goals, conceded goals and points, in that order, so Celle gets two extra
    // goals. It then has 1 + 2 = 3 scored against Aachen's 1, which separates the two teams that
    // were level on points.
    EXPECT_FALSE(TeamManipulationUebernehmen(r, r.index_of(&celle), 1, {"2", "0", "0"}));
    EXPECT_FALSE(r.Gespeichert);
    Auswerten(r);
    EXPECT_EQ(celle.Tore[0], 3);
    EXPECT_EQ(r.Tabelle[1][0], &celle);
    // Platz follows the same order as Tabelle.
    EXPECT_EQ(celle.Platz[0], 1);
    EXPECT_EQ(aachen.Platz[0], 2);
}

TEST(TeamManipulation, PointsCountOnlyWhereTheTeamHasAResult) {
    RundeBauer b;
    b.teams({"Aachen", "Bochum"})
        .spieltag(1, "Aachen-Bochum 1:1")
        .spieltag(2, "Bochum-Aachen")
        .bereich(1, 2);
    TTipprunde& r = b.runde();
    const int bochum = FindTeam(r, "Bochum");
    // Bochum drew 1:1 for one point, and the -2 on matchday 1 applies. The +5 on matchday 2 is
    // dropped because that match has no result.
    ASSERT_FALSE(TeamManipulationUebernehmen(r, bochum, 1, {"0", "0", "-2"}));
    ASSERT_FALSE(TeamManipulationUebernehmen(r, bochum, 2, {"0", "0", "5"}));
    Auswerten(r);
    EXPECT_EQ(r.team(bochum).Punkte[0], 1 - 2);  // matchday 2 is unplayed
}

TEST(SpielGueltigkeit, OverallOnlyLeavesTheMatchOutOfTheMatchday) {
    RundeBauer b = saison();
    TTipprunde& r = b.runde();
    Auswerten(r);
    const TTipper& hans = b.tipper_named("Hans");
    const int32_t tag_vorher = hans.Punkte[3], gesamt_vorher = hans.Punkte[0];
    const int32_t spiel1 = hans.Tipps[3][0].Punkte;
    ASSERT_GT(spiel1, 0);

    r.Gespeichert = true;
    // Match 1 of matchday 3 is Aachen-Bochum. Ticking only the matchday box stores
    // NurGesamtauswertung in both teams' MGegenPunkte for that day.
    SpielGueltigkeitUebernehmen(r, 3, 1, {.Spieltagauswertung = true});
    EXPECT_FALSE(r.Gespeichert);
    EXPECT_EQ(b.team_named("Aachen").MGegenPunkte[3], NurGesamtauswertung);
    EXPECT_EQ(b.team_named("Bochum").MGegenPunkte[3], NurGesamtauswertung);
    Auswerten(r);
    // The match leaves Hans's matchday-3 sum but still counts in his overall total.
    EXPECT_EQ(hans.Punkte[3], tag_vorher - spiel1);
    EXPECT_EQ(hans.Punkte[0], gesamt_vorher);

    // Both boxes: the match counts neither for the matchday nor overall.
    SpielGueltigkeitUebernehmen(r, 3, 1, {true, true});
    Auswerten(r);
    EXPECT_EQ(hans.Punkte[3], tag_vorher - spiel1);
    // With both boxes ticked, the overall total loses the match as well.
    EXPECT_EQ(hans.Punkte[0], gesamt_vorher - spiel1);
    EXPECT_EQ(hans.Tipps[3][0].Punkte, spiel1);  // the tip itself keeps its points
}

// Each box combination has its own code, 0 for none and -1 to -3 for the others, and the two
// functions invert each other.
TEST(SpielGueltigkeit, BoxesAndCodesMatch) {
    struct Fall {
        Ausschluss haken;
        int32_t code;
    };
    const Fall faelle[] = {
        {{false, false}, 0}, {{true, false}, -1}, {{false, true}, -2}, {{true, true}, -3}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(GueltigkeitsCode(f.haken), f.code);
        EXPECT_EQ(AusschlussAusCode(f.code), f.haken);
    }
    // An unknown code reads back as no boxes ticked.
    EXPECT_EQ(AusschlussAusCode(7), (Ausschluss{}));  // a code no dialog writes
}

TEST(SpielGueltigkeit, DialogShowsThePairingAndItsHomeTeamsCode) {
    // gueltigkeit(1, 2, -2) stores code -2 for match 2 of matchday 1, which the dialog shows as
    // the second box alone.
    RundeBauer b;
    b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
        .spieltag(1, "Aachen-Bochum, Celle-Dessau")
        .gueltigkeit(1, 2, -2);
    TTipprunde& r = b.runde();
    // AnzahlSpiele counts the matches of one matchday, and a day without pairings has none.
    EXPECT_EQ(AnzahlSpiele(r, 1), 2);
    EXPECT_EQ(AnzahlSpiele(r, 2), 0);
    const SpielAnzeige a = SpielGueltigkeitAnzeigen(r, 1, 2);
    // The pairing shows the home team's name, ' : ', then the guest team's name.
    EXPECT_EQ(a.Paarung, "Celle : Dessau");
    EXPECT_EQ(a.Haken, (Ausschluss{false, true}));
    // A match number past the day's list, or a day without matches, gives an empty pairing.
    EXPECT_EQ(SpielGueltigkeitAnzeigen(r, 1, 3).Paarung, "");
    EXPECT_EQ(SpielGueltigkeitAnzeigen(r, 2, 1).Paarung, "");

    r.Gespeichert = true;
    // When the match does not exist, nothing is written and Gespeichert stays set.
    SpielGueltigkeitUebernehmen(r, 2, 1, {true, true});  // no such match
    EXPECT_TRUE(r.Gespeichert);
}

// Points are parsed and stored before the amount, and each field must be valid as a whole. On a
// bad points field nothing changes; on a bad amount the new points are already stored. Every case
// starts from 9 points and 900 cents on matchday 4. The points field takes a leading space or
// sign, the amount accepts comma or dot, and '99999999999' exceeds int32 and is refused.
TEST(TipperManipulation, FieldsAreReadStrictlyInOrder) {
    struct Fall {
        const char* punkte;
        const char* betrag;
        const char* meldung;  // UTF-8, "" for none
        int32_t punkte_danach;
        Cent konto_danach;
    };
    const Fall faelle[] = {
        {"5", "1,5", "", 5, 150},
        {" -3", "-0,25", "", -3, -25},
        {"+2", "2.5", "", 2, 250},
        {"x5", "1", "'x5' ist kein gültiger Integerwert", 9, 900},
        {"", "1", "'' ist kein gültiger Integerwert", 9, 900},
        {"7", "abc", "'abc' ist kein gültiger Gleitkommawert", 7, 900},
        {"7", "", "'' ist kein gültiger Gleitkommawert", 7, 900},
        {"99999999999", "0", "'99999999999' ist kein gültiger Integerwert", 9, 900},
    };
    for (const Fall& f : faelle) {
        RundeBauer b;
        b.tipper("Hans");
        TTipprunde& r = b.runde();
        r.tipper(0).ManipulationPunkte[4] = 9;
        r.tipper(0).ManipulationKonto[4] = 900;
        r.Gespeichert = true;
        const auto m = TipperManipulationUebernehmen(r, 0, 4, {f.punkte, f.betrag});
        SCOPED_TRACE(std::string(f.punkte) + " / " + f.betrag);
        // meldung holds UTF-8 text, and a missing message is compared as empty.
        EXPECT_EQ(m.value_or(""), W(f.meldung));
        EXPECT_EQ(r.tipper(0).ManipulationPunkte[4], f.punkte_danach);
        EXPECT_EQ(r.tipper(0).ManipulationKonto[4], f.konto_danach);
        // Saved flag cleared as soon as the first value was written.
        EXPECT_EQ(r.Gespeichert, f.punkte_danach == 9);
        // No other matchday is touched.
        EXPECT_EQ(r.tipper(0).ManipulationPunkte[5], 0);
    }
}

// The struct's order is goals, conceded goals, points, but the fields are processed points first,
// then goals, then conceded goals, stopping at the first bad one. Every case starts from 8, so an
// 8 marks a field that was never reached. A bad points field ('x' in the third slot) therefore
// leaves all three at 8.
TEST(TeamManipulation, PointsFirstThenGoalsThenConcededGoals) {
    struct Fall {
        TeamManipulationsfelder felder;
        const char* meldung;
        int32_t punkte, tore, gegentore;
    };
    const Fall faelle[] = {
        {{"1", "2", "3"}, "", 3, 1, 2},
        {{"1", "2", "x"}, "'x' ist kein gültiger Integerwert", 8, 8, 8},
        {{"x", "2", "3"}, "'x' ist kein gültiger Integerwert", 3, 8, 8},
        {{"1", "y", "3"}, "'y' ist kein gültiger Integerwert", 3, 1, 8},
    };
    for (const Fall& f : faelle) {
        RundeBauer b;
        b.teams({"Aachen"});
        TTipprunde& r = b.runde();
        TTeam& t = r.team(0);
        t.MPunkte[2] = t.MTore[2] = t.MGegenTore[2] = 8;
        const auto m = TeamManipulationUebernehmen(r, 0, 2, f.felder);
        // The trace lists the fields in struct order.
        SCOPED_TRACE(f.felder.Tore + "/" + f.felder.GegenTore + "/" + f.felder.Punkte);
        EXPECT_EQ(m.value_or(""), W(f.meldung));
        EXPECT_EQ(t.MPunkte[2], f.punkte);
        EXPECT_EQ(t.MTore[2], f.tore);
        EXPECT_EQ(t.MGegenTore[2], f.gegentore);
    }
}

TEST(Manipulationen, DialogsShowThePairOfTipperOrTeamAndMatchday) {
    RundeBauer b;
    b.teams({"Aachen"}).tipper("Hans");
    TTipprunde& r = b.runde();
    r.tipper(0).ManipulationPunkte[3] = -2;
    r.tipper(0).ManipulationKonto[3] = 1250;
    r.team(0).MTore[3] = 1;
    r.team(0).MGegenTore[3] = -1;
    r.team(0).MPunkte[3] = 3;
    // Money is shown in the shortest decimal-comma form: 1250 cents as '12,5', and an unset day as
    // '0'.
    const auto t = TipperManipulationAnzeigen(r, 0, 3);
    EXPECT_EQ(t.Punkte, "-2");
    EXPECT_EQ(t.Betrag, "12,5");
    EXPECT_EQ(TipperManipulationAnzeigen(r, 0, 4).Betrag, "0");
    const auto m = TeamManipulationAnzeigen(r, 0, 3);
    EXPECT_EQ(m.Tore, "1");
    EXPECT_EQ(m.GegenTore, "-1");
    EXPECT_EQ(m.Punkte, "3");
}

TEST(Manipulationen, NothingHappensForAnUnknownTipperTeamOrMatchday) {
    RundeBauer b;
    b.teams({"Aachen"}).tipper("Hans");
    TTipprunde& r = b.runde();
    r.Gespeichert = true;
    // Matchdays 0 and 201 lie outside 1 to 200, and tipper 1 and team -1 do not exist. All these
    // calls are ignored silently: no message, no write, and Gespeichert unchanged.
    for (int d : {0, 201}) {
        EXPECT_FALSE(TipperManipulationUebernehmen(r, 0, d, {"1", "1"}));
        EXPECT_FALSE(TeamManipulationUebernehmen(r, 0, d, {"1", "1", "1"}));
    }
    EXPECT_FALSE(TipperManipulationUebernehmen(r, 1, 1, {"1", "1"}));
    EXPECT_FALSE(TeamManipulationUebernehmen(r, -1, 1, {"1", "1", "1"}));
    EXPECT_TRUE(r.Gespeichert);
    EXPECT_EQ(r.tipper(0).ManipulationPunkte[0], 0);
    EXPECT_EQ(r.team(0).MPunkte[0], 0);
}

// GanzzahlFeldVerlassen keeps the leading part that reads as a whole number, including a leading
// space, and empties a field with none. So '3,5' becomes '3' and '-' becomes ''.
// BetragFeldVerlassen reformats the amount like the display: '2.50' reads '2,5', text that is no
// amount becomes '0', and '-0,125' rounds half to even to '-0,12'.
TEST(Manipulationen, LeavingAFieldCutsOrFormatsIt) {
    const std::pair<const char*, const char*> ganz[] = {
        {"12abc", "12"}, {"abc", ""}, {" -4x", " -4"}, {"7", "7"}, {"-", ""}, {"3,5", "3"}};
    for (const auto& [rein, raus] : ganz) EXPECT_EQ(GanzzahlFeldVerlassen(rein), raus) << rein;
    const std::pair<const char*, const char*> betrag[] = {
        {"1,5", "1,5"}, {"2.50", "2,5"}, {"abc", "0"}, {"3", "3"}, {"-0,125", "-0,12"}, {"", "0"}};
    for (const auto& [rein, raus] : betrag) EXPECT_EQ(BetragFeldVerlassen(rein), raus) << rein;
}

TEST(Manipulationen, MatchdayBoxesListTheDefinedMatchdays) {
    RundeBauer b;
    b.teams({"Aachen", "Bochum"});
    EXPECT_TRUE(ManipulationsSpieltage(b.runde()).empty());
    b.spieltag(3, "Aachen-Bochum");
    // The list runs from '1' to the highest defined matchday, including days in between that have
    // no matches; with no matchdays it is empty.
    EXPECT_EQ(ManipulationsSpieltage(b.runde()), (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace kw
