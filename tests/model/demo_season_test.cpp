/*
 * Checks that BaueDemoSaison, run after Programmstart on a fresh round, builds an 18-club league
 * of 34 matchdays with a second-half offset of 17, where only the first half has results. It also
 * checks that the round gets 12 tippers with tips, jokers and table tips. The second test builds
 * another round the same way and compares sample values, so the demo build must give the same
 * season each time.
 */
#include "model/demo_season.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/schedule.h"

namespace kw {
namespace {

TEST(DemoSeason, AFullLeagueHalfPlayed) {
    TTipprunde r;
    Programmstart(r);
    BaueDemoSaison(r);
    ASSERT_EQ(r.anzahl_teams(), 18);
    EXPECT_EQ(AnzahlSpieltage(r), 34);
    EXPECT_EQ(r.Rueckrundenversatz, 17);
    EXPECT_EQ(LetzterErgebnisSpieltag(r), 17);
    EXPECT_EQ(LetzterKompletterSpieltag(r), 17);

    // Every club meets every other club once at home and once away.
    std::set<std::pair<int, int>> begegnungen;
    // Each of the 34 matchdays must hold 9 pairings (18 clubs / 2). The set of (home, away)
    // indices catches any repeated pairing, and only matchdays 1 to 17 may carry a result.
    for (int d = 1; d <= 34; ++d) {
        ASSERT_EQ(r.Paarungen[d].size(), 9u) << d;
        for (const TPaarung& p : r.Paarungen[d]) {
            ASSERT_TRUE(p.Heim && p.Gast) << d;
            EXPECT_TRUE(begegnungen.insert({r.index_of(p.Heim), r.index_of(p.Gast)}).second);
            EXPECT_EQ(p.Heim->SpielDatum[d].size(), 8u) << d;  // dd.MM.yy
            // The kick-off time is stored as five characters, as in 15:30.
            EXPECT_EQ(p.Heim->SpielUhrzeit[d].size(), 5u) << d;
            EXPECT_EQ(resultat(p, d).vorhanden(), d <= 17) << d;
        }
    }
    // 18 × 17 = 306 ordered pairs, so each club meets the 17 others once at home and once away.
    EXPECT_EQ(begegnungen.size(), 18u * 17u);
    // Home and away are shared out fairly in each half.
    for (const auto& t : r.Teams) {
        int heim = 0;
        // A half has 17 matches per club, so a fair share of home games is 8 or 9.
        for (int d = 1; d <= 17; ++d) heim += ist_heim(t->Spielpaarung[d]);
        EXPECT_GE(heim, 8) << t->Name;
        EXPECT_LE(heim, 9) << t->Name;
    }
}

TEST(DemoSeason, TippersWithTipsJokersAndTableTips) {
    TTipprunde r;
    Programmstart(r);
    BaueDemoSaison(r);
    ASSERT_EQ(r.anzahl_tipper(), 12);
    EXPECT_EQ(LetzterTippSpieltag(r), 18);
    for (const auto& t : r.Tipper) {
        // An existing tipper's name with a leading x is not in use, so it must be accepted as a
        // new name.
        EXPECT_TRUE(TipperNameZulaessig(r, "x" + t->Name));
        EXPECT_NE(t->Email.find("@example.org"), std::string::npos);
        int jokertage = 0;
        for (int d = 1; d <= 17; ++d) {
            const auto& l = t->Tipps[d];
            // Days without tips are skipped. A filled day holds one valid tip per match, numbered
            // 1 to 9 in pairing order.
            if (l.empty()) continue;
            ASSERT_EQ(l.size(), 9u);
            for (std::size_t m = 0; m < l.size(); ++m) {
                EXPECT_EQ(l[m].Spiel, static_cast<int>(m) + 1);
                EXPECT_TRUE(l[m].gueltig());
            }
            jokertage += std::count_if(l.begin(), l.end(), [](const TTipp& x) { return x.Joker; });
        }
        EXPECT_GT(jokertage, 10);
        // Elements 1 to 18 of MeisterTipp[0] form the predicted table. Once sorted they must run 1
        // to 18 with no gap or repeat.
        std::vector<int> tabelle(t->MeisterTipp[0].begin() + 1, t->MeisterTipp[0].begin() + 19);
        std::sort(tabelle.begin(), tabelle.end());
        for (int p = 0; p < 18; ++p) EXPECT_EQ(tabelle[static_cast<std::size_t>(p)], p + 1);
    }
    // The same seed gives the same season.
    TTipprunde zweite;
    Programmstart(zweite);
    BaueDemoSaison(zweite);
    EXPECT_EQ(zweite.tipper(5).Tipps[3][2].Heim, r.tipper(5).Tipps[3][2].Heim);
    EXPECT_EQ(zweite.team(7).Tore[9], r.team(7).Tore[9]);
}

}  // namespace
}  // namespace kw
