/*
 * Checks AlleTippsZuruecksetzen. It empties every tipper's tips, zeroes their point and account
 * manipulations and champion tips, and puts the round back to matchday 1. Rules, names, paid
 * flags, team data and the saved flag stay as they were. The game file text of the reset round
 * must match that of the same sample round cleared by hand, which shows that nothing else changed.
 */
#include "model/tip_reset.h"

#include <gtest/gtest.h>

#include "evaluation/refresh.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "support/sample_round.h"

namespace kw {
namespace {

TEST(AlleTippsZuruecksetzen, KeepsLeagueRulesNamesAndPaidFlags) {
    auto r = test::BeispielRunde();
    r->AktuellerSpieltag = 2;
    r->Gespeichert = false;
    // Both manipulation arrays, a paid flag and a team point manipulation get non-zero values, so
    // the test can tell what is cleared from what is kept.
    r->tipper(0).ManipulationPunkte[2] = 4;
    r->tipper(0).ManipulationKonto[200] = -50;
    r->tipper(0).Bezahlt[2] = 1;
    r->team(0).MPunkte[1] = -2;
    // The text written before the reset is kept to prove that the reset did change the file.
    const std::string text_vorher = test::spieltext(*r);
    ASSERT_FALSE(r->tipper(0).Tipps[1].empty());

    AlleTippsZuruecksetzen(*r);

    EXPECT_EQ(r->AktuellerSpieltag, 1);
    EXPECT_FALSE(r->Gespeichert);  // the reset leaves the saved flag alone
    for (const auto& tp : r->Tipper) {
        for (const auto& tipps : tp->Tipps) EXPECT_TRUE(tipps.empty());
        for (int32_t p : tp->ManipulationPunkte) EXPECT_EQ(p, 0);
        for (Cent k : tp->ManipulationKonto) EXPECT_EQ(k, 0);
        for (const auto& tabelle : tp->MeisterTipp)
            for (int32_t team : tabelle) EXPECT_EQ(team, 0);
    }

    // Everything else the game file holds is as before: the same round with
    // the tipper data cleared by hand writes the same text.
    auto erwartet = test::BeispielRunde();
    // The expected round copies only the changes the reset must keep. The tipper arrays are zeroed
    // below, so the manipulation values need not be copied.
    erwartet->AktuellerSpieltag = 1;
    erwartet->tipper(0).Bezahlt[2] = 1;
    erwartet->team(0).MPunkte[1] = -2;
    for (auto& tp : erwartet->Tipper) {
        for (auto& tipps : tp->Tipps) tipps.clear();
        tp->ManipulationPunkte.fill(0);
        tp->ManipulationKonto.fill(0);
        for (auto& tabelle : tp->MeisterTipp) tabelle.fill(0);
    }
    EXPECT_EQ(test::spieltext(*r), test::spieltext(*erwartet));
    EXPECT_NE(test::spieltext(*r), text_vorher);
    EXPECT_EQ(r->tipper(0).Bezahlt[2], 1);
}

TEST(AlleTippsZuruecksetzen, StandingsStartAtZero) {
    test::RundeBauer b;
    b.teams({"Aachen", "Bochum"})
        .spieltag(1, "Aachen-Bochum 2:1")
        .tipper("Hans")
        .tipps("Hans", 1, "2:1*")
        .bereich(1, 1);
    b->Regeln.TippExaktPunkte = {3, 3, 3};
    b->Regeln.Joker = 2;
    TTipprunde& r = b.runde();
    r.tipper(0).ManipulationPunkte[1] = 5;
    // Evaluating before the reset proves that the exact 2:1 tip scored and was counted.
    Auswerten(r);
    ASSERT_GT(r.tipper(0).Punkte[0], 0);
    ASSERT_EQ(r.tipper(0).AnzahlTipps, 1);

    // Evaluating again after the reset must start the tipper from zero.
    AlleTippsZuruecksetzen(r);
    Auswerten(r);
    EXPECT_EQ(r.tipper(0).AnzahlTipps, 0);
    EXPECT_EQ(r.tipper(0).Punkte[0], 0);
    // Aachen won 2:1 and still has 3 points, because the league table comes from results and not
    // from tips.
    EXPECT_EQ(r.team(0).Punkte[0], 3);  // the league table is untouched
}

TEST(AlleTippsZuruecksetzen, RoundWithoutTippersOnlyReturnsToMatchdayOne) {
    test::RundeBauer b;
    b.teams({"Aachen", "Bochum"}).spieltag(4, "Aachen-Bochum 1:0");
    TTipprunde& r = b.runde();
    r.AktuellerSpieltag = 4;
    r.Gespeichert = true;
    // With no tippers, only the matchday changes: Gespeichert stays true and the goals of matchday
    // 4 remain.
    AlleTippsZuruecksetzen(r);
    EXPECT_EQ(r.AktuellerSpieltag, 1);
    EXPECT_TRUE(r.Gespeichert);
    EXPECT_EQ(r.team(0).Tore[4], 1);
}

TEST(AlleTippsZuruecksetzen, DialogTexts) {
    EXPECT_EQ(ZuruecksetzenErklaerung(),
              W("Wenn Sie \"Alle Tipps und Tipper-Manipulationen zurücksetzen\" wählen, werden "
                "alle Tipps dieser Saison gelöscht und ebenso werden alle Punkte und "
                "Kontomanipulationen der Tipper auf \"0\" gesetzt."));
    EXPECT_EQ(ZuruecksetzenBestaetigung(), W("Die Tipps wurden zurückgesetzt!"));
}

}  // namespace
}  // namespace kw
