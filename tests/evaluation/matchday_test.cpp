// The matchday loop of the tip scoring: validity codes, the special rules that
// act on a tipper's or the whole matchday, and what is left of matchdays
// outside the range.
#include <gtest/gtest.h>

#include "evaluation/scoring.h"
#include "evaluation/spezialregeln.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;
using test::TippOptionen;

void punkte_4_3_2(TTipprunde& r) {
    r.Regeln.TippExaktPunkte = {4, 4, 4};
    r.Regeln.TippDifferenzPunkte = {3, 3, 3};
    r.Regeln.TippTendenzPunkte = {2, 2, 2};
}

TEST(Matchday, GueltigkeitscodeVerteiltPunkte) {
    struct {
        int code, tag, gesamt;
    } const faelle[] = {{0, 4, 4}, {-1, 0, 4}, {-2, 4, 0}, {-3, 0, 0}};
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B"}).spieltag(1, "A-B 2:1").tipper("Hans").tipps("Hans", 1, "2:1");
        b.gueltigkeit(1, 1, f.code).bereich(1, 1);
        punkte_4_3_2(b.runde());
        TipperAuswertung(b.runde(), 1, 1);
        const TTipper& t = b.tipper_named("Hans");
        EXPECT_EQ(t.Punkte[1], f.tag) << "Code " << f.code;
        EXPECT_EQ(t.Punkte[0], f.gesamt) << "Code " << f.code;
        EXPECT_EQ(t.Tipps[1][0].Punkte, 4) << "Code " << f.code;  // the tip still shows them
        EXPECT_EQ(t.Exakt[1], 1);
    }
}

// Four tippers; the first three tip (and score by manipulations counted before
// the special points), the fourth sends nothing.
struct VergessenFall {
    int vergessen, abzug;
    int p1, p2, p3;
    int erwartet;  // points of the tipper without tips
    int tagesminimum;
};

TEST(Matchday, VergesseneTipps) {
    const VergessenFall faelle[] = {
        {1, 2, 7, 5, 9, 3, 3},
        {1, 2, 1, 1, 1, 0, 0},
        {1, 0, 7, 5, 9, 5, 5},
        {0, 2, 7, 5, 9, 0, 0},  // rule off: no points, and the minimum drops to 0
    };
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B"}).spieltag(1, "A-B 2:1").bereich(1, 1);
        for (const char* n : {"T1", "T2", "T3", "Ohne"}) b.tipper(n);
        for (const char* n : {"T1", "T2", "T3"}) b.tipps(n, 1, "0:3");
        TTipprunde& r = b.runde();
        r.Regeln.Vergessen() = f.vergessen;
        r.Regeln.VergessenAbzug() = f.abzug;
        r.Regeln.ManipulationVorher() = 1;
        b.tipper_named("T1").ManipulationPunkte[1] = f.p1;
        b.tipper_named("T2").ManipulationPunkte[1] = f.p2;
        b.tipper_named("T3").ManipulationPunkte[1] = f.p3;
        TipperAuswertung(r, 1, 1);
        const TTipper& ohne = b.tipper_named("Ohne");
        EXPECT_EQ(ohne.Punkte[1], f.erwartet);
        EXPECT_EQ(ohne.Punkte[0], f.erwartet);
        EXPECT_EQ(r.Tagesminimum[1], f.tagesminimum);
        EXPECT_EQ(b.tipper_named("T2").Punkte[1], f.p2);
    }
}

TEST(Matchday, NiemandPunktetHoechstpunkteMinusEins) {
    RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B 2:1").tipper("Hans").tipps("Hans", 1, "0:2").bereich(1, 1);
    punkte_4_3_2(b.runde());
    TipperAuswertung(b.runde(), 1, 1);
    EXPECT_EQ(b->Tageshoechstpunkte[1], -1);
}

