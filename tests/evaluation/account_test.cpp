/*
 * Tests the money side of the evaluation: each test builds a round, mostly through Kontorunde,
 * sets amounts and switches in TTippRegeln, runs Auswerten or KontoAuswertung, and compares each
 * tipper's Kontostand and the round's Kasse in cents. Kontorunde sets matchday points directly
 * through ManipulationPunkte, so a test picks ranks without writing scoring tips. Its auswerten
 * also checks KasseStimmt, so every test in it verifies that the pot still balances. Several tests
 * also read the booking of a single matchday through KontoSpieltag.
 */
#include "evaluation/account.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <string>
#include <vector>

#include "evaluation/refresh.h"
#include "evaluation/scoring.h"
#include "support/round_builder.h"

namespace kw {
namespace {

using test::RundeBauer;

// A round whose matchday points are set per tipper: every tipper sends a valid
// tip worth nothing, and the points come from manipulations counted before the
// special points. Every matchday is played unless told otherwise.
class Kontorunde {
  public:
    // Every matchday gets the result A-B 1:0 and every tipper tips 0:5 on it, so the tips score
    // nothing but still count as sent. ManipulationVorher set to 1 makes the points from punkte
    // count before the special points.
    Kontorunde(int tage, std::initializer_list<const char*> namen) {
        b_.teams({"A", "B"});
        for (int d = 1; d <= tage; ++d) b_.spieltag(d, "A-B 1:0");
        for (const char* n : namen) {
            b_.tipper(n);
            for (int d = 1; d <= tage; ++d) b_.tipps(n, d, "0:5");
        }
        b_.bereich(1, tage);
        b_->Regeln.ManipulationVorher() = 1;
    }

    // Returns the builder itself so that calls can be chained; later calls for the same tipper and
    // matchday overwrite the earlier value.
    Kontorunde& punkte(const char* name, int d, int p) {
        b_.tipper_named(name).ManipulationPunkte[d] = p;
        return *this;
    }
    // Matchday points per tipper in the order of the names.
    Kontorunde& tag(int d, std::initializer_list<std::pair<const char*, int>> werte) {
        for (const auto& [n, p] : werte) punkte(n, d, p);
        return *this;
    }
    // Clearing the tip list makes the tipper one who sent nothing on that matchday, which the fee,
    // penalty and variable pot rules treat differently.
    Kontorunde& ohne_tipps(const char* name, int d) {
        b_.tipper_named(name).Tipps[d].clear();
        return *this;
    }
    // Sets the result of the only match to -1:-1, so the matchday has no result.
    Kontorunde& ungespielt(int d) {
        b_.ergebnis(d, 1, -1, -1);
        return *this;
    }

    TTippRegeln& regeln() { return b_->Regeln; }
    TTipprunde& runde() { return b_.runde(); }
    TTipper& tipper(const char* name) { return b_.tipper_named(name); }

    // The warnings are returned for the caller to check, while the balance of the pot is asserted
    // on every call.
    std::vector<std::string> auswerten() {
        auto w = Auswerten(b_.runde());
        EXPECT_TRUE(KasseStimmt(b_.runde()));
        return w;
    }
    Cent stand(const char* name) { return tipper(name).Kontostand; }
    Cent kasse() { return b_->Kasse; }

