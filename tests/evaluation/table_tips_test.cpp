#include "evaluation/table_tips.h"

#include <gtest/gtest.h>

#include "evaluation/refresh.h"
#include "evaluation/scoring.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

// Eight teams, matchday 1 complete, league range 1..1, table tips every
// matchday. Positions 1-3 class "A", 4-6 class "B", 7-8 without points or
// class; position p is worth 10 + p points.
class Positionen {
  public:
    Positionen() {
        b_.teams({"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8"}).spieltag(1, "T1-T2 1:0");
        b_.tipper("X").bereich(1, 1);
        TTippRegeln& g = b_->Regeln;
        g.MeisterIntervall() = 1;
        for (int p = 1; p <= 6; ++p)
            g.TippMeisterPunkte[0][static_cast<std::size_t>(p)] = (p <= 3 ? 2 : 3) * 256 + 10 + p;
    }

    // The team with number k stands on position q after matchday 1 and is
    // tipped on position p.
    int32_t punkte(int p, int k, int q) {
        if (k >= 1 && k <= b_->anzahl_teams()) b_->team(k - 1).Platz[1] = q;
        b_.tipper_named("X").MeisterTipp[0][static_cast<std::size_t>(p)] = k;
        return PositionsPunkte(b_.runde(), b_.tipper_named("X"), 0, p, 1);
    }

    TTipprunde& runde() { return b_.runde(); }

  private:
    RundeBauer b_;
};

TEST(Tabellentipp, Positionspunkte) {
    struct {
        int klassen, mindestens;
        int p, k, q;
        int punkte;
    } const faelle[] = {
        {0, 0, 2, 3, 2, 12},
        {0, 0, 2, 3, 3, 0},
        {0, 1, 4, 3, 2, 14},
        {0, 1, 4, 3, 4, 14},
        {0, 1, 4, 3, 5, 0},
        {1, 0, 2, 3, 3, 12},  // same class "A"
        {1, 0, 2, 3, 4, 0},
        {1, 0, 5, 3, 4, 15},
        {1, 1, 5, 3, 1, 15},  // class "A" is better than "B"
        {1, 1, 2, 3, 5, 0},
        // A position without a class reaches no class, also not in "at least".
        {1, 1, 5, 3, 7, 0},
        {1, 0, 5, 3, 7, 0},
        {0, 0, 7, 3, 7, 0},  // position 7 scores nothing
        {0, 0, 2, 0, 2, 0},
        {0, 0, 2, 9, 2, 0},  // no team, no such team
    };
    for (const auto& f : faelle) {
        Positionen t;
        t.runde().Regeln.MeisterKlassen() = f.klassen;
        t.runde().Regeln.MeisterMindestens() = f.mindestens;
        EXPECT_EQ(t.punkte(f.p, f.k, f.q), f.punkte)
            << f.klassen << f.mindestens << " p" << f.p << " q" << f.q;
    }
}

TEST(Tabellentipp, NurAnWertungstagen) {
    Positionen t;
    TTipprunde& r = t.runde();
    ASSERT_EQ(t.punkte(2, 3, 2), 12);
    r.Regeln.MeisterIntervall() = 0;
    EXPECT_EQ(t.punkte(2, 3, 2), 0);
    r.Regeln.MeisterIntervall() = 2;
    EXPECT_EQ(t.punkte(2, 3, 2), 0);
    r.Regeln.MeisterIntervall() = 1;
    r.team(0).Tore[1] = -1;  // matchday 1 incomplete again
    r.team(1).Tore[1] = -1;
    EXPECT_EQ(t.punkte(2, 3, 2), 0);
}

// League positions exist only for the league range: outside it a stale or 0
// position must not score, in "at least" mode a 0 would satisfy every position.
TEST(Tabellentipp, NurImLigabereich) {
    for (int mindestens : {0, 1}) {
        Positionen t;
        TTipprunde& r = t.runde();
        r.Regeln.MeisterMindestens() = mindestens;
        r.LigaVon = r.LigaBis = 2;
        EXPECT_EQ(t.punkte(2, 3, 2), 0);
        EXPECT_EQ(t.punkte(2, 3, 0), 0);
    }
}

TEST(Tabellentipp, NurDasNiedrigeByteZaehlt) {
    Positionen t;
    t.runde().Regeln.TippMeisterPunkte[0][2] = 7 * 256 + 300;  // 300 = 256 + 44
    EXPECT_EQ(t.punkte(2, 3, 2), 44);
}

TEST(Tabellentipp, HalbrundenTabellen) {
    RundeBauer b;
    b.teams({"A", "B"});
    TTipprunde& r = b.runde();
    r.Rueckrundenversatz = 17;
    struct {
        int halbrunden, d, tabelle;
    } const faelle[] = {{1, 17, 0}, {1, 18, 1}, {0, 18, 0}, {1, 1, 0}};
    for (const auto& f : faelle) {
        r.Regeln.MeisterHalbrunden() = f.halbrunden;
        EXPECT_EQ(Tabellentabelle(r, f.d), f.tabelle) << f.halbrunden << " " << f.d;
    }
}