// Results 2:1, 1:0, 0:0 with 3 points for exact and difference tips: 9 points
// from three exact tips, or from two exact tips and a difference.
TEST(Matchday, TagessiegerMitMehrExaktenTipps) {
    struct {
        const char* tipps_x;
        const char* tipps_y;
        int x, y;
    } const faelle[] = {
        {"2:1 1:0 0:0", "2:1 1:0 1:1", 14, 9},  // 3 exact against 2 exact
        {"2:1 1:0 1:1", "2:1 1:0 1:1", 14, 14},
        {"2:1 1:0 0:0", "0:1 0:1 0:1", 14, 0},
    };
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B", "C", "D", "E", "F"})
            .spieltag(1, "A-B 2:1, C-D 1:0, E-F 0:0")
            .tipper("X")
            .tipper("Y")
            .tipps("X", 1, f.tipps_x)
            .tipps("Y", 1, f.tipps_y)
            .bereich(1, 1);
        TTipprunde& r = b.runde();
        r.Regeln.TippExaktPunkte = {3, 3, 3};
        r.Regeln.TippDifferenzPunkte = {3, 3, 3};
        r.Regeln.TippTendenzPunkte = {1, 1, 1};
        r.Regeln.TagessiegPunkte() = 5;
        TipperAuswertung(r, 1, 1);
        EXPECT_EQ(b.tipper_named("X").Punkte[1], f.x) << f.tipps_y;
        EXPECT_EQ(b.tipper_named("Y").Punkte[1], f.y) << f.tipps_y;
        EXPECT_EQ(b.tipper_named("X").Punkte[0], f.x) << f.tipps_y;
    }
}

TEST(Matchday, TagessiegerNurAmKomplettenSpieltag) {
    struct {
        int vollstaendig;
        bool komplett;
        int punkte;
    } const faelle[] = {{0, false, 9}, {1, false, 4}, {1, true, 9}};
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B", "C", "D"})
            .spieltag(1, "A-B 2:1, C-D")
            .tipper("X")
            .tipps("X", 1, "2:1 1:1");
        if (f.komplett) b.ergebnis(1, 2, 0, 0);
        b.bereich(1, 1);
        punkte_4_3_2(b.runde());
        b->Regeln.TagessiegPunkte() = 5;
        b->Regeln.TagessiegVollstaendig() = f.vollstaendig;
        TipperAuswertung(b.runde(), 1, 1);
        // with the second match played 0:0 the tip 1:1 adds 3
        EXPECT_EQ(b.tipper_named("X").Punkte[1], f.punkte + (f.komplett ? 3 : 0));
    }
}

// On a matchday after the last result everybody scores 0 and would share the
// best score: no matchday winner there.
TEST(Matchday, KeinTagessiegerOhneErgebnisse) {
    RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B 1:0").spieltag(2, "B-A").tipper("X").bereich(1, 2);
    b.tipps("X", 2, "1:0");
    b->Regeln.TagessiegPunkte() = 5;
    TipperAuswertung(b.runde(), 1, 2);
    EXPECT_EQ(b.tipper_named("X").Punkte[1], 5);  // all share 0 on a played matchday
    EXPECT_EQ(b.tipper_named("X").Punkte[2], 0);
}

TEST(Matchday, Rekordhalter) {
    struct {
        int modus, minimum;
        int p1, p2, p3;  // matchday scores with the record points
    } const faelle[] = {
        {1, 10, 13, 12, 14},  // exceeded: 12 beats the start, 12 again does not, 13 does
        {0, 10, 13, 13, 14},  // equalled is enough
        {0, 15, 12, 12, 13},  // below the minimum
    };
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B"}).spieltag(1, "A-B 1:0").spieltag(2, "B-A 1:0").spieltag(3, "A-B 0:0");
        b.tipper("X").tipper("Y").bereich(1, 3);
        TTipprunde& r = b.runde();
        r.Regeln.RekordPunkte() = 1;
        r.Regeln.RekordModus() = f.modus;
        r.Regeln.RekordMinimum() = f.minimum;
        r.Regeln.ManipulationVorher() = 1;
        TTipper& x = b.tipper_named("X");
        x.ManipulationPunkte[1] = 12;
        x.ManipulationPunkte[2] = 12;
        x.ManipulationPunkte[3] = 13;
        TipperAuswertung(r, 1, 3);
        EXPECT_EQ(x.Punkte[1], f.p1);
        EXPECT_EQ(x.Punkte[2], f.p2);
        EXPECT_EQ(x.Punkte[3], f.p3);
        EXPECT_EQ(x.Punkte[0], f.p1 + f.p2 + f.p3);
        EXPECT_EQ(b.tipper_named("Y").Punkte[0], 0);
    }
}

