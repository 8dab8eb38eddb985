// Whole seasons: totals, the pot and the standings over many matchdays, under
// sets of rules that act together.
#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <vector>

#include "evaluation/account.h"
#include "evaluation/refresh.h"
#include "evaluation/scoring.h"
#include "support/season_builder.h"

namespace kw {
namespace {

using test::BaueSaison;
using test::Saisonplan;

void punkte_4_3_2(TTippRegeln& g) {
    g.TippExaktPunkte = {4, 5, 4};
    g.TippDifferenzPunkte = {3, 3, 3};
    g.TippTendenzPunkte = {2, 2, 2};
}

// Special and money rules of a typical round, all at once.
void viele_regeln(TTippRegeln& g) {
    punkte_4_3_2(g);
    g.Joker = -2;
    g.TorreichPunkte() = 1;
    g.TorreichSchwelle() = 4;
    g.TorreichKategorie() = 1;
    g.KnappPunkte() = 1;
    g.TagessiegPunkte() = 2;
    g.RekordPunkte() = 1;
    g.AussenseiterPunkte() = 2;
    g.AussenseiterAnzahl() = 2;
    g.VielePunkte() = 1;
    g.VieleTreffer() = 2;
    g.SpieltagTorePunkte() = 3;
    g.OhneJokerPunkte() = 1;
    g.MeisterIntervall() = 3;
    g.MeisterZaehltZumTag() = 1;
    g.TippMeisterPunkte[0][1] = 5;
    g.TippMeisterPunkte[0][2] = 2;
    g.GebuehrProSaison = 1000;
    g.GebuehrProSpieltag = 100;
    g.AusKasse = 5;
    g.ProDifferenzPunkt = 2;
    g.ProRichtigemTipp() = 10;
    g.BonusJedenSpieltag[0] = 300;
    g.BonusJedenSpieltag[1] = 150;
    g.BonusJedenSpieltag[7] = -100;
    g.BesondererSpieltag = 5;
    g.BonusBesondererSpieltag[0] = 1000;
    g.BonusBesondererSpieltag[7] = -500;
    g.KeineGewinnaufteilung() = 1;
    g.GewinnaufteilungMax() = 1;
    g.StrafeAktiv() = 1;
    g.Strafe() = 250;
    g.SortPlatz() = 1;
}

void jackpot_regeln(TTippRegeln& g) {
    punkte_4_3_2(g);
    g.Joker = 2;
    g.ExaktJoker() = 1;
    g.Vergessen() = 1;
    g.VergessenAbzug() = 1;
    g.JackpotModus() = 1;
    g.JackpotPunkte() = 12;
    g.KeinMalus() = 1;
    g.VariableTipperzahl() = 1;
    g.Buchfuehrung() = 1;
    g.Beitragszahlung() = 1;
    g.GebuehrProSpieltag = 200;
    g.BonusJedenSpieltag[0] = 500;
    g.BonusJedenSpieltag[1] = 200;
    g.BonusJedenSpieltag[6] = -200;
    g.BonusJedenSpieltag[7] = -300;
    g.DifferenzEmpfaenger() = 1;
    g.ProDifferenzPunkt = 5;
    g.SortPlatz() = 2;
    g.AuswertungStart() = -1;
}

struct Saisonfall {
    const char* name;
    void (*regeln)(TTippRegeln&);
    uint32_t seed;
};

void PrintTo(const Saisonfall& f, std::ostream* os) {
    *os << f.name;
}

const Saisonfall kSaisons[] = {
    {"grundregeln", [](TTippRegeln& g) { punkte_4_3_2(g); }, 1},
    {"viele_regeln", viele_regeln, 2},
    {"viele_regeln_anders", viele_regeln, 3},
    {"jackpot", jackpot_regeln, 4},
    {"jackpot_anders", jackpot_regeln, 5},
};

class Saison : public ::testing::TestWithParam<Saisonfall> {
  protected:
    std::unique_ptr<TTipprunde> runde() {
        Saisonplan plan;
        plan.seed = GetParam().seed;
        auto r = BaueSaison(plan);
        GetParam().regeln(r->Regeln);
        int i = 0;
        for (auto& t : r->Tipper) {
            t->MeisterTipp[0][1] = 1 + i % r->anzahl_teams();
            t->MeisterTipp[0][2] = 2 + i % 3;
            t->Bezahlt[3 + i % 4] = 1;
            t->ManipulationKonto[2 + i] = 50 * i;
            ++i;
        }
        return r;
    }
};

// The standings after matchday d of the whole season are what an evaluation
// of the range 1..d gives, points, ranks and money alike.
TEST_P(Saison, StandNachJedemSpieltagWieBereichBisDahin) {
    auto r = runde();
    const int tage = r->TipperBis;
    ASSERT_TRUE(Auswerten(*r).empty());
    ASSERT_TRUE(KasseStimmt(*r));

    const std::size_t n = r->Tipper.size();
    std::vector<std::vector<int32_t>> platz(n), laufend(n);
    std::vector<std::vector<Cent>> konto(n);
    Kontofuehrung kf(*r, 1);
    for (std::size_t i = 0; i < n; ++i) {
        const TTipper& t = *r->Tipper[i];
        Cent stand = -r->Regeln.GebuehrProSaison;
        if (r->Regeln.Buchfuehrung() == 1 && r->Regeln.Beitragszahlung() == 1 && t.Bezahlt[1] == 1)
            stand = 0;
        int32_t summe = 0;
        for (int d = 1; d <= tage; ++d) {
            platz[i].push_back(t.Platz[d]);
            summe += t.Punkte[d];
            laufend[i].push_back(summe);
            stand += kf.KontoSpieltag(t, d) + t.ManipulationKonto[d];
            konto[i].push_back(stand);
        }
        EXPECT_EQ(stand, t.Kontostand) << t.Name;
    }
    EXPECT_TRUE(kf.Warnungen().empty());

    const bool summen_gleich = r->Regeln.Vergessen() == 0;
    for (int d = 1; d <= tage; ++d) {
        r->TipperBis = d;
        ASSERT_TRUE(Auswerten(*r).empty());
        ASSERT_TRUE(KasseStimmt(*r)) << d;
        for (std::size_t i = 0; i < n; ++i) {
            const TTipper& t = *r->Tipper[i];
            const auto k = static_cast<std::size_t>(d - 1);
            EXPECT_EQ(t.Platz[0], platz[i][k]) << t.Name << " nach " << d;
            EXPECT_EQ(t.Kontostand, konto[i][k]) << t.Name << " nach " << d;
            // The forgotten-tips rule replaces a matchday score after the total
            // was counted, so only without it the total is the sum of the days.
            if (summen_gleich) {
                EXPECT_EQ(t.Punkte[0], laufend[i][k]) << t.Name << " nach " << d;
            }
        }
    }
}

TEST_P(Saison, ZweiteAuswertungGleichtDerErsten) {
    auto r = runde();
    Auswerten(*r);
    std::vector<std::pair<int32_t, Cent>> erst;
    for (const auto& t : r->Tipper) erst.emplace_back(t->Punkte[0], t->Kontostand);
    const Cent kasse = r->Kasse;
    Auswerten(*r);
    for (std::size_t i = 0; i < erst.size(); ++i) {
        EXPECT_EQ(r->Tipper[i]->Punkte[0], erst[i].first);
        EXPECT_EQ(r->Tipper[i]->Kontostand, erst[i].second);
    }
    EXPECT_EQ(r->Kasse, kasse);
}

INSTANTIATE_TEST_SUITE_P(Regeln, Saison, ::testing::ValuesIn(kSaisons),
                         [](const auto& info) { return std::string(info.param.name); });

// With the plain rules the totals are the sum of the tips' points, scored one
// by one; fees alone fill the pot with what every tipper paid.
TEST(Saison, SummenAusEinzelnenTipps) {
    Saisonplan plan;
    plan.seed = 9;
    auto r = BaueSaison(plan);
    punkte_4_3_2(r->Regeln);
    r->Regeln.GebuehrProSaison = 2000;
    r->Regeln.GebuehrProSpieltag = 50;
    Auswerten(*r);
    for (const auto& t : r->Tipper) {
        int32_t summe = 0, tipps = 0, exakt = 0;
        for (int d = 1; d <= r->TipperBis; ++d) {
            for (const TTipp& tipp : t->Tipps[d]) {
                if (!tipp.gueltig()) continue;
                ++tipps;
                const TPaarung& p = r->Paarungen[d][static_cast<std::size_t>(tipp.Spiel - 1)];
                const TippBewertung b =
                    BewerteTipp(r->Regeln, tipp.Heim, tipp.Gast, p.Heim->Tore[d],
                                p.Heim->GegenTore[d], tipp.Joker);
                summe += b.Punkte;
                if (b.Wertung % 16 == 3) ++exakt;
            }
        }
        EXPECT_EQ(t->Punkte[0], summe) << t->Name;
        EXPECT_EQ(t->AnzahlTipps, tipps) << t->Name;
        EXPECT_EQ(t->Exakt[0], exakt) << t->Name;
        // Fees of the matchdays with a result only.
        EXPECT_EQ(t->Kontostand, -2000 - 50 * plan.gespielt) << t->Name;
    }
    EXPECT_EQ(r->Kasse, static_cast<Cent>(r->Tipper.size()) * (2000 + 50 * plan.gespielt));
}

// The league table over a season: goals scored equal goals conceded, every
// played match is counted for both teams, and positions cover 1..n.
TEST(Saison, LigatabelleSummen) {
    Saisonplan plan;
    auto r = BaueSaison(plan);
    Auswerten(*r);
    int64_t tore = 0, gegen = 0, spiele = 0, punkte = 0;
    for (const auto& t : r->Teams) {
        tore += t->Tore[0];
        gegen += t->GegenTore[0];
        spiele += t->Spiele;
        punkte += t->Punkte[0];
        EXPECT_GE(t->Platz[0], 1);
        EXPECT_LE(t->Platz[0], r->anzahl_teams());
    }
    EXPECT_EQ(tore, gegen);
    EXPECT_EQ(spiele, 2 * plan.gespielt * plan.teams / 2);
    // Every match gives 3 points to the winner or 1 to each side.
    EXPECT_GE(punkte, 2 * spiele / 2);
    EXPECT_LE(punkte, 3 * spiele / 2);
    EXPECT_EQ(r->Tabelle[r->LigaBis].front()->Platz[0], 1);
}

}  // namespace
}  // namespace kw