TEST(Tabellentipp, TabelleAktivNurBisZurTeamzahl) {
    RundeBauer b;
    b.teams({"A", "B"});
    TTipprunde& r = b.runde();
    EXPECT_FALSE(TabelleAktiv(r, 0));
    r.Regeln.TippMeisterPunkte[0][3] = 5;
    EXPECT_FALSE(TabelleAktiv(r, 0));
    r.Regeln.TippMeisterPunkte[1][2] = 5;
    EXPECT_TRUE(TabelleAktiv(r, 1));
    EXPECT_FALSE(TabelleAktiv(r, 2));
}

// Two teams, 34 matchdays won by A: the champion tip scores at matchday 34,
// once matchday 34 and all before it are complete.
TEST(Tabellentipp, MeistertippAmSaisonende) {
    struct {
        int zaehlt_zum_tag;
        int fehlend;  // matchday without a result, 0 = none
        int punkte;
    } const faelle[] = {{0, 0, 10}, {1, 0, 10}, {0, 20, 0}};
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B"}).tipper("X").tipper("Y");
        for (int d = 1; d <= 34; ++d) b.spieltag(d, d % 2 ? "A-B 2:0" : "B-A 0:1");
        if (f.fehlend) b.ergebnis(f.fehlend, 1, -1, -1);
        b.bereich(1, 34);
        TTipprunde& r = b.runde();
        r.Regeln.MeisterIntervall() = 34;
        r.Regeln.TippMeisterPunkte[0][1] = 10;
        r.Regeln.MeisterZaehltZumTag() = f.zaehlt_zum_tag;
        b.tipper_named("X").MeisterTipp[0][1] = 1;  // A
        b.tipper_named("Y").MeisterTipp[0][1] = 2;
        Auswerten(r);
        const TTipper& x = b.tipper_named("X");
        for (int d = 1; d <= 33; ++d) ASSERT_EQ(x.TabellenPunkte[d], 0) << d;
        EXPECT_EQ(x.TabellenPunkte[34], f.punkte);
        EXPECT_EQ(x.TabellenPunkte[0], f.punkte);
        EXPECT_EQ(x.Punkte[0], f.punkte);
        EXPECT_EQ(x.Punkte[34], f.zaehlt_zum_tag ? f.punkte : 0);
        EXPECT_EQ(b.tipper_named("Y").TabellenPunkte[0], 0);
    }
}

// Standings range beyond the league range: matchdays without league positions
// score no table tips, also in "at least" mode.
TEST(Tabellentipp, TipperbereichUeberLigabereichHinaus) {
    RundeBauer b;
    b.teams({"A", "B", "C", "D"}).tipper("X");
    for (int d = 1; d <= 4; ++d) b.spieltag(d, "A-B 1:0, C-D 1:0");
    b.bereich(1, 4);
    TTipprunde& r = b.runde();
    r.LigaBis = 2;
    r.Regeln.MeisterIntervall() = 1;
    r.Regeln.MeisterMindestens() = 1;
    r.Regeln.TippMeisterPunkte[0][1] = 3;
    b.tipper_named("X").MeisterTipp[0][1] = 2;  // B, last but one
    Auswerten(r);
    const TTipper& x = b.tipper_named("X");
    for (int d = 1; d <= 4; ++d) EXPECT_EQ(x.TabellenPunkte[d], 0) << d;
    b.tipper_named("X").MeisterTipp[0][1] = 1;  // A shares first place with C
    Auswerten(r);
    EXPECT_EQ(x.TabellenPunkte[1], 3);
    EXPECT_EQ(x.TabellenPunkte[2], 3);
    EXPECT_EQ(x.TabellenPunkte[3], 0);
    EXPECT_EQ(x.TabellenPunkte[0], 6);
}

TEST(Tabellentipp, HalbrundenPunkte) {
    RundeBauer b;
    b.teams({"A", "B"}).tipper("X");
    for (int d = 1; d <= 4; ++d) b.spieltag(d, d % 2 ? "A-B 1:0" : "B-A 0:1");
    b.bereich(1, 4);
    TTipprunde& r = b.runde();
    r.Rueckrundenversatz = 2;
    r.Regeln.MeisterIntervall() = 1;
    r.Regeln.MeisterHalbrunden() = 1;
    r.Regeln.TippMeisterPunkte[0][1] = 3;
    r.Regeln.TippMeisterPunkte[1][1] = 5;
    b.tipper_named("X").MeisterTipp[0][1] = 1;
    b.tipper_named("X").MeisterTipp[1][1] = 1;
    Auswerten(r);
    const TTipper& x = b.tipper_named("X");
    EXPECT_EQ(HalbrundenPunkte(r, x, 0, 1), 2 * 3);  // matchdays 1 and 2
    EXPECT_EQ(HalbrundenPunkte(r, x, 1, 1), 2 * 5);  // matchdays 3 and 4
    EXPECT_EQ(x.TabellenPunkte[0], 2 * 3 + 2 * 5);
    r.Regeln.MeisterHalbrunden() = 0;
    EXPECT_EQ(HalbrundenPunkte(r, x, 0, 1), 4 * 3);
}

}  // namespace
}  // namespace kw