// Results 2:1 and 0:0; outsider rule: at most 1 tipper, exact tips, 3 points.
TEST(Matchday, Aussenseitertipp) {
    struct {
        const char* c_tipps;  // a third tipper, or nullptr
        int a, b;
    } const faelle[] = {
        // Match 1: only A has the tendency, exact: +3. Match 2: A and B: nothing.
        {nullptr, 4 + 3 + 3, 4},
        // C has the tendency of match 1 too (with a short list it takes no part
        // itself, but it is counted).
        {"2:0", 4 + 3, 4},
        {"0:2 5:5", 4 + 3 + 3, 4},
    };
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B", "C", "D"}).spieltag(1, "A-B 2:1, C-D 0:0").bereich(1, 1);
        b.tipper("A").tipper("B").tipps("A", 1, "2:1 1:1").tipps("B", 1, "0:1 0:0");
        if (f.c_tipps) b.tipper("C").tipps("C", 1, f.c_tipps);
        TTipprunde& r = b.runde();
        punkte_4_3_2(r);
        r.Regeln.AussenseiterPunkte() = 3;
        r.Regeln.AussenseiterAnzahl() = 1;
        r.Regeln.AussenseiterKategorie() = 2;
        TipperAuswertung(r, 1, 1);
        EXPECT_EQ(b.tipper_named("A").Punkte[1], f.a);
        EXPECT_EQ(b.tipper_named("A").Punkte[0], f.a);
        EXPECT_EQ(b.tipper_named("B").Punkte[1], f.b);
    }
}

TEST(Matchday, VieleRichtigeTipps) {
    struct {
        int kategorie, treffer;
        const char* tipps;
        int punkte;
    } const faelle[] = {
        {0, 1, "2:1 1:1", 8 + 2},  // 2 exact > 1
        {0, 1, "2:1 2:2", 7},      // 1 exact
        {1, 1, "2:1 2:2", 7 + 2},  // exact + difference
        {2, 2, "3:0 2:2 1:0", 2 + 3 + 2 + 2},
        {2, 3, "3:0 2:2 1:0", 2 + 3 + 2},
        {5, 0, "2:1 1:1 1:0", 4 + 4 + 2},  // unknown category counts nothing
    };
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B", "C", "D", "E", "F"})
            .spieltag(1, "A-B 2:1, C-D 1:1, E-F 2:0")
            .tipper("X")
            .tipps("X", 1, f.tipps)
            .bereich(1, 1);
        punkte_4_3_2(b.runde());
        b->Regeln.VielePunkte() = 2;
        b->Regeln.VieleKategorie() = f.kategorie;
        b->Regeln.VieleTreffer() = f.treffer;
        TipperAuswertung(b.runde(), 1, 1);
        EXPECT_EQ(b.tipper_named("X").Punkte[1], f.punkte) << f.tipps;
    }
}

