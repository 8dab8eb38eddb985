/*
 * Tests the grid for entering results (tipper -1) or one tipper's tips (a tipper index), the
 * read-only schedule grid, and the functions that write edited cells back into the round.
 * UebernehmeErgebnisseUndTipps parses the HT and GT cells, trims them in the grid and stores what
 * it reads. It reports whether anything was shortened or changed, and a change clears Gespeichert.
 * Further tests cover the joker, matchday goals and payment fields, the cursor rules, and the bulk
 * joker and payment helpers.
 */
#include <gtest/gtest.h>

#include "grid_texts.h"
#include "model/text.h"
#include "support/round_builder.h"
#include "views/results_entry.h"
#include "views/results_grid.h"

namespace kw {
namespace {

using namespace test;

// Four teams, two pairings at matchday 1, pairing 1 played.
RundeBauer zwei_paarungen() {
    RundeBauer b;
    b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
        .spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau")
        .termin(1, 1, "12.08.23", "15:30")
        .tipper("Hans")
        .tipper("Erna");
    return b;
}

// Builds the extra fields in order: joker text, goals text, paid flag. All are empty or false by
// default.
Besonderheitenfelder felder(std::string joker = "", std::string tore = "", bool bezahlt = false) {
    return {std::move(joker), std::move(tore), bezahlt};
}

TEST(Ergebnisgrid, ErgebnisseTippsUndSpielplan) {
    RundeBauer b = zwei_paarungen();
    b.tipps("Hans", 1, "1:1 - ");
    // Match 2 has a home goal but no away goal, so the tip view shows 3 and an empty GT.
    b.tipper_named("Hans").Tipps[1][1].Heim = 3;  // half a tip shows half
    const TTipprunde& r = b.runde();

    const Grid e = ErgebnisUndTippGrid(r, 1, -1, {});
    // Widths are 30 for the number, 93 for the kick-off, 150 for each team and 35 for each goal
    // column.
    EXPECT_EQ(e.col_widths, (std::vector<int>{30, 93, 150, 150, 35, 35}));
    EXPECT_EQ(zeile(e, 0),
              (std::vector<std::string>{"Nr.", W("Anstoß"), "Heim", "Gast", "HT", "GT"}));
    EXPECT_EQ(zeile(e, 1),
              (std::vector<std::string>{"1", "12.08.23 15:30", "Aachen", "Bochum", "2", "1"}));
    // Match 2 has no kick-off time, so its cell holds one space, and it has no result yet.
    EXPECT_EQ(zeile(e, 2), (std::vector<std::string>{"2", " ", "Celle", "Dessau", "", ""}));
    EXPECT_TRUE(e.at(1, SpalteHT).editable);
    EXPECT_EQ(e.at(1, SpalteGT).align, Align::Center);
    EXPECT_FALSE(e.at(1, SpalteGastteam).editable);

    // Tipper index 0 shows Hans's 1:1 tip instead of the 2:1 result.
    const Grid t = ErgebnisUndTippGrid(r, 1, 0, {});
    EXPECT_EQ(spalte(t, SpalteHT), (std::vector<std::string>{"HT", "1", "3"}));
    EXPECT_EQ(spalte(t, SpalteGT), (std::vector<std::string>{"GT", "1", ""}));

    const Grid s = SpielplanGrid(r, 1, {});
    // The schedule shows no goals and allows no editing.
    EXPECT_EQ(spalte(s, SpalteHT), (std::vector<std::string>{"HT", "", ""}));
    EXPECT_FALSE(s.at(1, SpalteHT).editable);
    EXPECT_EQ(s.at(2, SpalteHeimteam).text, "Celle");
}

TEST(Ergebnisgrid, PaarungMitNurEinemTeamUndLeererSpieltag) {
    RundeBauer b = zwei_paarungen();
    TTipprunde& r = b.runde();
    r.team(3).Spielpaarung[1] = 0;  // Dessau leaves pairing 2
    r.team(0).Spielpaarung[1] = 6;  // Aachen alone away in pairing 3
    const Grid g = ErgebnisUndTippGrid(r, 1, -1, {});
    ASSERT_EQ(g.row_count(), 4);
    // Each side of a pairing is filled on its own. Pairing 1 keeps Bochum with its 1 goal, pairing
    // 2 shows only Celle and no number, and pairing 3 shows Aachen's 2 goals on the guest side.
    EXPECT_EQ(zeile(g, 1), (std::vector<std::string>{"1", "", "", "Bochum", "", "1"}));
    EXPECT_EQ(zeile(g, 2), (std::vector<std::string>{"", " ", "Celle", "", "", ""}));
    EXPECT_EQ(zeile(g, 3), (std::vector<std::string>{"3", "", "", "Aachen", "", "2"}));
    EXPECT_EQ(ErgebnisUndTippGrid(r, 7, -1, {}).row_count(), 2);  // no pairing: one empty row
}

TEST(Ergebnisgrid, ErgebnisseUebernehmen) {
    struct Fall {
        const char *ht, *gt;
        int heim, gast;  // stored afterwards, -1 unplayed
        const char *ht_danach, *gt_danach;
    };
    // Whole numbers are stored, even with a leading space or sign. Text with a leading number is
    // cut to that number, but in that pass the match is left unplayed (-1). Text without a leading
    // number is cleared, and more than nine digits are cut to nine. Both cells must parse for a
    // result to be stored.
    const Fall faelle[] = {
        {"3", "0", 3, 0, "3", "0"},   {" +2", "1", 2, 1, " +2", "1"},
        {"2", "", -1, -1, "2", ""},   {"3x", "1", -1, -1, "3", "1"},
        {"x3", "a", -1, -1, "", ""},  {"3 ", "1", -1, -1, "3", "1"},
        {"1:2", "", -1, -1, "1", ""}, {"99999999999", "0", -1, -1, "999999999", "0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.ht) + " / " + f.gt);
        RundeBauer b = zwei_paarungen();
        TTipprunde& r = b.runde();
        Grid g = ErgebnisUndTippGrid(r, 1, -1, {});
        g.at(1, SpalteHT).text = f.ht;
        g.at(1, SpalteGT).text = f.gt;
        const Uebernahme u = UebernehmeErgebnisseUndTipps(r, 1, -1, g, {});
        const TTeam& heim = b.team_named("Aachen");
        const TTeam& gast = b.team_named("Bochum");
        EXPECT_EQ(heim.Tore[1], f.heim);
        EXPECT_EQ(heim.GegenTore[1], f.gast);
        EXPECT_EQ(gast.Tore[1], f.gast);
        EXPECT_EQ(gast.GegenTore[1], f.heim);
        EXPECT_EQ(g.at(1, SpalteHT).text, f.ht_danach);
        EXPECT_EQ(g.at(1, SpalteGT).text, f.gt_danach);
        // Gekuerzt reports whether trimming changed the text of either cell.
        EXPECT_EQ(u.Gekuerzt, std::string(f.ht) != f.ht_danach || std::string(f.gt) != f.gt_danach);
    }
}

TEST(Ergebnisgrid, GekuerzteZelleZaehltBeimNaechstenUebernehmen) {
    RundeBauer b = zwei_paarungen();
    TTipprunde& r = b.runde();
    Grid g = ErgebnisUndTippGrid(r, 1, -1, {});
    g.at(1, SpalteHT).text = "3x";
    UebernehmeErgebnisseUndTipps(r, 1, -1, g, {});
    EXPECT_EQ(b.team_named("Aachen").Tore[1], -1);
    // The first pass cut "3x" to "3" and left the match unplayed. The second pass reads the
    // shortened cell and stores 3 as Aachen's goals and as Bochum's goals against.
    UebernehmeErgebnisseUndTipps(r, 1, -1, g, {});
    EXPECT_EQ(b.team_named("Aachen").Tore[1], 3);
    EXPECT_EQ(b.team_named("Bochum").GegenTore[1], 3);
}

TEST(Ergebnisgrid, GespeichertNurBeiAenderung) {
    RundeBauer b = zwei_paarungen();
    TTipprunde& r = b.runde();
    r.Gespeichert = true;
    Grid g = ErgebnisUndTippGrid(r, 1, -1, {});
    // Taking over an unchanged grid reports no change and leaves Gespeichert set.
    EXPECT_FALSE(UebernehmeErgebnisseUndTipps(r, 1, -1, g, {}).Geaendert);
    EXPECT_TRUE(r.Gespeichert);
    g.at(2, SpalteHT).text = "0";
    g.at(2, SpalteGT).text = "0";
    // Entering 0:0 for pairing 2 is a change, so Geaendert is true and Gespeichert is cleared.
    EXPECT_TRUE(UebernehmeErgebnisseUndTipps(r, 1, -1, g, {}).Geaendert);
    EXPECT_FALSE(r.Gespeichert);
    EXPECT_EQ(b.team_named("Dessau").Tore[1], 0);
}

TEST(Ergebnisgrid, TippsUebernehmen) {
    RundeBauer b = zwei_paarungen();
    TTipprunde& r = b.runde();
    r.Regeln.Joker = 2;
    r.Regeln.SpieltagTorePunkte() = 3;
    r.Regeln.Buchfuehrung() = 1;
    Grid g = ErgebnisUndTippGrid(r, 1, 0, {});
    g.at(1, SpalteHT).text = "2";
    g.at(1, SpalteGT).text = "0";
    // Joker field 2 marks the second tip. The goals and paid fields are taken because their rules
    // are on.
    UebernehmeErgebnisseUndTipps(r, 1, 0, g, felder("2", "300", true));
    const auto& tipps = b.tipper_named("Hans").Tipps[1];
    ASSERT_EQ(tipps.size(), 2u);
    EXPECT_EQ(tipps[0].Heim, 2);
    EXPECT_EQ(tipps[0].Gast, 0);
    EXPECT_EQ(tipps[0].Spieltagtore, 44);  // kept modulo 256
    EXPECT_EQ(tipps[0].Joker, 0);
    EXPECT_EQ(tipps[1].Spiel, 2);
    EXPECT_EQ(tipps[1].Heim, -1);  // an empty row is no tip
    EXPECT_EQ(tipps[1].Gast, -1);
    EXPECT_FALSE(tipps[1].gueltig());
    EXPECT_EQ(tipps[1].Joker, 2);
    // Matchday goals are stored on the first tip only.
    EXPECT_EQ(tipps[1].Spieltagtore, 0);
    EXPECT_EQ(b.tipper_named("Hans").Bezahlt[1], 1);
    // Only tipper 0, Hans, is written.
    EXPECT_EQ(b.tipper_named("Erna").Tipps[1].size(), 0u);
    EXPECT_FALSE(r.Gespeichert);
}

TEST(Ergebnisgrid, JokerfeldWirdGeprueft) {
    struct Fall {
        const char* feld;
        int joker_regel;
        int tipp_mit_joker;  // 0 none
    };
    // Two body rows: the header counts, so 3 is taken but marks no tip.
    const Fall faelle[] = {{"2", 2, 2}, {"1", 2, 1}, {"0", 2, 0}, {"3", 2, 0},
                           {"4", 2, 0}, {"x", 2, 0}, {"2", 0, 0}};
    // Jokers 1 and 2 mark that tip. 0, 3, 4, non-numbers, or a joker rule of 0 leave every tip
    // without a joker.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        RundeBauer b = zwei_paarungen();
        TTipprunde& r = b.runde();
        r.Regeln.Joker = f.joker_regel;
        Grid g = ErgebnisUndTippGrid(r, 1, 0, {});
        UebernehmeErgebnisseUndTipps(r, 1, 0, g, felder(f.feld));
        const auto& tipps = b.tipper_named("Hans").Tipps[1];
        for (std::size_t i = 0; i < tipps.size(); ++i)
            EXPECT_EQ(tipps[i].Joker,
                      static_cast<int>(i) + 1 == f.tipp_mit_joker ? f.tipp_mit_joker : 0);
    }
}

TEST(Ergebnisgrid, SpieltagtoreUndBezahltNurMitIhrenRegeln) {
    RundeBauer b = zwei_paarungen();
    TTipprunde& r = b.runde();
    b.tipper_named("Hans").Bezahlt[1] = 1;
    Grid g = ErgebnisUndTippGrid(r, 1, 0, {});
    UebernehmeErgebnisseUndTipps(r, 1, 0, g, felder("", "12", false));
    // Without SpieltagTorePunkte the goals field is ignored. Without Buchfuehrung an unticked paid
    // box leaves Bezahlt at 1.
    EXPECT_EQ(b.tipper_named("Hans").Tipps[1][0].Spieltagtore, 0);
    EXPECT_EQ(b.tipper_named("Hans").Bezahlt[1], 1);
    r.Regeln.SpieltagTorePunkte() = 1;
    UebernehmeErgebnisseUndTipps(r, 1, 0, g, felder("", "zwölf", false));
    // With the rule on, a non-numeric goals field stores 0.
    EXPECT_EQ(b.tipper_named("Hans").Tipps[1][0].Spieltagtore, 0);
}

TEST(Ergebnisgrid, Besonderheiten) {
    RundeBauer b = zwei_paarungen();
    b.tipps("Hans", 1, "2:1 0:3*", {.spieltagtore = 9});
    TTipprunde& r = b.runde();
    b.tipper_named("Hans").Bezahlt[1] = 1;

    // Results mode does not show the group.
    EXPECT_FALSE(BesonderheitenAnzeigen(r, 1, -1, ErgebnisUndTippGrid(r, 1, -1, {})).Gruppe);
    Besonderheiten a = BesonderheitenAnzeigen(r, 1, 0, ErgebnisUndTippGrid(r, 1, 0, {}));
    EXPECT_FALSE(a.Gruppe);  // no rule on
    EXPECT_EQ(a.JokerText, "");

    r.Regeln.Joker = -2;
    r.Regeln.SpieltagTorePunkte() = 2;
    r.Regeln.Buchfuehrung() = 1;
    a = BesonderheitenAnzeigen(r, 1, 0, ErgebnisUndTippGrid(r, 1, 0, {}));
    EXPECT_TRUE(a.Gruppe && a.Jokerspiel && a.Spieltagtore && a.Bezahlt);
    // A negative joker rule still shows the group. The joker text is the number of Hans's joker
    // tip, 2, and the goals text is his stored 9.
    EXPECT_EQ(a.JokerText, "2");
    EXPECT_EQ(a.SpieltagtoreText, "9");
    EXPECT_TRUE(a.BezahltHaken);

    // The automatic rule shows the sum of the tipped goals, whatever is stored.
    r.Regeln.AutoSpieltagTore() = 1;
    const Grid g = ErgebnisUndTippGrid(r, 1, 0, {});
    // The grid's 2:1 and 0:3 give 6, not the stored 9. Erna, with no tips, gets an empty text.
    EXPECT_EQ(BesonderheitenAnzeigen(r, 1, 0, g).SpieltagtoreText, "6");
    EXPECT_EQ(BesonderheitenAnzeigen(r, 1, 1, ErgebnisUndTippGrid(r, 1, 1, {})).SpieltagtoreText,
              "");
}

TEST(Ergebnisgrid, SpieltagtoreAusZellen) {
    Grid g = ErgebnisUndTippGrid(RundeBauer().runde(), 1, -1, {});
    g.add_row();
    g.at(1, SpalteHT).text = "2";
    g.at(1, SpalteGT).text = "x";
    g.at(2, SpalteHT).text = " 3";
    g.at(2, SpalteGT).text = "-1";
    g.at(2, SpalteHeimteam).text = "7";  // not a goal column
    // Only the HT and GT columns count. The expected 4 matches 2 from row 1 plus 3 and -1 from row
    // 2, with "x" adding nothing.
    EXPECT_EQ(SpieltagToreAusZellen(g), 4);
}

TEST(Ergebnisgrid, Cursorregeln) {
    struct Fall {
        Zelle von, nach;
        std::optional<Zelle> ziel;
    };
    const Fall faelle[] = {
        {{1, SpalteGT}, {1, SpalteHT}, Zelle{1, SpalteHT}},
        {{2, SpalteHT}, {2, SpalteGastteam}, Zelle{1, SpalteGT}},  // leftwards: row above
        {{1, SpalteHT}, {1, SpalteGastteam}, std::nullopt},        // row 1 stays
        {{2, SpalteHT}, {2, SpalteNr}, Zelle{2, SpalteHT}},
        {{2, SpalteGT}, {2, SpalteAnstoss}, Zelle{2, SpalteHT}},
        {{2, SpalteGT}, {0, SpalteGT}, Zelle{1, SpalteGT}},
        {{1, SpalteHT}, {3, SpalteGastteam}, Zelle{3, SpalteGastteam}},
    };
    // From row 1, moving left out of HT has no target, while from row 2 it wraps to GT of the row
    // above. Moves to Nr or Anstoss land on HT of the same row, and a move into the header lands
    // on row 1. A move to row 3 is taken as asked.
    for (const Fall& f : faelle) EXPECT_EQ(ErgebnisCursorZiel(f.von, f.nach, 3), f.ziel);

    // Focus with no cell goes to HT of row 1; a valid cell is kept.
    EXPECT_EQ(ErgebnisCursorBeimFokus({-1, -1}, 3), (Zelle{1, SpalteHT}));
    EXPECT_EQ(ErgebnisCursorBeimFokus({2, SpalteGT}, 3), (Zelle{2, SpalteGT}));
    // After a redraw, a row past the three rows given resets to HT of row 1.
    EXPECT_EQ(ErgebnisCursorNachNeuzeichnen({5, SpalteGastteam}, 3), (Zelle{1, SpalteHT}));
    EXPECT_EQ(ErgebnisCursorNachNeuzeichnen({2, SpalteGT}, 3), (Zelle{2, SpalteGT}));
    // Only the goal cells of body rows may be cleared.
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(ErgebnisZelleLeerbar({1, c}), c == SpalteHT || c == SpalteGT) << c;
    EXPECT_FALSE(ErgebnisZelleLeerbar({0, SpalteHT}));
}

TEST(Ergebnisgrid, JokerFuerAlle) {
    RundeBauer b;
    b.teams({"A", "B", "C", "D", "E", "F"})
        .spieltag(1, "A-B, C-D, E-F")
        .tipper("Hans")
        .tipper("Erna");
    b.tipps("Hans", 1, "1:0*");
    b.tipps("Erna", 1, "1:1 2:2 0:0 4:4");
    TTipprunde& r = b.runde();
    // "3a" is read as 3. Hans's list is padded with tips for matches 2 and 3, and his joker moves
    // from his first tip to the new empty tip for match 3.
    EXPECT_EQ(JokerFuerAlle(r, 1, "3a"), 3);
    const auto& hans = b.tipper_named("Hans").Tipps[1];
    ASSERT_EQ(hans.size(), 3u);
    EXPECT_EQ(hans[1].Spiel, 2);
    EXPECT_EQ(hans[2].Spiel, 3);
    EXPECT_FALSE(hans[2].gueltig());
    EXPECT_EQ(hans[0].Joker, 0);
    EXPECT_EQ(hans[2].Joker, 3);
    const auto& erna = b.tipper_named("Erna").Tipps[1];
    ASSERT_EQ(erna.size(), 4u);  // more tips than pairings stay
    EXPECT_EQ(erna[2].Joker, 3);
    EXPECT_FALSE(r.Gespeichert);

    // Text without a number clears every joker and returns 0.
    EXPECT_EQ(JokerFuerAlle(r, 1, "kein"), 0);
    for (const TTipp& t : erna) EXPECT_EQ(t.Joker, 0);

    RundeBauer leer;
    leer.teams({"A", "B", "C", "D"}).spieltag(2, "A-B, C-D").tipper("Otto");
    // A tipper without tips gets one tip per pairing, with the joker on tip 1.
    EXPECT_EQ(JokerFuerAlle(leer.runde(), 2, "1"), 1);
    const auto& otto = leer.tipper_named("Otto").Tipps[2];
    ASSERT_EQ(otto.size(), 2u);
    EXPECT_EQ(otto[0].Spiel, 1);
    EXPECT_EQ(otto[0].Joker, 1);
    EXPECT_EQ(otto[1].Spieltagtore, 0);
}

TEST(Ergebnisgrid, BezahltFuerAlleTage) {
    RundeBauer b = zwei_paarungen();
    b.spieltag(3, "Aachen-Celle");
    TTipprunde& r = b.runde();
    // Tipper index 1, Erna, is marked paid for matchdays 1 through 3, the last matchday set up in
    // this round. Matchday 4 stays unpaid, and Hans is left untouched.
    BezahltFuerAlleTage(r, 1, true);
    const TTipper& erna = b.tipper_named("Erna");
    EXPECT_EQ(erna.Bezahlt[1], 1);
    EXPECT_EQ(erna.Bezahlt[2], 1);
    EXPECT_EQ(erna.Bezahlt[3], 1);
    EXPECT_EQ(erna.Bezahlt[4], 0);
    EXPECT_EQ(b.tipper_named("Hans").Bezahlt[1], 0);
    EXPECT_FALSE(r.Gespeichert);
    // Passing false clears the marks again.
    BezahltFuerAlleTage(r, 1, false);
    EXPECT_EQ(erna.Bezahlt[2], 0);
}

}  // namespace
}  // namespace kw
