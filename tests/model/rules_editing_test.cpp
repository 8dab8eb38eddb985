/*
 * Checks how the rules dialogs turn field text into stored rule values. A bad whole number becomes
 * 0, amounts become cents, and the bonus grid stops at its first bad amount. Storing values clears
 * Gespeichert.
 */
#include "model/rules_editing.h"

#include <gtest/gtest.h>

#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

// The whole field must be a number, so '3x' and '1,5' give 0, as empty text does.
TEST(RulesEditing, WholeNumberAndMoneyFields) {
    struct Fall {
        const char* text;
        int32_t zahl;
    };
    for (const Fall& f : {Fall{"3", 3}, Fall{"  -2", -2}, Fall{"+7", 7}, Fall{"", 0}, Fall{"3x", 0},
                          Fall{"1,5", 0}})
        EXPECT_EQ(GanzzahlFeld(f.text), f.zahl) << f.text;

    EXPECT_EQ(GeldFeldNormalisieren("1,5"), "1.5");
    // GeldFeld rounds to cents half to even, so 0,125 gives 12.
    EXPECT_EQ(GeldFeld("1,5"), 150);
    EXPECT_EQ(GeldFeld("0,125"), 12);
    EXPECT_EQ(GeldFeld("abc"), 0);
    EXPECT_EQ(GeldFeld(""), 0);
}

TEST(RulesEditing, PointGridsAndJoker) {
    RundeBauer b;
    TTipprunde& r = b.runde();
    r.Gespeichert = true;
    // Each league points field is read on its own; the bad middle one becomes 0 without stopping
    // the third.
    LigaPunkteUebernehmen(r, {"2", "x", " 1"});
    EXPECT_EQ(r.Regeln.SiegPunkte, 2);
    EXPECT_EQ(r.Regeln.UnentschiedenPunkte, 0);
    EXPECT_EQ(r.Regeln.NiederlagePunkte, 1);

    r.Gespeichert = true;
    TippPunkteUebernehmen(r, {{{"3", "4", "5"}, {"2", "", "2"}, {"1", "1", "1"}}});
    EXPECT_FALSE(r.Gespeichert);
    EXPECT_EQ(r.Regeln.TippExaktPunkte[1], 4);
    EXPECT_EQ(r.Regeln.TippDifferenzPunkte[1], 0);
    EXPECT_EQ(r.Regeln.TippTendenzPunkte[2], 1);

    // The flag negates the joker value, and an unreadable field gives 0.
    JokerAusFeld(r, true, "2");
    EXPECT_EQ(r.Regeln.Joker, -2);
    JokerAusFeld(r, false, "3");
    EXPECT_EQ(r.Regeln.Joker, 3);
    JokerAusFeld(r, false, "drei");
    EXPECT_EQ(r.Regeln.Joker, 0);
}

// Cells are handled in order. The empty first cell is written back as '0' and stored as 0, and the
// second is stored as 150. The bad third cell stops the run with its message and leaves 99 in
// place. A failed run leaves Gespeichert set even though earlier cells were stored.
TEST(RulesEditing, BonusGridStopsAtTheFirstBadAmount) {
    RundeBauer b;
    TTipprunde& r = b.tipper("A").tipper("B").tipper("C").runde();
    r.Regeln.BonusJedenSpieltag[2] = 99;
    r.Gespeichert = true;
    std::vector<std::string> zellen{"", "1,5", "zwei"};
    EXPECT_EQ(BonusUebernehmen(r, false, zellen), "'zwei' ist kein g\xFCltiger Gleitkommawert");
    EXPECT_EQ(zellen[0], "0");
    EXPECT_EQ(r.Regeln.BonusJedenSpieltag[0], 0);
    EXPECT_EQ(r.Regeln.BonusJedenSpieltag[1], 150);
    EXPECT_EQ(r.Regeln.BonusJedenSpieltag[2], 99);  // kept
    EXPECT_TRUE(r.Gespeichert);

    zellen = {"-2", "0,5", "1"};
    // The flag selects the special-matchday bonus row; a fully valid grid returns no message and
    // clears Gespeichert.
    EXPECT_EQ(BonusUebernehmen(r, true, zellen), std::nullopt);
    EXPECT_FALSE(r.Gespeichert);
    EXPECT_EQ(r.Regeln.BonusBesondererSpieltag[0], -200);
    EXPECT_EQ(r.Regeln.BonusBesondererSpieltag[2], 100);
}

TEST(RulesEditing, IntervalField) {
    RundeBauer b;
    TTipprunde& r = b.runde();
    // The interval field returns its normalized text, or '0' when the input is no number.
    EXPECT_EQ(BesondererSpieltagUebernehmen(r, " 5"), "5");
    EXPECT_EQ(r.Regeln.BesondererSpieltag, 5);
    EXPECT_EQ(BesondererSpieltagUebernehmen(r, "fünf"), "0");
    EXPECT_EQ(r.Regeln.BesondererSpieltag, 0);
}

}  // namespace
}  // namespace kw