// The matchday-goals tip scores only once every match of the matchday has its
// result, compared with the goals of all of them.
TEST(Matchday, SpieltagsToreNurAmKomplettenSpieltag) {
    struct {
        int erstes_h, erstes_g, zweites_h, zweites_g;  // -1: unplayed
        int tipp;
        bool punkte;
    } const faelle[] = {
        {-1, -1, -1, -1, 0, false},  // 0 is also the value of "no tip"
        {2, 1, -1, -1, 3, false},    // the running sum
        {2, 1, 1, 1, 5, true},      {2, 1, 1, 1, 4, false}, {0, 0, 0, 0, 0, true},
    };
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B", "C", "D"}).spieltag(1, "A-B, C-D").tipper("X").bereich(1, 1);
        b.tipps("X", 1, "0:5 0:5", TippOptionen{f.tipp});
        if (f.erstes_h >= 0) b.ergebnis(1, 1, f.erstes_h, f.erstes_g);
        if (f.zweites_h >= 0) b.ergebnis(1, 2, f.zweites_h, f.zweites_g);
        b->Regeln.SpieltagTorePunkte() = 5;
        TipperAuswertung(b.runde(), 1, 1);
        EXPECT_EQ(b.tipper_named("X").Punkte[1], f.punkte ? 5 : 0) << "Tipp " << f.tipp;
    }
}

TEST(Matchday, ZusatzpunkteOhneJoker) {
    struct {
        int kategorie;
        const char* tipp;
        int punkte;
    } const faelle[] = {
        {0, "2:1*", 8 + 2},  // joker doubles 4, the extra 2 come after
        {0, "3:2*", 6},     {1, "3:2*", 6 + 2}, {2, "3:0", 2 + 2}, {2, "0:3", 0},
    };
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B"}).spieltag(1, "A-B 2:1").tipper("X").tipps("X", 1, f.tipp).bereich(1, 1);
        punkte_4_3_2(b.runde());
        b->Regeln.Joker = -2;
        b->Regeln.OhneJokerPunkte() = 2;
        b->Regeln.OhneJokerKategorie() = f.kategorie;
        TipperAuswertung(b.runde(), 1, 1);
        const TTipper& x = b.tipper_named("X");
        EXPECT_EQ(x.Punkte[1], f.punkte) << f.tipp;
        EXPECT_EQ(x.Tipps[1][0].Punkte, f.punkte) << f.tipp;
    }
}

// A manipulation before the special points can make a tipper matchday winner.
TEST(Matchday, ManipulationVorOderNachSpezialpunkten) {
    struct {
        int vorher;
        int a, b;
    } const faelle[] = {{0, 4 + 5, 2 + 3}, {1, 4, 2 + 3 + 5}};
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B"}).spieltag(1, "A-B 2:1").tipper("A").tipper("B").bereich(1, 1);
        b.tipps("A", 1, "2:1").tipps("B", 1, "3:0");
        punkte_4_3_2(b.runde());
        b->Regeln.TagessiegPunkte() = 5;
        b->Regeln.ManipulationVorher() = f.vorher;
        b.tipper_named("B").ManipulationPunkte[1] = 3;
        TipperAuswertung(b.runde(), 1, 1);
        EXPECT_EQ(b.tipper_named("A").Punkte[0], f.a);
        EXPECT_EQ(b.tipper_named("B").Punkte[0], f.b);
    }
}

// A tip whose match number lies outside the matchday's list scores as a match
// without a result and touches no per-match counter.
TEST(Matchday, TippMitSpielAusserhalbDerListe) {
    for (int spiel : {0, -7, 3, 150, 151, 100000}) {
        RundeBauer b;
        b.teams({"A", "B", "C", "D"}).spieltag(1, "A-B 2:1, C-D 1:1").tipper("X").bereich(1, 1);
        b.tipps("X", 1, "2:1 1:1");
        TTipprunde& r = b.runde();
        punkte_4_3_2(r);
        r.Regeln.AussenseiterPunkte() = 3;
        r.Regeln.AussenseiterAnzahl() = 5;
        r.Regeln.HeimTorePunkte() = 1;
        TTipper& x = b.tipper_named("X");
        x.Tipps[1][0].Spiel = spiel;
        TipperAuswertung(r, 1, 1);
        EXPECT_EQ(x.Tipps[1][0].Punkte, 0) << spiel;
        EXPECT_EQ(x.Tipps[1][0].Wertung, 0) << spiel;
        EXPECT_EQ(x.AnzahlTipps, 2) << spiel;  // still a valid tip
        // the second tip: exact 4 + outsider 3
        EXPECT_EQ(x.Punkte[1], 7) << spiel;
        int gezaehlt = 0;
        for (int m = 0; m < kPositionen; ++m)
            gezaehlt += r.AussenseiterZaehler[static_cast<std::size_t>(m)];
        EXPECT_EQ(gezaehlt, 1) << spiel;
    }
}

