/*
 * Checks BewerteTipp, which turns a tip, a result, a joker flag and the rules into points and a
 * Wertung. It also checks TippWertung, which looks up a match of the round before scoring it. In
 * these cases Wertung holds the hit category in its low four bits (3 exact, 2 difference, 1
 * tendency, 0 none), and joker cases expect 32 or 48 on top. Each table case starts from the 4/3/2
 * base rules and changes them with its own function. The last tests cover absent matches or
 * results and wrap-around under extreme rule values.
 */
#include "evaluation/scoring.h"

#include <gtest/gtest.h>

#include <ostream>

#include "model/schedule.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

// 4 points exact, 3 difference, 2 tendency, everything else off.
TTippRegeln grundregeln() {
    TTippRegeln g;
    g.TippExaktPunkte = {4, 4, 4};
    g.TippDifferenzPunkte = {3, 3, 3};
    g.TippTendenzPunkte = {2, 2, 2};
    return g;
}

// One scoring case: a function that changes the base rules, then the result, the tip, the joker
// flag with 1 for a joker match, and the expected points and Wertung.
struct Fall {
    const char* name;
    void (*regeln)(TTippRegeln&);
    int rh, ra;  // result
    int h, a;    // tip
    int joker;
    int punkte;
    int wertung;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

// Leaves the base rules unchanged.
void keine(TTippRegeln&) {}

// Base cases on 2:1: a 2:1 tip is exact (4), 3:2 or 1:0 keeps the difference (3), 3:0 gets only
// the winner (2), and a draw tipped as another draw counts as difference. UnentDaneben turns 3:3
// on 1:1 into tendency while 2:2 keeps difference. EingeschDifferenz does the same for 6:3 on 4:1,
// while 5:2 keeps difference.
const Fall kFaelle[] = {
    {"exakt", keine, 2, 1, 2, 1, 0, 4, 3},
    {"differenz_hoeher", keine, 2, 1, 3, 2, 0, 3, 2},
    {"differenz_niedriger", keine, 2, 1, 1, 0, 0, 3, 2},
    {"tendenz", keine, 2, 1, 3, 0, 0, 2, 1},
    {"falsche_tendenz", keine, 2, 1, 1, 1, 0, 0, 0},
    {"remis_differenz", keine, 1, 1, 2, 2, 0, 3, 2},
    {"remis_daneben", keine, 1, 1, 0, 1, 0, 0, 0},
    {"auswaertssieg_exakt_eigene_punkte",
     [](TTippRegeln& g) {
         // The third entry applies to away wins: 0:2 tipped exactly earns 6.
         g.TippExaktPunkte = {4, 5, 6};
     },
     0, 2, 0, 2, 0, 6, 3},
    {"tendenz_hoeher_als_differenz",
     [](TTippRegeln& g) {
         // Tendency worth more than difference: 3:2 on 2:1 takes the 5 tendency points and is
         // filed as tendency, Wertung 1.
         g.TippTendenzPunkte = {5, 5, 5};
     },
     2, 1, 3, 2, 0, 5, 1},
    {"unent_daneben_weit", [](TTippRegeln& g) { g.UnentDaneben() = 1; }, 1, 1, 3, 3, 0, 2, 1},
    {"unent_daneben_nah", [](TTippRegeln& g) { g.UnentDaneben() = 1; }, 1, 1, 2, 2, 0, 3, 2},
    {"eingeschraenkt_um_eins", [](TTippRegeln& g) { g.EingeschDifferenz() = 1; }, 4, 1, 5, 2, 0, 3,
     2},
    {"eingeschraenkt_um_zwei", [](TTippRegeln& g) { g.EingeschDifferenz() = 1; }, 4, 1, 6, 3, 0, 2,
     1},
    {"joker_mal_zwei", [](TTippRegeln& g) { g.Joker = -2; }, 2, 1, 2, 1, 1, 8, 3 + 32},
    {"joker_plus_drei_ohne_punkte", [](TTippRegeln& g) { g.Joker = 3; }, 2, 1, 1, 1, 1, 0, 0},
    {"joker_plus_drei_tendenz", [](TTippRegeln& g) { g.Joker = 3; }, 2, 1, 3, 0, 1, 5, 1 + 48},
    {"joker_ohne_jokerspiel", [](TTippRegeln& g) { g.Joker = -2; }, 2, 1, 2, 1, 0, 4, 3},
    {"exakt_joker_differenz",
     [](TTippRegeln& g) {
         // A negative joker multiplies and a positive one adds: -2 turns exact 4 into 8 (Wertung
         // 35), and +3 turns tendency 2 into 5 (Wertung 49). A +3 joker on a wrong tip gives 0 and
         // Wertung 0. With ExaktJoker only the exact tip is doubled, so the difference tip 3:2
         // keeps 3 and Wertung 2.
         g.Joker = -2;
         g.ExaktJoker() = 1;
     },
     2, 1, 3, 2, 1, 3, 2},
    {"exakt_joker_exakt",
     [](TTippRegeln& g) {
         g.Joker = -2;
         g.ExaktJoker() = 1;
     },
     2, 1, 2, 1, 1, 8, 35},
    {"knapp_remis_modus_1",
     [](TTippRegeln& g) {
         // Near draw, 1:1 on 2:2: mode 1 keeps the plain 3, mode 0 adds the bonus for 4.
         g.KnappPunkte() = 1;
         g.KnappModus() = 1;
     },
     2, 2, 1, 1, 0, 3, 2},
    {"knapp_remis_modus_0", [](TTippRegeln& g) { g.KnappPunkte() = 1; }, 2, 2, 1, 1, 0, 4, 2},
    {"knapp_tendenz_abstand_1",
     [](TTippRegeln& g) {
         // 3:1 on 2:1, one goal off, adds the bonus to tendency (3), while 1:0 on 3:1, two home
         // goals off, earns none.
         g.KnappPunkte() = 1;
         g.KnappModus() = 1;
     },
     2, 1, 3, 1, 0, 3, 1},
    {"knapp_tendenz_abstand_2", [](TTippRegeln& g) { g.KnappPunkte() = 1; }, 3, 1, 1, 0, 0, 2, 1},
    {"partietore_falsche_tendenz", [](TTippRegeln& g) { g.PartieTorePunkte() = 1; }, 3, 1, 0, 4, 0,
     1, 0},
    {"partietore_gespiegelt", [](TTippRegeln& g) { g.PartieTorePunkte() = 1; }, 3, 1, 1, 3, 0, 1,
     0},
    {"partietore_nicht_bei_treffer", [](TTippRegeln& g) { g.PartieTorePunkte() = 1; }, 3, 1, 4, 0,
     0, 2, 1},
    {"heim_und_gasttore_einzeln",
     [](TTippRegeln& g) {
         // Each side is scored apart: the right away goal of 0:1 on 3:1 earns 2, the wrong home
         // goals nothing, even with the wrong tendency.
         g.HeimTorePunkte() = 1;
         g.GastTorePunkte() = 2;
     },
     3, 1, 0, 1, 0, 2, 0},
    // The joker acts on category 0 too; the goals of a match are added after it.
    {"joker_dann_partietore",
     [](TTippRegeln& g) {
         g.Joker = -2;
         // Goals of the match pay only when the tendency is missed: 0:4 or 1:3 on 3:1 earns 1,
         // while 4:0 keeps just its tendency 2. Here the joker doubles the base 0, the 1 is added
         // afterwards, and Wertung still carries 32.
         g.PartieTorePunkte() = 1;
     },
     3, 1, 0, 4, 1, 1, 32},
    {"torreich_differenziell_differenz",
     [](TTippRegeln& g) {
         // Threshold 5, category 1: on 4:3, seven goals, the difference tip 5:4 earns 3 + 2.
         g.TorreichPunkte() = 2;
         g.TorreichSchwelle() = 5;
         g.TorreichKategorie() = 1;
     },
     4, 3, 5, 4, 0, 5, 2},
    {"torreich_differenziell_tendenz",
     [](TTippRegeln& g) {
         // Under category 1 the tendency tip 4:2 gets no bonus; category 2 in the next case pays
         // it (2 + 2).
         g.TorreichPunkte() = 2;
         g.TorreichSchwelle() = 5;
         g.TorreichKategorie() = 1;
     },
     4, 3, 4, 2, 0, 2, 1},
    {"torreich_tendenziell_tendenz",
     [](TTippRegeln& g) {
         g.TorreichPunkte() = 2;
         g.TorreichSchwelle() = 5;
         g.TorreichKategorie() = 2;
     },
     4, 3, 4, 2, 0, 4, 1},
    {"torreich_exakt_nur_tipp_zaehlt",
     [](TTippRegeln& g) {
         // Default category: the exact 4:3 earns 4 + 2.
         g.TorreichPunkte() = 2;
         g.TorreichSchwelle() = 5;
     },
     4, 3, 4, 3, 0, 6, 3},
    {"torreich_exakt_unter_schwelle",
     [](TTippRegeln& g) {
         // 3:2 has five goals, which does not pass threshold 5, so the exact tip stays at 4.
         g.TorreichPunkte() = 2;
         g.TorreichSchwelle() = 5;
     },
     3, 2, 3, 2, 0, 4, 3},
    {"grosse_differenz_tendenziell",
     [](TTippRegeln& g) {
         // Result 4:0, threshold 3: the tendency tip 3:0 earns 2 + 1, while 2:1 with a margin of 1
         // earns no bonus.
         g.DiffReichPunkte() = 1;
         g.DiffReichSchwelle() = 3;
     },
     4, 0, 3, 0, 0, 3, 1},
    {"grosse_differenz_tipp_zu_klein",
     [](TTippRegeln& g) {
         g.DiffReichPunkte() = 1;
         g.DiffReichSchwelle() = 3;
     },
     4, 0, 2, 1, 0, 2, 1},
    {"grosse_differenz_nur_exakt_differenz",
     [](TTippRegeln& g) {
         // Category 2 gives the difference tip 5:1 on 4:0 only its 3. With threshold 0, an exact
         // 1:1 earns 4 + 1.
         g.DiffReichPunkte() = 1;
         g.DiffReichSchwelle() = 3;
         g.DiffReichKategorie() = 2;
     },
     4, 0, 5, 1, 0, 3, 2},
    {"grosse_differenz_schwelle_0_exakt", [](TTippRegeln& g) { g.DiffReichPunkte() = 1; }, 1, 1, 1,
     1, 0, 5, 3},
    {"torausbeute_jede", [](TTippRegeln& g) { g.TorausbeutePunkte() = 1; }, 2, 1, 2, 0, 0, 3, 1},
    {"torausbeute_falsche_tendenz", [](TTippRegeln& g) { g.TorausbeutePunkte() = 1; }, 2, 1, 2, 3,
     0, 1, 0},
    {"torausbeute_nur_falsche_bei_tendenz",
     [](TTippRegeln& g) {
         // Category 0 pays 2 + 1 for 2:0 on 2:1 and 1 for the home goals of the wrong tip 2:3.
         // Category 1 withholds the bonus from the right-tendency 2:0 (2 points).
         g.TorausbeutePunkte() = 1;
         g.TorausbeuteKategorie() = 1;
     },
     2, 1, 2, 0, 0, 2, 1},
    {"torausbeute_nur_richtige_bei_falscher",
     [](TTippRegeln& g) {
         // Category 2 pays only with the right tendency, so 2:3 on 2:1 earns 0.
         g.TorausbeutePunkte() = 1;
         g.TorausbeuteKategorie() = 2;
     },
     2, 1, 2, 3, 0, 0, 0},
    {"abstandswertung_tendenz",
     [](TTippRegeln& g) {
         // 3:1 on 2:1 earns 5, and 5:1, further off, drops to the 2 tendency points; both are
         // filed as tendency.
         g.DiffPunktWertung() = 1;
         g.DiffPunktExakt() = 5;
         g.DiffPunktAbzug = 2;
     },
     2, 1, 3, 1, 0, 5, 1},
    {"abstandswertung_zu_weit",
     [](TTippRegeln& g) {
         g.DiffPunktWertung() = 1;
         g.DiffPunktExakt() = 5;
         g.DiffPunktAbzug = 2;
     },
     2, 1, 5, 1, 0, 2, 1},
    {"abstandswertung_nicht_ohne_treffer",
     [](TTippRegeln& g) {
         // The distance rule needs a hit, so the wrong tendency 1:2 earns nothing. A side of -1 in
         // the tip or result likewise gives 0 and Wertung 0, even with right home goals.
         g.DiffPunktWertung() = 1;
         g.DiffPunktExakt() = 5;
     },
     2, 1, 1, 2, 0, 0, 0},
    {"kein_tipp", keine, 2, 1, -1, 1, 0, 0, 0},
    {"kein_ergebnis", [](TTippRegeln& g) { g.HeimTorePunkte() = 1; }, 2, -1, 2, 0, 0, 0, 0},
};

class Tippwertung : public ::testing::TestWithParam<Fall> {};

TEST_P(Tippwertung, PunkteUndKategorie) {
    const Fall& f = GetParam();
    TTippRegeln g = grundregeln();
    f.regeln(g);
    // The tip comes first here and the result second, the reverse of the table.
    const TippBewertung b = BewerteTipp(g, f.h, f.a, f.rh, f.ra, f.joker);
    EXPECT_EQ(b.Punkte, f.punkte);
    EXPECT_EQ(b.Wertung, f.wertung);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Tippwertung, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Tips on matches the list does not hold, or whose result is incomplete,
// score nothing, whatever the rules for goals of a match say.
TEST(TippWertung, OhneErgebnisOderSpielKeinePunkte) {
    RundeBauer b;
    b.teams({"A", "B", "C", "D"}).spieltag(1, "A-B, C-D 3:1");
    TTipprunde& r = b.runde();
    r.Regeln.TippExaktPunkte = {4, 4, 4};
    r.Regeln.HeimTorePunkte() = 1;
    r.Regeln.PartieTorePunkte() = 1;
    b.ergebnis(1, 1, 2, -1);  // typed as 2:-1

    // Match 1 holds the incomplete 2:-1 and match 2 holds C-D 3:1; the round has no matches 0, -4,
    // 3 or 200 and no matchdays 0 or 201.
    struct {
        int m, h, a, punkte;
    } const faelle[] = {
        {1, 2, 0, 0},                // home goals right, but no complete result
        {1, 2, 5, 0}, {2, 3, 1, 4},  // the played match scores
        {3, 3, 1, 0},                // no match 3
        {0, 3, 1, 0}, {-4, 3, 1, 0}, {200, 3, 1, 0},
    };
    for (const auto& f : faelle) {
        const TippBewertung w = TippWertung(r, 1, f.m, f.h, f.a, 0);
        EXPECT_EQ(w.Punkte, f.punkte) << "Spiel " << f.m;
        // Wertung is checked only where nothing should score.
        if (f.punkte == 0) {
            EXPECT_EQ(w.Wertung, 0) << "Spiel " << f.m;
        }
    }
    EXPECT_EQ(TippWertung(r, 0, 1, 3, 1, 0).Punkte, 0);
    EXPECT_EQ(TippWertung(r, 201, 1, 3, 1, 0).Punkte, 0);
}

TEST(TippWertung, SpielOhneHeimteamIstUngespielt) {
    RundeBauer b;
    b.teams({"A", "B", "C"}).spieltag(1, "A-B 1:0");
    TTipprunde& r = b.runde();
    r.Regeln.TippExaktPunkte = {4, 4, 4};
    r.Regeln.GastTorePunkte() = 1;
    DeleteTeam(r, 0);  // B keeps its away byte and its 0:1 from its own side
    // The match stays listed after A is gone, yet neither the exact 1:0 nor the right away goal of
    // 5:0 scores.
    ASSERT_EQ(r.Paarungen[1].size(), 1u);
    EXPECT_EQ(TippWertung(r, 1, 1, 1, 0, 0).Punkte, 0);
    EXPECT_EQ(TippWertung(r, 1, 1, 5, 0, 0).Punkte, 0);
}

// Rules read from a damaged file may hold any 32-bit value: scoring wraps
// around like 32-bit arithmetic instead of overflowing.
TEST(TippWertung, ExtremeRegelwerteLaufenUm) {
    TTippRegeln g = grundregeln();
    // An exact MAX:0 on MAX:0 with MAX points and bonuses and joker MIN: the sums wrap, and the
    // low four bits must still say exact.
    g.TippExaktPunkte = {INT32_MAX, INT32_MAX, INT32_MAX};
    g.TorreichPunkte() = INT32_MAX;
    g.DiffReichPunkte() = INT32_MAX;
    g.Joker = INT32_MIN;
    const TippBewertung b = BewerteTipp(g, INT32_MAX, 0, INT32_MAX, 0, 1);
    EXPECT_EQ(b.Wertung % 16, 3);
    g.Joker = INT32_MAX;
    g.DiffPunktWertung() = 1;
    g.DiffPunktExakt() = INT32_MIN;
    g.DiffPunktAbzug = INT32_MIN;
    // A wrong-tendency tip under extreme distance-rule values must still be filed as category 0.
    EXPECT_EQ(BewerteTipp(g, 0, INT32_MAX, INT32_MAX, 0, 1).Wertung % 16, 0);
}

}  // namespace
}  // namespace kw