  private:
    RundeBauer b_;
};

// Writes the amounts into BonusJedenSpieltag from place 1 onward; places not given keep their
// earlier value.
void bonus(TTippRegeln& g, std::initializer_list<Cent> betraege) {
    std::size_t i = 0;
    for (Cent c : betraege) g.BonusJedenSpieltag[i++] = c;
}

struct Bonusfall {
    const char* name;
    int kein_malus;
    std::vector<Cent> bonus;
    std::vector<int> punkte;  // of tippers T1, T2, ...
    std::vector<Cent> erwartet;
};

// Lets gtest print a case by its name instead of dumping the struct.
void PrintTo(const Bonusfall& f, std::ostream* os) {
    *os << f.name;
}

class Platzbonus : public ::testing::TestWithParam<Bonusfall> {};

TEST_P(Platzbonus, GeteilteRaengeTeilenDieBetraege) {
    const Bonusfall& f = GetParam();
    const char* namen[] = {"T1", "T2", "T3", "T4"};
    Kontorunde k(1, {"T1", "T2", "T3", "T4"});
    // Only the tippers listed in punkte get points; the others keep the 0 from their worthless
    // tips.
    for (std::size_t i = 0; i < f.punkte.size(); ++i) k.punkte(namen[i], 1, f.punkte[i]);
    for (std::size_t i = 0; i < f.bonus.size(); ++i) k.regeln().BonusJedenSpieltag[i] = f.bonus[i];
    k.regeln().KeinMalus() = f.kein_malus;
    EXPECT_TRUE(k.auswerten().empty());
    Cent summe = 0;
    for (std::size_t i = 0; i < f.erwartet.size(); ++i) {
        EXPECT_EQ(k.stand(namen[i]), f.erwartet[i]) << namen[i];
        summe += f.erwartet[i];
    }
    // Every cent a tipper gains comes out of the pot, so the pot equals minus the sum of the
    // balances. In drei_auf_platz_2_abgeschnitten the pot is -300, and the 1 cent lost to
    // truncation stays in it.
    EXPECT_EQ(k.kasse(), -summe);
}

// Tied tippers share the sum of the amounts of the places they cover. Two on rank 1 get (1000 +
// 500) / 2 = 750. Three on rank 2 get 301 / 3 = 100, truncated. Two on rank 3 get -201 / 2 = -100,
// rounded toward zero. Four tied get 400 / 4 = 100.
const Bonusfall kBonusfaelle[] = {
    {"zwei_auf_platz_1", 0, {1000, 500, 0, -500}, {9, 9, 5, 3}, {750, 750, 0, -500}},
    {"kein_malus_letzter_geteilter_platz",
     1,
     {1000, 500, 0, -500},
     {9, 9, 5, 5},
     {500, 500, -500, -500}},
    {"drei_auf_platz_2_abgeschnitten", 0, {0, 100, 100, 101}, {9, 5, 5, 5}, {0, 100, 100, 100}},
    {"negativer_anteil_zur_null_hin", 0, {0, 0, -100, -101}, {9, 9, 5, 5}, {0, 0, -100, -100}},
    {"alle_gleich", 0, {400, 0, 0, 0}, {1, 1, 1, 1}, {100, 100, 100, 100}},
};

INSTANTIATE_TEST_SUITE_P(Faelle, Platzbonus, ::testing::ValuesIn(kBonusfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Three tippers share the first rank on matchday 1, which pays nothing with
// at most 2 winners; on matchday 2 T1 wins alone.
TEST(Konto, KeineGewinnaufteilungMitUebertrag) {
    // verfaellt sets GewinnVerfaellt, max sets GewinnaufteilungMax, and t1 is T1's expected final
    // balance.
    struct {
        int verfaellt;
        int max;
        Cent t1;
    } const faelle[] = {
        {0, 2, 2 * 1000},  // the unpaid bonus goes to the next winner
        {1, 2, 1000},      // it stays in the pot
        {0, 3, 1000 / 3 + 1000},
    };
    // With max 3 the three winners of matchday 1 share 1000 / 3 = 333 each, and T1 adds the 1000
    // of matchday 2, giving 1333.
    for (const auto& f : faelle) {
        Kontorunde k(2, {"T1", "T2", "T3"});
        k.tag(1, {{"T1", 5}, {"T2", 5}, {"T3", 5}}).tag(2, {{"T1", 7}, {"T2", 1}, {"T3", 1}});
        bonus(k.regeln(), {1000});
        k.regeln().KeineGewinnaufteilung() = 1;
        k.regeln().GewinnaufteilungMax() = f.max;
        k.regeln().GewinnVerfaellt() = f.verfaellt;
        k.auswerten();
        EXPECT_EQ(k.stand("T1"), f.t1) << f.verfaellt << "/" << f.max;
    }
}

TEST(Konto, JackpotPunkteSperrtGewinnUndVerlust) {
    Kontorunde k(3, {"T1", "T2"});
    k.tag(1, {{"T1", 12}, {"T2", 8}})
        .tag(2, {{"T1", 9}, {"T2", 8}})
        .tag(3, {{"T1", 11}, {"T2", 2}});
    // 1000 for place 1 and -500 for place 2, with 10 cents per point of difference.
    bonus(k.regeln(), {1000, -500});
    k.regeln().ProDifferenzPunkt = 10;
    k.regeln().JackpotModus() = 1;
    // With JackpotModus 1 only a tipper above JackpotPunkte takes part, so 12 and 11 qualify and 9
    // and 8 do not.
    k.regeln().JackpotPunkte() = 10;
    k.auswerten();
    TTipprunde& r = k.runde();
    // Matchday 1: T1 takes part (+1000 and 4 points × 10); T2 with 8 neither
    // pays its malus nor the difference.
    EXPECT_EQ(KontoSpieltag(r, k.tipper("T1"), 1), 1000 + 40);
    // T2 never takes part, so both its malus and its difference payments are waived on every
    // matchday.
    EXPECT_EQ(KontoSpieltag(r, k.tipper("T2"), 1), 0);
    EXPECT_EQ(KontoSpieltag(r, k.tipper("T1"), 2), 0);
    // Matchday 2 had no jackpot winner: its first bonus is carried to matchday 3.
    EXPECT_EQ(KontoSpieltag(r, k.tipper("T1"), 3), 2 * 1000 + 90);
    // The difference payments T1 collects come from the pot, because T2 pays nothing.
    EXPECT_EQ(k.stand("T1"), 1040 + 2090);
    EXPECT_EQ(k.stand("T2"), 0);
}

TEST(Konto, JackpotModi) {
    struct {
        int modus;
        int punkte, exakt_schwelle, mindest;
        bool nimmt_teil;
    } const faelle[] = {
        {1, 11, 0, 0, true},  {1, 10, 0, 0, false}, {2, 0, 0, 0, true},  // one exact tip > 0
        {2, 0, 1, 0, false},  {3, 11, 0, 2, true},                       // 11 - 2 >= 9 matches
        {3, 10, 0, 2, false}, {9, 0, 0, 0, true},  // an unknown mode is no jackpot
    };
    for (const auto& f : faelle) {
        RundeBauer b;
        // Nine matches are needed so that mode 3, which compares points less MindestPkt with the
        // match count, has a threshold to test against.
        b.teams({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
                 "Q", "R"});
        b.spieltag(
            1, "A-B 1:0, C-D 1:0, E-F 1:0, G-H 1:0, I-J 1:0, K-L 1:0, M-N 1:0, O-P 1:0, Q-R 1:0");
        b.tipper("X").tipps("X", 1, "1:0 0:5 0:5 0:5 0:5 0:5 0:5 0:5 0:5").bereich(1, 1);
        TTipprunde& r = b.runde();
        // Exact tips score nothing, so X's points come only from the manipulation, while its one
        // exact tip still counts for mode 2.
        r.Regeln.TippExaktPunkte = {0, 0, 0};
        r.Regeln.ManipulationVorher() = 1;
        // X is the only tipper, so when it takes part it wins place 1 and its bonus of 100 alone.
        b.tipper_named("X").ManipulationPunkte[1] = f.punkte;
        r.Regeln.BonusJedenSpieltag[0] = 100;
        r.Regeln.JackpotModus() = f.modus;
        r.Regeln.JackpotPunkte() = 10;
        r.Regeln.JackpotExakt() = f.exakt_schwelle;
        r.Regeln.MindestPkt() = f.mindest;
        Auswerten(r);
        EXPECT_EQ(b.tipper_named("X").Kontostand, f.nimmt_teil ? 100 : 0)
            << "Modus " << f.modus << " Punkte " << f.punkte;
    }
}

TEST(Konto, Differenzzahlung) {
    struct {
        int empfaenger;
        Cent t1, t2, t3;
    } const faelle[] = {{0, 40, -20, -20}, {1, 0, -20, -20}};
    for (const auto& f : faelle) {
        Kontorunde k(1, {"T1", "T2", "T3"});
        k.tag(1, {{"T1", 5}, {"T2", 3}, {"T3", 3}});
        k.regeln().ProDifferenzPunkt = 10;
        k.regeln().DifferenzEmpfaenger() = f.empfaenger;
        k.auswerten();
        EXPECT_EQ(k.stand("T1"), f.t1);
        EXPECT_EQ(k.stand("T2"), f.t2);
        EXPECT_EQ(k.stand("T3"), f.t3);
        EXPECT_EQ(k.kasse(), -(f.t1 + f.t2 + f.t3));
    }
}

// The payments summed by count agree with paying every other tipper one by one.
TEST(Konto, DifferenzzahlungWieEinzelnGerechnet) {
    // G's 3 points are still set, but G's tips are cleared below.
    const int punkte[] = {7, 0, 3, 7, -2, 12, 3};
    const char* namen[] = {"A", "B", "C", "D", "E", "F", "G"};
    for (int empfaenger : {0, 1}) {
        Kontorunde k(1, {"A", "B", "C", "D", "E", "F", "G"});
        for (int i = 0; i < 7; ++i) k.punkte(namen[i], 1, punkte[i]);
        k.ohne_tipps("G", 1);  // still someone the others pay against
        k.regeln().ProDifferenzPunkt = 25;
        k.regeln().DifferenzEmpfaenger() = empfaenger;
        k.auswerten();
        for (int i = 0; i < 6; ++i) {
            Cent erwartet = 0;
            for (int o = 0; o < 7; ++o) {
                // With receiver mode 1 a tipper only pays to the tippers above it and receives
                // nothing. For F with 12 points that gives 0, while mode 0 gives (5 + 12 + 9 + 5 +
                // 14 + 9) × 25 = 1350.
                if (o == i || (empfaenger == 1 && punkte[o] <= punkte[i])) continue;
                erwartet += (punkte[i] - punkte[o]) * 25;
            }
            EXPECT_EQ(k.stand(namen[i]), erwartet) << namen[i] << " " << empfaenger;
        }
        // A tipper without tips is paid against but itself books nothing.
        EXPECT_EQ(k.stand("G"), 0);
    }
}

TEST(Konto, SaisonUndSpieltagsgebuehr) {
    Kontorunde k(3, {"T1", "T2"});
    k.regeln().GebuehrProSaison = 5000;
    k.regeln().GebuehrProSpieltag = 100;
    k.auswerten();
    // 5000 for the season plus 3 × 100 for the matchdays.
    EXPECT_EQ(k.stand("T1"), -5300);
    EXPECT_EQ(k.stand("T2"), -5300);
    EXPECT_EQ(k.kasse(), 10600);
}

TEST(Konto, Zahlungsvermerke) {
    struct {
        int buchfuehrung, beitragszahlung, variabel;
        bool tipps_an_tag_1;
        Cent erwartet;
    } const faelle[] = {
        {1, 1, 0, true, -100},         // season fee and matchday 1 paid
        {1, 0, 0, true, -5000 - 200},  // flags kept, but paid fees are charged anyway
        {0, 1, 0, true, -5000 - 200},
        // Variable: the only tipper also wins back each matchday's pot of 100.
        {1, 1, 1, true, 100},
        {1, 1, 1, false, -5000},  // no tips at 1: the season fee is due
    };
    for (const auto& f : faelle) {
        Kontorunde k(2, {"T1"});
        k.regeln().GebuehrProSaison = 5000;
        k.regeln().GebuehrProSpieltag = 100;
        k.regeln().Buchfuehrung() = f.buchfuehrung;
        k.regeln().Beitragszahlung() = f.beitragszahlung;
        k.regeln().VariableTipperzahl() = f.variabel;
        // Marks matchday 1 as paid for T1 in every case.
        k.tipper("T1").Bezahlt[1] = 1;
        if (!f.tipps_an_tag_1) k.ohne_tipps("T1", 1);
        k.auswerten();
        EXPECT_EQ(k.stand("T1"), f.erwartet)
            << f.buchfuehrung << f.beitragszahlung << f.variabel << f.tipps_an_tag_1;
    }
}

// Each case sets AuswertungStart and AuswertungAufschieben and plays 0, 1 or 2 of the 2 matches;
// zaehlt says whether matchday 1 is booked. By the table, start 0 counts a matchday once it has a
// result, start -1 counts it even without one, and AuswertungAufschieben 1 waits for all results.
TEST(Konto, AuswertungsbeginnUndAufschub) {
    struct {
        int start, aufschieben;
        int gespielt;  // results of matchday 1: 0, 1 of 2, 2 of 2
        bool zaehlt;
    } const faelle[] = {
        {0, 0, 0, false},  {0, 0, 1, true},  {0, 0, 2, true}, {-1, 0, 0, true},
        {-1, 1, 1, false}, {0, 1, 1, false}, {0, 1, 2, true},
    };
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B", "C", "D"}).spieltag(1, "A-B, C-D").tipper("X").tipps("X", 1, "1:0 1:0");
        if (f.gespielt >= 1) b.ergebnis(1, 1, 2, 0);
        if (f.gespielt >= 2) b.ergebnis(1, 2, 2, 0);
        b.bereich(1, 1);
        TTipprunde& r = b.runde();
        r.Regeln.GebuehrProSpieltag = 100;
        r.Regeln.BonusJedenSpieltag[0] = 1000;
        r.Regeln.AuswertungStart() = f.start;
        r.Regeln.AuswertungAufschieben() = f.aufschieben;
        Auswerten(r);
        // The bonus needs a result besides the matchday counting.
        const Cent erwartet = !f.zaehlt ? 0 : f.gespielt > 0 ? 900 : -100;
        EXPECT_EQ(b.tipper_named("X").Kontostand, erwartet)
            << f.start << " " << f.aufschieben << " " << f.gespielt;
    }
}

TEST(Konto, VariablerTopf) {
    struct {
        std::vector<int> punkte;  // T1..T3; -1 = no tips
        std::vector<Cent> erwartet;
    } const faelle[] = {
        {{5, 3, 1}, {-100 + 300, -100, -100}},
        {{5, 5, 1}, {-100 + 150, -100 + 150, -100}},
        {{5, 3, -1}, {-100 + 200, -100, 0}},
    };
    const char* namen[] = {"T1", "T2", "T3"};
    for (const auto& f : faelle) {
        Kontorunde k(1, {"T1", "T2", "T3"});
        for (int i = 0; i < 3; ++i) {
            if (f.punkte[static_cast<std::size_t>(i)] < 0)
                k.ohne_tipps(namen[i], 1);
            else
                k.punkte(namen[i], 1, f.punkte[static_cast<std::size_t>(i)]);
        }
        k.regeln().GebuehrProSpieltag = 100;
        k.regeln().VariableTipperzahl() = 1;
        k.auswerten();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(k.stand(namen[i]), f.erwartet[static_cast<std::size_t>(i)]) << namen[i];
        // punkte[2] is the value for T3, and -1 means T3 sent no tips.
        EXPECT_EQ(k.runde().Spieltagstopf, 100 * (f.punkte[2] < 0 ? 2 : 3));
    }
}

TEST(Konto, StrafeFuerVergesseneTipps) {
    struct {
        int aktiv;
        Cent strafe;
        Cent erwartet;
    } const faelle[] = {{1, 200, -300}, {0, 200, -100}, {1, 0, -100}};
    for (const auto& f : faelle) {
        Kontorunde k(1, {"T1", "T2"});
        k.ohne_tipps("T2", 1);
        k.regeln().GebuehrProSpieltag = 100;
        k.regeln().StrafeAktiv() = f.aktiv;
        k.regeln().Strafe() = f.strafe;
        k.auswerten();
        EXPECT_EQ(k.stand("T2"), f.erwartet);
        EXPECT_EQ(k.stand("T1"), -100);
    }
}

// Results 2:1, 1:1, 2:0; the tips 2:1 (exact), 2:2 (difference), 1:0 (tendency).
TEST(Konto, PreisProPunktUndRichtigemTipp) {
    struct {
        int kategorie;
        int richtige;
    } const faelle[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    for (const auto& f : faelle) {
        RundeBauer b;
        b.teams({"A", "B", "C", "D", "E", "F"}).spieltag(1, "A-B 2:1, C-D 1:1, E-F 2:0");
        b.tipper("X").tipps("X", 1, "2:1 2:2 1:0").bereich(1, 1);
        TTipprunde& r = b.runde();
        r.Regeln.TippExaktPunkte = {4, 4, 4};
        r.Regeln.TippDifferenzPunkte = {3, 3, 3};
        r.Regeln.TippTendenzPunkte = {2, 2, 2};
        r.Regeln.AusKasse = 10;
        r.Regeln.ProRichtigemTipp() = 50;
        r.Regeln.RichtigKategorie() = f.kategorie;
        Auswerten(r);
        // The three tips score 4 + 3 + 2 = 9 points, and AusKasse pays 10 cents for each.
        EXPECT_EQ(b.tipper_named("X").Kontostand, 9 * 10 + 50 * f.richtige) << f.kategorie;
        EXPECT_EQ(r.Kasse, -(9 * 10 + 50 * f.richtige));
    }
}

TEST(Konto, SonderbonusAlleNSpieltage) {
    Kontorunde k(12, {"T1", "T2"});
    for (int d = 1; d <= 12; ++d) k.punkte("T1", d, 1);
    // Matchdays 11 and 12 have no result, so 10 is the last played matchday.
    for (int d = 11; d <= 12; ++d) k.ungespielt(d);
    k.regeln().BesondererSpieltag = 5;
    k.regeln().BonusBesondererSpieltag[0] = 1000;
    k.regeln().BonusBesondererSpieltag[1] = -300;
    k.auswerten();
    TTipprunde& r = k.runde();
    for (int d = 1; d <= 12; ++d) {
        const Cent e = KontoSpieltag(r, k.tipper("T1"), d);
        // Matchday 10 counts: the last result is at 10.
        EXPECT_EQ(e, d == 5 || d == 10 ? 1000 : 0) << d;
    }
    // With BesondererSpieltag 5 the special bonus falls on matchdays 5 and 10, and T2 in place 2
    // pays 300 on both.
    EXPECT_EQ(k.stand("T2"), -600);
}

TEST(Konto, SonderbonusGeteilterRang) {
    struct {
        int kein_malus;
        Cent je;
    } const faelle[] = {{0, (1000 - 300) / 2}, {1, -300}};
    for (const auto& f : faelle) {
        Kontorunde k(2, {"T1", "T2"});
        k.regeln().BesondererSpieltag = 2;
        k.regeln().BonusBesondererSpieltag[0] = 1000;
        k.regeln().BonusBesondererSpieltag[1] = -300;
        k.regeln().KeinMalus() = f.kein_malus;
        k.auswerten();
        EXPECT_EQ(k.stand("T1"), f.je);
        EXPECT_EQ(k.stand("T2"), f.je);
    }
}

TEST(Konto, Kontomanipulation) {
    Kontorunde k(2, {"T1"});
    k.tipper("T1").ManipulationKonto[2] = -250;
    // The round covers only matchdays 1 and 2, so the booking on matchday 3 is ignored.
    k.tipper("T1").ManipulationKonto[3] = 999;  // outside the range
    k.auswerten();
    EXPECT_EQ(k.stand("T1"), -250);
    // The 250 taken from the tipper goes into the pot.
    EXPECT_EQ(k.kasse(), 250);
}

// A matchday whose ranking was not computed books no bonus: the warning says
// so, instead of an amount read from outside the bonus table.
TEST(Konto, FehlenderRangGibtWarnung) {
    for (int kein_malus : {0, 1}) {
        Kontorunde k(6, {"Hans", "Inge"});
        k.regeln().BesondererSpieltag = 5;
        k.regeln().BonusBesondererSpieltag[0] = 1000;
        k.regeln().BonusJedenSpieltag[0] = 100;
        k.regeln().KeinMalus() = kein_malus;
        // With TipperBis 4, rankings exist only for matchdays 1 to 4, so matchdays 5 and 6 have
        // none.
        k.runde().TipperBis = 4;
        EXPECT_TRUE(k.auswerten().empty());

        std::vector<std::string> warnungen;
        const Cent e = KontoSpieltag(k.runde(), k.tipper("Hans"), 5, &warnungen);
        EXPECT_EQ(e, 0);
        ASSERT_EQ(warnungen.size(), 2u);  // matchday bonus and the bonus every 5 matchdays
        EXPECT_EQ(warnungen[0], "Achtung Fehler in Bonus Berechnung:Hans 0:5");

        // An account over a wider range than the scoring: warnings, nothing booked.
        const auto w = KontoAuswertung(k.runde(), 1, 6);
        // Matchday 5 gives two warnings per tipper, for the matchday bonus and the bonus every 5
        // matchdays, and matchday 6 gives one per tipper: 2 × 2 + 2.
        EXPECT_EQ(w.size(), 2u * 2 + 2);
        EXPECT_TRUE(KasseStimmt(k.runde()));
        // Matchdays 1 to 4: both share rank 1 and the 100 for it (with KeinMalus
        // each gets the 0 of place 2).
        EXPECT_EQ(k.stand("Hans"), kein_malus ? 0 : 4 * 100 / 2);
    }
}

TEST(Konto, ExtremeBetraegeHaltenDieKasse) {
    Kontorunde k(3, {"T1", "T2", "T3"});
    // T3 keeps its 0 points between the two extremes.
    k.tag(1, {{"T1", INT32_MAX}, {"T2", INT32_MIN}});
    TTippRegeln& g = k.regeln();
    g.GebuehrProSaison = INT32_MIN;
    g.GebuehrProSpieltag = INT32_MAX;
    g.AusKasse = INT32_MAX;
    g.ProDifferenzPunkt = INT32_MIN;
    g.BonusJedenSpieltag.fill(INT32_MAX);
    g.BesondererSpieltag = 1;
    g.BonusBesondererSpieltag.fill(INT32_MIN);
    g.VariableTipperzahl() = 1;
    g.ProRichtigemTipp() = INT32_MAX;
    g.JackpotModus() = 3;
    g.MindestPkt() = INT32_MIN;
    g.GewinnVerfaellt() = 0;
    // No balance is checked. The test relies on the KasseStimmt check inside auswerten to show
    // that the pot still balances at the int32 limits.
    k.auswerten();
}

}  // namespace
}  // namespace kw
