// The tip tables and the tipped-result table of all tippers count millions
// of tips in a large round and take shortcuts for it; here they are checked
// against the plain definitions on seasons with irregular data.
#include <gtest/gtest.h>

#include <random>

#include "evaluation/refresh.h"
#include "evaluation/result_distribution.h"
#include "evaluation/scoring.h"
#include "evaluation/tip_tables.h"
#include "model/schedule.h"
#include "support/season_builder.h"

namespace kw {
namespace {

// Tips the builder does not make: big goal numbers (more than 50 different
// results), tip numbers that differ from the list position, lists longer
// than the matchday, and a team that shares its pairing byte.
void unregelmaessig(TTipprunde& r, uint32_t seed) {
    std::mt19937 zufall(seed);
    std::uniform_int_distribution<int> tore(0, 20), prozent(0, 99);
    for (auto& t : r.Tipper)
        for (auto& liste : t->Tipps)
            for (TTipp& tipp : liste) {
                if (prozent(zufall) < 30) tipp.Heim = tore(zufall);
                if (prozent(zufall) < 30) tipp.Gast = tore(zufall);
                if (prozent(zufall) < 10) tipp.Spiel = 1 + prozent(zufall) % 7;
                if (prozent(zufall) < 5) tipp.Gast = -1;
            }
    r.tipper(0).Tipps[3].push_back(TTipp{9, 1, 1});
    r.team(2).Spielpaarung[4] = r.team(3).Spielpaarung[4];
    BaueAllePaarungen(r);
}

// The definition: every team, every matchday, the tip at the team's match
// position, scored by TippWertung.
void tipptabelle_von_hand(const TTipprunde& r, const TTipper& tipper,
                          std::vector<std::array<int64_t, 5>>& z) {
    const TTippRegeln& g = r.Regeln;
    for (int i = 0; i < r.anzahl_teams(); ++i) {
        const TTeam& t = r.team(i);
        for (int d = r.TipperVon; d <= r.TipperBis; ++d) {
            const int b = t.Spielpaarung[d];
            const auto& tipps = tipper.Tipps[d];
            if (b == 0 || static_cast<std::size_t>((b - 1) / 2) >= tipps.size()) continue;
            const TTipp& tipp = tipps[static_cast<std::size_t>((b - 1) / 2)];
            if (!tipp.gueltig()) continue;
            const int p = TippWertung(r, d, tipp.Spiel, tipp.Heim, tipp.Gast, tipp.Joker).Punkte;
            auto& zeile = z[static_cast<std::size_t>(i)];
            if (p >= 0) ++zeile[TT_Spiele];
            if (p > 0) zeile[TT_Tipppunkte] += p;
            const int eigene = ist_heim(b) ? tipp.Heim : tipp.Gast;
            const int andere = ist_heim(b) ? tipp.Gast : tipp.Heim;
            zeile[TT_Tore] += eigene;
            zeile[TT_GegenTore] += andere;
            zeile[TT_Punkte] += eigene > andere    ? g.SiegPunkte
                                : eigene == andere ? g.UnentschiedenPunkte
                                                   : g.NiederlagePunkte;
        }
    }
}

TEST(StatistikVergleich, TipptabellenWieDefiniert) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        test::Saisonplan plan;
        plan.seed = seed;
        plan.teams = 8;
        plan.tipper = 5;
        auto r = test::BaueSaison(plan);
        r->Regeln.TippExaktPunkte = {4, 4, 4};
        r->Regeln.TippDifferenzPunkte = {3, 3, 3};
        r->Regeln.TippTendenzPunkte = {2, 2, 2};
        r->Regeln.Joker = -2;
        r->TipperVon = 2;
        unregelmaessig(*r, seed);
        Auswerten(*r);
        for (int t = -1; t < r->anzahl_tipper(); ++t) {
            std::vector<std::array<int64_t, 5>> erwartet(
                static_cast<std::size_t>(r->anzahl_teams()));
            if (t >= 0)
                tipptabelle_von_hand(*r, r->tipper(t), erwartet);
            else
                for (const auto& einer : r->Tipper) tipptabelle_von_hand(*r, *einer, erwartet);
            Tipptabellen(*r, t >= 0 ? &r->tipper(t) : nullptr);
            for (int i = 0; i < r->anzahl_teams(); ++i)
                for (int f = 0; f < 5; ++f)
                    EXPECT_EQ(r->team(i).Tipptabelle[static_cast<std::size_t>(f)],
                              erwartet[static_cast<std::size_t>(i)][static_cast<std::size_t>(f)])
                        << "seed " << seed << " tipper " << t << " team " << i << " field " << f;
        }
    }
}

TEST(StatistikVergleich, TipperergebnisseWieDefiniert) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        test::Saisonplan plan;
        plan.seed = seed;
        plan.tipper = 6;
        auto r = test::BaueSaison(plan);
        unregelmaessig(*r, seed);
        Ergebnisverteilung schnell, einzeln;
        VerteilungLeeren(schnell);
        VerteilungLeeren(einzeln);
        // An entry that is there before counting starts.
        VerteilungZaehlen(schnell, 1, 0, OhneSeite);
        VerteilungZaehlen(einzeln, 1, 0, OhneSeite);
        for (const auto& t : r->Tipper) {
            TipperErgebnisse(*r, schnell, *t);
            for (int d = r->TipperVon; d <= r->TipperBis; ++d)
                for (const TTipp& tipp : t->Tipps[d])
                    if (tipp.gueltig()) VerteilungZaehlen(einzeln, tipp.Heim, tipp.Gast, OhneSeite);
        }
        EXPECT_GT(einzeln.gesamt(), 400);
        EXPECT_NE(einzeln.Eintrag[Ergebnisverteilung::kPlaetze].Heim, -1);  // the table is full
        for (std::size_t i = 0; i < einzeln.Eintrag.size(); ++i) {
            EXPECT_EQ(schnell.Eintrag[i].Heim, einzeln.Eintrag[i].Heim) << i;
            EXPECT_EQ(schnell.Eintrag[i].Gast, einzeln.Eintrag[i].Gast) << i;
            EXPECT_EQ(schnell.Eintrag[i].Anzahl, einzeln.Eintrag[i].Anzahl) << i;
        }
    }
}

}  // namespace
}  // namespace kw
