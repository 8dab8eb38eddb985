/*
 * Checks the statistics computed from a round's results and tips against counts worked out by
 * hand. It covers result distributions of teams and tippers, the rounding helpers, tip
 * distribution text, day-win text, the outsider mark, tip counters for one tipper and for all
 * tippers together, and the tip tables. Each test builds a small round with RundeBauer, sets its
 * range and scoring rules, and calls Auswerten where the statistic reads evaluated points. A
 * distribution keeps its entries from index 1 on, with Heim -1 marking an unused slot, and keeps a
 * total that counts every call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evaluation/refresh.h"
#include "evaluation/result_distribution.h"
#include "evaluation/shares.h"
#include "evaluation/statistics.h"
#include "evaluation/tip_tables.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

// Team A won 3:1 at home on matchday 1 and lost 2:0 at C on matchday 2. Here each entry holds the
// score as played, home goals first, plus the side A was on, so the two results fill entries 1 and
// 2 and entry 3 stays empty.
TEST(Statistik, TeamErgebnisseUndHeimAuswaerts) {
    RundeBauer b;
    b.teams({"A", "B", "C"}).spieltag(1, "A-B 3:1").spieltag(2, "C-A 2:0").spieltag(3, "B-C 1:1");
    b.bereich(1, 3);
    const TTipprunde& r = b.runde();
    Ergebnisverteilung v;
    VerteilungLeeren(v);
    TeamErgebnisse(r, v, b.team_named("A"), true);
    EXPECT_EQ(v.gesamt(), 2);
    EXPECT_EQ(v.Eintrag[1].Heim, 3);
    EXPECT_EQ(v.Eintrag[1].Gast, 1);
    EXPECT_EQ(v.Eintrag[1].Seite, AlsHeimteam);
    EXPECT_EQ(v.Eintrag[2].Heim, 2);
    EXPECT_EQ(v.Eintrag[2].Gast, 0);
    EXPECT_EQ(v.Eintrag[2].Seite, AlsGastteam);
    EXPECT_EQ(v.Eintrag[3].Heim, -1);

    // Counters that no match reached read -1, not 0. A has one home win and one away loss, and C's
    // only away match, B-C 1:1, is a draw.
    const HeimAuswaertsBilanz h = HeimAuswaerts(r, b.team_named("A"));
    EXPECT_EQ(h.HeimSiege, 1);
    EXPECT_EQ(h.AuswaertsNiederlagen, 1);
    for (int32_t c : {h.HeimRemis, h.HeimNiederlagen, h.AuswaertsSiege, h.AuswaertsRemis})
        EXPECT_EQ(c, -1);
    EXPECT_EQ(HeimAuswaerts(r, b.team_named("C")).AuswaertsRemis, 1);
}

TEST(Statistik, AlleTeamsZaehlenJedesSpielZweimal) {
    RundeBauer b;
    b.teams({"A", "B", "C", "D"}).spieltag(1, "A-B 1:0, C-D 1:0").spieltag(2, "B-A 0:0");
    b.bereich(1, 2);
    Ergebnisverteilung v;
    VerteilungLeeren(v);
    // Every team adds each of its matches, so a match enters twice. The 1:0 of A-B and of C-D land
    // in one entry with 4, and B-A 0:0 makes 2. Halbiert turns these back into match counts, and
    // Promille(4, 6) is 666.7 rounded to 667.
    for (const auto& t : b->Teams) TeamErgebnisse(b.runde(), v, *t, false);
    EXPECT_EQ(v.gesamt(), 6);
    EXPECT_EQ(v.Eintrag[1].Anzahl, 4);  // 1:0 from both sides, twice
    EXPECT_EQ(Halbiert(v.Eintrag[1].Anzahl), 2);
    EXPECT_EQ(Halbiert(v.Eintrag[2].Anzahl), 1);
    EXPECT_EQ(Promille(v.Eintrag[1].Anzahl, v.gesamt()), 667);
}

TEST(Statistik, SeiteNullPasstZuJederSeite) {
    Ergebnisverteilung v;
    VerteilungLeeren(v);
    VerteilungZaehlen(v, 2, 1, AlsHeimteam);
    // A side-less count joins the first entry with the same score whatever its side. The away
    // count differs from the stored home side and opens entry 2, and the total counts all three
    // calls.
    VerteilungZaehlen(v, 2, 1, OhneSeite);
    VerteilungZaehlen(v, 2, 1, AlsGastteam);
    EXPECT_EQ(v.Eintrag[1].Anzahl, 2);
    EXPECT_EQ(v.Eintrag[2].Anzahl, 1);
    EXPECT_EQ(v.Eintrag[2].Seite, AlsGastteam);
    EXPECT_EQ(v.gesamt(), 3);
}

// The list has 50 slots, indices 1 to 50. Results 0:0 to 49:0 fill them, 50:0 finds no slot and
// goes into the total only, and the later 7:0 raises its existing entry, so 51 are listed out of a
// total of 53.
TEST(Statistik, EinundfuenfzigErgebnisse) {
    Ergebnisverteilung v;
    VerteilungLeeren(v);
    for (int i = 0; i < 51; ++i) VerteilungZaehlen(v, i, 0, OhneSeite);
    VerteilungZaehlen(v, 50, 0, OhneSeite);  // the 51st again: still only in the total
    VerteilungZaehlen(v, 7, 0, OhneSeite);
    EXPECT_EQ(v.gesamt(), 53);
    int32_t gelistet = 0, promille = 0;
    for (int i = 1; i <= 50; ++i) {
        EXPECT_NE(v.Eintrag[static_cast<std::size_t>(i)].Heim, 50);
        gelistet += v.Eintrag[static_cast<std::size_t>(i)].Anzahl;
        promille += Promille(v.Eintrag[static_cast<std::size_t>(i)].Anzahl, v.gesamt());
    }
    EXPECT_EQ(gelistet, 51);
    // The per-mille shares of the listed entries stay under 1000 because the two unlisted counts
    // are still in the total.
    EXPECT_LT(promille, 1000);
}

// An exchange sort: ties do not keep their order.
TEST(Statistik, VerteilungSortieren) {
    Ergebnisverteilung v;
    VerteilungLeeren(v);
    VerteilungZaehlen(v, 1, 0, OhneSeite);
    VerteilungZaehlen(v, 2, 0, OhneSeite);
    VerteilungZaehlen(v, 3, 0, OhneSeite);
    VerteilungZaehlen(v, 3, 0, OhneSeite);
    // Sorting is by count, highest first, so 3:0 with two counts leads. 2:0 and 1:0 tie at one
    // each, and the expected order is the one the exchange leaves them in. The empty slot stays
    // behind the last entry and the total is untouched.
    VerteilungSortieren(v);
    EXPECT_EQ(v.Eintrag[1].Heim, 3);
    EXPECT_EQ(v.Eintrag[2].Heim, 2);
    EXPECT_EQ(v.Eintrag[3].Heim, 1);
    EXPECT_EQ(v.Eintrag[4].Heim, -1);
    EXPECT_EQ(v.gesamt(), 4);
}

// GerundeterQuotient rounds halves to the even neighbour for both signs: 5/2 and -5/2 give 2 and
// -2, 7/2 and -7/2 give 4 and -4, and 5/-2 gives -2. Other quotients go to the nearest integer, so
// 2/3 gives 1 and 1/3 gives 0.
TEST(Statistik, Rundung) {
    struct {
        int64_t z, n, q;
    } const faelle[] = {{5, 2, 2}, {7, 2, 4}, {-5, 2, -2}, {-7, 2, -4},
                        {2, 3, 1}, {1, 3, 0}, {-2, 3, -1}, {5, -2, -2}};
    for (const auto& f : faelle) EXPECT_EQ(GerundeterQuotient(f.z, f.n), f.q) << f.z << "/" << f.n;
    // Promille is the share in thousandths, so 3/8 gives 375, and a zero total gives 0 instead of
    // dividing. Halbiert rounds halves to even like the quotient, 5 to 2 and 7 to 4.
    EXPECT_EQ(Promille(3, 8), 375);
    EXPECT_EQ(Promille(1, 0), 0);
    EXPECT_EQ(Halbiert(5), 2);
    EXPECT_EQ(Halbiert(7), 4);
}

// Each string holds one tipper's tips for the two matches of matchday 1. A '-' stands for no tip,
// and a single tip leaves match 2 open; the tipper Leer has no tips at all.
TEST(Statistik, TippVerteilung) {
    RundeBauer b;
    b.teams({"A", "B", "C", "D"}).spieltag(1, "A-B, C-D");
    const char* tipps[] = {"2:1 0:0", "1:0 1:1", "3:0 -",   "1:0",
                           "4:2 2:3", "0:0 1:0", "1:1 1:0", "- 0:0"};
    int i = 0;
    for (const char* t : tipps) {
        const std::string name = "T" + std::to_string(++i);
        b.tipper(name).tipps(name, 1, t);
    }
    b.tipper("Leer");
    // The text counts home wins, draws and away wins among the given tips. Match 1 has five home
    // tips (2:1, 1:0, 3:0, 1:0, 4:2) and two draws; match 2 has 1:0 twice, three draws and 2:3. A
    // match that does not exist and a matchday without tips give an empty text.
    EXPECT_EQ(TippVerteilung(b.runde(), 1, 1), "5/2/0");
    EXPECT_EQ(TippVerteilung(b.runde(), 1, 2), "2/3/1");
    EXPECT_EQ(TippVerteilung(b.runde(), 1, 3), "");
    EXPECT_EQ(TippVerteilung(b.runde(), 2, 1), "");
}

// Matchdays 1 to 12 have results and 13 and 14 do not. A day counts as a win only with place 1 and
// points above zero, on a matchday up to the last one with results.
TEST(Statistik, Tagessiege) {
    struct {
        std::vector<int> siege;
        const char* text;
    } const faelle[] = {
        {{3, 7}, "3. und 7."}, {{3}, "3."}, {{3, 7, 12}, "3., 7. und 12."}, {{}, ""}};
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B"}).tipper("X");
        for (int d = 1; d <= 14; ++d) b.spieltag(d, d <= 12 ? "A-B 1:0" : "A-B");
        TTipper& x = b.tipper_named("X");
        for (int d : f.siege) {
            x.TagesPlatz[d] = 1;
            x.Punkte[d] = 4;
        }
        x.TagesPlatz[5] = 1;   // won with 0 points: no win
        x.TagesPlatz[13] = 1;  // after the last result
        x.Punkte[13] = 4;
        // Wins are written as ordinals joined by commas, with 'und' before the last; no wins give
        // an empty text.
        EXPECT_EQ(Tagessiege(b.runde(), x), f.text);
    }
}

// Result 2:1; the tip of X on match 1 is 3:1; the others tipped as given.
TEST(Statistik, Aussenseitermarke) {
    // Only the other tippers vary. The cases show category 0 comparing tendencies, 1 goal
    // differences and 2 exact tips. The mark is set when the tippers sharing X's tip at that
    // level, X included, are no more than the allowed number. Thus 1:0 shares the home win of 3:1,
    // 4:2 shares its difference of 2, and 3:1 shares the tip itself.
    struct {
        int kategorie, anzahl;
        std::vector<const char*> andere;
        bool markiert;
    } const faelle[] = {
        {0, 1, {"0:1", "1:1"}, true}, {0, 1, {"1:0", "1:1"}, false},  // same tendency
        {0, 2, {"1:0", "1:1"}, true}, {1, 1, {"1:0", "4:2"}, false},  // same difference 4:2
        {1, 1, {"1:0", "3:0"}, true}, {2, 1, {"1:0", "3:0"}, true},
        {2, 1, {"3:1"}, false},       {0, 0, {}, false},  // rule off
    };
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B"}).spieltag(1, "A-B 2:1").tipper("X").tipps("X", 1, "3:1").bereich(1, 1);
        int i = 0;
        for (const char* t : f.andere) {
            const std::string name = "T" + std::to_string(++i);
            b.tipper(name).tipps(name, 1, t);
        }
        b->Regeln.AussenseiterKategorie() = f.kategorie;
        b->Regeln.AussenseiterAnzahl() = f.anzahl;
        EXPECT_EQ(AussenseiterMarke(b.runde(), b.tipper_named("X"), 1, 1), f.markiert)
            << f.kategorie << " " << f.anzahl;
    }
}

// Results 2:1, 1:1, 0:2; joker doubles; 1 point for the right total goals.
TEST(Statistik, TippZaehler) {
    // Matchday 3 has one played match, A-C 1:0, and B-D without a result. X's '-' leaves the third
    // match of matchday 2 untipped, and Y tips nothing on matchday 3.
    RundeBauer b;
    b.teams({"A", "B", "C", "D", "E", "F"});
    b.spieltag(1, "A-B 2:1, C-D 1:1, E-F 0:2").spieltag(2, "B-A 1:0, D-C 0:0, F-E 3:3");
    b.spieltag(3, "A-C 1:0, B-D").tipper("X").tipper("Y").bereich(1, 3);
    b.tipps("X", 1, "2:1* 2:2 3:0").tipps("X", 2, "0:1 0:0 - ").tipps("X", 3, "5:0 1:1");
    b.tipps("Y", 1, "1:0 1:1 0:2").tipps("Y", 2, "1:0 0:0 3:3");
    TTipprunde& r = b.runde();
    r.Regeln.TippExaktPunkte = {4, 4, 4};
    r.Regeln.TippDifferenzPunkte = {3, 3, 3};
    r.Regeln.TippTendenzPunkte = {2, 2, 2};
    r.Regeln.Joker = -2;
    r.Regeln.PartieTorePunkte() = 1;
    Auswerten(r);
    // X: 8 (exact, joker), 3 (difference), 0 (3:0 on 0:2) = 11; then 1 (the
    // goals of 0:1 on 1:0), 4 (exact) = 5; then 2 (tendency) and an unplayed match.
    const TippZaehlerWerte w = TippZaehler(r, b.tipper_named("X"));
    // The index is the hit level: 1 tendency, 2 difference, 3 exact. Punkte holds the points each
    // level earned: the exact tips give 8 and 4, the difference tip 3 and the tendency tip 2.
    EXPECT_EQ(w.Tipps[1], 1);
    EXPECT_EQ(w.Tipps[2], 1);
    EXPECT_EQ(w.Tipps[3], 2);
    EXPECT_EQ(w.Punkte[1], 2);
    EXPECT_EQ(w.Punkte[2], 3);
    EXPECT_EQ(w.Punkte[3], 12);
    EXPECT_EQ(w.JokerTreffer, 1);
    EXPECT_EQ(w.JokerMenge, 2);
    // Of X's seven tips, four reach a hit level, leaving three. The point that 0:1 earns for its
    // goals is counted by Toretipp instead.
    EXPECT_EQ(w.Nuller, 7 - 4);
    EXPECT_EQ(w.Toretipp, 1);
    EXPECT_EQ(ToretippAnzahl(w, 1), 1);
    // Tip sides count 2:1, 3:0 and 5:0 as home, 2:2, 0:0 and 1:1 as draws, and 0:1 as away.
    EXPECT_EQ(w.HeimsiegTipps, 3);
    EXPECT_EQ(w.RemisTipps, 3);
    EXPECT_EQ(w.AuswaertssiegTipps, 1);
    // All three matchdays count, and the third, with only one played match, is the worst.
    EXPECT_EQ(w.ZaehlendeSpieltage, 3);
    EXPECT_EQ(w.Bester.Punkte, 11);
    EXPECT_EQ(w.Bester.Spieltage, std::vector<int>{1});
    EXPECT_EQ(w.Schlechtester.Punkte, 2);
    EXPECT_EQ(w.Schlechtester.Spieltage, std::vector<int>{3});
    EXPECT_EQ(w.Gesamtpunkte, 18);

    // Y: 3 + 4 + 4 = 11 at 1, 4 + 4 + 4 = 12 at 2, no tips at 3.
    const TippZaehlerWerte y = TippZaehler(r, b.tipper_named("Y"));
    // A matchday without any tip does not count, so Y's worst day is matchday 1.
    EXPECT_EQ(y.AuswaertssiegTipps, 1);
    EXPECT_EQ(y.ZaehlendeSpieltage, 2);
    EXPECT_EQ(y.Schlechtester.Punkte, 11);
    EXPECT_EQ(y.Schlechtester.Spieltage, std::vector<int>{1});

    // The community sums the counters of all tippers, with matchdays counted once per tipper. Best
    // and worst are single tipper-days: 12 for Y and 2 for X.
    const TippZaehlerWerte alle = TippZaehlerGemeinschaft(r);
    EXPECT_EQ(alle.Tipps[3], 2 + 5);
    EXPECT_EQ(alle.HeimsiegTipps, 3 + 2);
    EXPECT_EQ(alle.ZaehlendeSpieltage, 5);
    EXPECT_EQ(alle.Gesamtpunkte, 18 + 23);
    EXPECT_EQ(alle.Bester.Punkte, 12);
    EXPECT_EQ(alle.Bester.Spieltage, std::vector<int>{2});
    EXPECT_EQ(alle.Schlechtester.Punkte, 2);
    EXPECT_EQ(alle.Schlechtester.Spieltage, std::vector<int>{3});
}

TEST(Statistik, TipperOhneTipps) {
    RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B 1:0").tipper("X").bereich(1, 1);
    Auswerten(b.runde());
    const TippZaehlerWerte w = TippZaehler(b.runde(), b.tipper_named("X"));
    // For one tipper, counters that no tip reached read -1 and the list of best days stays empty,
    // whereas the sum over all tippers starts at 0.
    EXPECT_EQ(w.HeimsiegTipps, -1);
    EXPECT_EQ(w.ZaehlendeSpieltage, 0);
    EXPECT_TRUE(w.Bester.Spieltage.empty());
    const TippZaehlerWerte alle = TippZaehlerGemeinschaft(b.runde());
    EXPECT_EQ(alle.HeimsiegTipps, 0);
}

TEST(Statistik, TipperErgebnisse) {
    RundeBauer b;
    b.teams({"A", "B", "C", "D"}).spieltag(1, "A-B, C-D").spieltag(2, "B-A").tipper("X");
    b.tipps("X", 1, "2:1 -").tipps("X", 2, "2:1").bereich(1, 2);
    Ergebnisverteilung v;
    VerteilungLeeren(v);
    TipperErgebnisse(b.runde(), v, b.tipper_named("X"));
    // Tips are counted, not results, so neither matchday needs a result. The '-' is skipped, and
    // the two 2:1 tips share entry 1.
    EXPECT_EQ(v.gesamt(), 2);
    EXPECT_EQ(v.Eintrag[1].Anzahl, 2);
}

// X tips 2:0 on A-B and 0:3 on C-A; Y tips 1:1 and 1:0. Results 2:0 and 1:2.
TEST(Statistik, Tipptabellen) {
    RundeBauer b;
    b.teams({"A", "B", "C"}).spieltag(1, "A-B 2:0").spieltag(2, "C-A 1:2").tipper("X").tipper("Y");
    b.tipps("X", 1, "2:0").tipps("X", 2, "0:3").tipps("Y", 1, "1:1").tipps("Y", 2, "1:0");
    b.bereich(1, 2);
    TTipprunde& r = b.runde();
    r.Regeln.TippExaktPunkte = {4, 4, 4};
    r.Regeln.TippTendenzPunkte = {2, 2, 2};
    Auswerten(r);

    // From X's tips alone, A wins 2:0 and 0:3 for 6 points and 5:0 goals. Its tip points are 4 for
    // the exact 2:0 and 2 for the tendency of 0:3 on 1:2, and each match's tip points go to both
    // of its teams.
    const TipptabellenReihenfolge x = Tipptabellen(r, &b.tipper_named("X"));
    const TTeam& a = b.team_named("A");
    const TTeam& bb = b.team_named("B");
    const TTeam& c = b.team_named("C");
    EXPECT_EQ(a.Tipptabelle[TT_Spiele], 2);
    EXPECT_EQ(a.Tipptabelle[TT_Punkte], 6);
    EXPECT_EQ(a.Tipptabelle[TT_Tore], 5);
    EXPECT_EQ(a.Tipptabelle[TT_GegenTore], 0);
    EXPECT_EQ(a.Tipptabelle[TT_Tipppunkte], 4 + 2);
    EXPECT_EQ(bb.Tipptabelle[TT_Punkte], 0);  // the away team of a 2:0 tip loses
    EXPECT_EQ(bb.Tipptabelle[TT_Tore], 0);
    EXPECT_EQ(bb.Tipptabelle[TT_GegenTore], 2);
    EXPECT_EQ(x.Ligatabelle[0], &a);
    EXPECT_EQ(a.Tipptabelle[TT_Platz], 1);
    EXPECT_EQ(bb.Tipptabelle[TT_Platz], 2);  // 0:2 is better than C's 0:3
    EXPECT_EQ(c.Tipptabelle[TT_Platz], 3);
    // The supplier ranking orders by tip points: A with 6, B with 4 from the exact A-B tip, and C
    // with 2.
    EXPECT_EQ(x.Punktelieferanten[0], &a);
    EXPECT_EQ(bb.Tipptabelle[TT_LieferantPlatz], 2);  // 4 points from one match
    EXPECT_EQ(c.Tipptabelle[TT_LieferantPlatz], 3);

    Tipptabellen(r, nullptr);  // both tippers summed; counters start again
    // Every tip with a result counts as a match, even at 0 points, so A gets four. Y's 1:1 gives A
    // a draw point and a goal, and Y's 1:0 gives C a win.
    EXPECT_EQ(a.Tipptabelle[TT_Spiele], 4);
    EXPECT_EQ(a.Tipptabelle[TT_Punkte], 6 + 1);
    EXPECT_EQ(a.Tipptabelle[TT_Tore], 5 + 1);
    EXPECT_EQ(c.Tipptabelle[TT_Punkte], 3);
    EXPECT_EQ(a.Tipptabelle[TT_Tipppunkte], 6);
    EXPECT_EQ(c.Tipptabelle[TT_Tipppunkte], 2);
    EXPECT_EQ(bb.Tipptabelle[TT_Tipppunkte], 4);  // Y's 1:1 on 2:0 brings nothing
    EXPECT_EQ(bb.Tipptabelle[TT_LieferantPlatz], 2);
}

}  // namespace
}  // namespace kw
