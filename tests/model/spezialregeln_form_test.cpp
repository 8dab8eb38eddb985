/*
 * Checks the special rules dialog. SpezialRegelnAnzeigen fills a form from the rule slots and also
 * normalizes unset values in the rules themselves. SpezialRegelnUebernehmen writes the form back,
 * keeping old values for unreadable numbers and mapping check boxes and combo indexes to stored
 * codes. Opening and then confirming an unchanged form must leave every slot as it was.
 */
#include "model/spezialregeln_form.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(SpecialRulesForm, OpeningShowsTheEncodings) {
    TTippRegeln g;
    g.TorreichSchwelle() = -1;
    g.TorreichKategorie() = -1;
    g.AussenseiterKategorie() = 2;  // exact, stored reversed
    g.DiffReichKategorie() = 0;     // at least tendency, stored reversed
    g.Strafe() = 150;
    g.GewinnVerfaellt() = 0;
    g.JackpotModus() = 3;
    g.AuswertungStart() = -1;
    g.Vergessen() = 0;
    g.VergessenAbzug() = 4;

    // Opening rewrites -1 in TorreichSchwelle and TorreichKategorie to 5 and 0, and combo boxes
    // show categories reversed, so stored 2 is index 0. The penalty shows as '1,5', and
    // GewinnVerfaellt 0 ticks its box. A nonzero JackpotModus ticks the jackpot box, while
    // AuswertungStart -1 leaves its box clear.
    const SpezialRegelnFormular f = SpezialRegelnAnzeigen(g);
    EXPECT_EQ(g.TorreichSchwelle(), 5);
    EXPECT_EQ(g.TorreichKategorie(), 0);
    EXPECT_EQ(f.Torreich2, "5");
    EXPECT_EQ(f.ComboBox8, 0);
    EXPECT_EQ(f.ComboBox7, 2);
    EXPECT_EQ(f.StrafeEdit, "1,5");
    EXPECT_TRUE(f.GewinnNaechsterCheck);
    EXPECT_TRUE(f.JackCheck);
    EXPECT_EQ(f.JackpotRadio, 3);
    EXPECT_FALSE(f.SpieltagAuswertungStart);
    EXPECT_EQ(f.VergessenEdit, "");  // shown empty while the rule is off
}

TEST(SpecialRulesForm, OkStoresValidNumbersAndKeepsTheRest) {
    TTippRegeln g;
    g.VieleTreffer() = 6;
    g.VergessenAbzug() = 2;
    SpezialRegelnFormular f = SpezialRegelnAnzeigen(g);
    f.VieleTrefferEdit = "sechs";  // no whole number: keeps 6
    f.VielePktEdit = " 3";
    f.StrafeEdit = "1,5";
    f.ComboBox8 = 0;  // 'exakt' -> stored 2
    f.ComboBox7 = 2;  // 'tendenziell' -> stored 0
    f.ComboBox2 = 1;
    f.JackCheck = false;
    f.JackpotRadio = 2;  // forced to 0 without the check box
    f.GewinnNaechsterCheck = false;
    f.SpieltagAuswertungStart = true;
    f.ManipulationVorher = true;
    f.DiffPunktAbzugEdit = "1";
    // An unticked GewinnNaechsterCheck stores 1 and a ticked SpieltagAuswertungStart stores 0, the
    // reverse of the boxes.
    SpezialRegelnUebernehmen(g, f);

    EXPECT_EQ(g.VieleTreffer(), 6);
    EXPECT_EQ(g.VielePunkte(), 3);
    EXPECT_EQ(g.Strafe(), 150);
    EXPECT_EQ(g.AussenseiterKategorie(), 2);
    EXPECT_EQ(g.DiffReichKategorie(), 0);
    EXPECT_EQ(g.VieleKategorie(), 1);
    EXPECT_EQ(g.JackpotModus(), 0);
    EXPECT_EQ(g.GewinnVerfaellt(), 1);
    EXPECT_EQ(g.AuswertungStart(), 0);
    EXPECT_EQ(g.ManipulationVorher(), 1);
    EXPECT_EQ(g.DiffPunktAbzug, 1);
    EXPECT_EQ(g.VergessenAbzug(), 2);  // the empty field keeps the value

    f.JackCheck = true;
    f.StrafeEdit = "kein Betrag";
    // With the box ticked the radio index is stored, and a bad penalty keeps 150.
    SpezialRegelnUebernehmen(g, f);
    EXPECT_EQ(g.JackpotModus(), 2);
    EXPECT_EQ(g.Strafe(), 150);
}

TEST(SpecialRulesForm, RoundTripKeepsEveryValue) {
    TTippRegeln g;
    int wert = 1;
    for (int slot = 1; slot < kSpaceSlots; ++slot) g.SpaceArray[static_cast<std::size_t>(slot)] = 0;
    g.TorreichPunkte() = ++wert;
    g.TorreichSchwelle() = ++wert;
    g.KnappModus() = 1;
    g.RekordModus() = 1;
    g.TorausbeuteKategorie() = 2;
    g.DiffPunktExakt() = ++wert;
    g.HeimTorePunkte() = ++wert;
    g.Vergessen() = 1;
    g.VergessenAbzug() = ++wert;
    g.Strafe() = -1234;
    TTippRegeln kopie = g;
    // Every slot is zeroed first and a few are then set to distinct values, so any field the form
    // loses or alters shows up in the array comparison.
    SpezialRegelnUebernehmen(g, SpezialRegelnAnzeigen(g));
    // AuswertungStart 0 is "ticked" and comes back as 0; GewinnVerfaellt 0 likewise.
    EXPECT_EQ(g.SpaceArray, kopie.SpaceArray);
    // StrafeFeldVerlassen turns the decimal comma into a dot.
    EXPECT_EQ(StrafeFeldVerlassen("1,25"), "1.25");
}

}  // namespace
}  // namespace kw