TEST(Matchday, TippsUeberDieSpielzahlHinausZaehlenNicht) {
    RundeBauer b;
    b.teams({"A", "B"})
        .spieltag(1, "A-B 2:1")
        .tipper("X")
        .tipps("X", 1, "2:1 2:1 2:1")
        .bereich(1, 1);
    punkte_4_3_2(b.runde());
    TTipper& x = b.tipper_named("X");
    x.Tipps[1][2].Punkte = 99;  // from an earlier evaluation
    x.Tipps[1][2].Wertung = 3;
    TipperAuswertung(b.runde(), 1, 1);
    EXPECT_EQ(x.AnzahlTipps, 1);
    EXPECT_EQ(x.Punkte[0], 4);
    EXPECT_EQ(x.Tipps[1][2].Punkte, 0);
    EXPECT_EQ(x.Tipps[1][2].Wertung, 0);
}

TEST(Matchday, AusserhalbDesBereichsBleibtNichtsStehen) {
    RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B 2:1").spieltag(2, "B-A 1:1").spieltag(3, "A-B 0:1");
    b.tipper("X").tipper("Y").bereich(1, 3);
    for (int d = 1; d <= 3; ++d) b.tipps("X", d, "1:1").tipps("Y", d, "0:1");
    TTipprunde& r = b.runde();
    punkte_4_3_2(r);
    TipperAuswertung(r, 1, 3);
    TTipper& x = b.tipper_named("X");
    ASSERT_EQ(x.Punkte[2], 4);
    ASSERT_EQ(x.TagesPlatz[3], 2);

    TipperAuswertung(r, 3, 3);
    EXPECT_EQ(x.Punkte[2], 0);
    EXPECT_EQ(x.Platz[2], 0);
    EXPECT_EQ(x.TagesPlatz[1], 0);
    EXPECT_TRUE(r.Rangliste[1].empty());
    EXPECT_EQ(r.TagesPlatzAnzahl[2][1], 0);
    EXPECT_EQ(x.Punkte[0], 0);  // 1:1 on 0:1
    EXPECT_EQ(b.tipper_named("Y").Punkte[0], 4);
    EXPECT_EQ(x.Platz[0], 2);

    // An empty range evaluates nothing and leaves nothing.
    TipperAuswertung(r, 3, 2);
    EXPECT_EQ(b.tipper_named("Y").Punkte[0], 0);
    EXPECT_EQ(b.tipper_named("Y").Punkte[3], 0);
    EXPECT_EQ(b.tipper_named("Y").AnzahlTipps, 0);
    EXPECT_TRUE(r.Rangliste[3].empty());
}

TEST(Matchday, BereichAusDerDateiWirdBegrenzt) {
    RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B 2:1").tipper("X").tipps("X", 1, "2:1");
    punkte_4_3_2(b.runde());
    TipperAuswertung(b.runde(), -5, 900);
    EXPECT_EQ(b.tipper_named("X").Punkte[0], 4);
    EXPECT_EQ(b.tipper_named("X").Platz[0], 1);
}

TEST(Matchday, OhneTipperGeschiehtNichts) {
    RundeBauer b;
    b.teams({"A", "B"}).spieltag(1, "A-B 2:1");
    TipperAuswertung(b.runde(), 1, 1);
    EXPECT_TRUE(b->Rangliste[1].empty());
}

}  // namespace
}  // namespace kw
