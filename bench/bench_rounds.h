// The rounds the benchmarks measure: a typical season and the largest round
// the model holds, with the rules a busy round uses.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "model/round.h"
#include "model/schedule.h"

namespace kw::bench {

// n teams in a round robin repeated over the matchdays (circle method), every
// match played, every tipper with a tip on every match.
inline void baue_runde(TTipprunde& r, int teams, int tage, int tipper, uint32_t seed) {
    Programmstart(r);
    std::mt19937 zufall(seed);
    std::uniform_int_distribution<int> tore(0, 4);
    for (int i = 0; i < teams; ++i) AddTeam(r, "Team " + std::to_string(i), "T");
    for (int i = 0; i < tipper; ++i) AddTipper(r, "Tipper " + std::to_string(i), "", "");
    const int runden = teams - 1;
    for (int d = 1; d <= tage; ++d) {
        const int k = (d - 1) % runden;
        for (int i = 0; i < teams / 2; ++i) {
            const int a = (k + i) % runden;
            const int b = i == 0 ? teams - 1 : (runden - i + k) % runden;
            const int m = i + 1;
            TTeam& heim = r.team(a);
            TTeam& gast = r.team(b);
            heim.Spielpaarung[d] = static_cast<uint8_t>(2 * m - 1);
            gast.Spielpaarung[d] = static_cast<uint8_t>(2 * m);
            heim.Tore[d] = gast.GegenTore[d] = tore(zufall);
            heim.GegenTore[d] = gast.Tore[d] = tore(zufall);
        }
    }
    BaueAllePaarungen(r);
    for (auto& t : r.Tipper) {
        for (int d = 1; d <= tage; ++d) {
            const int spiele = static_cast<int>(r.Paarungen[d].size());
            auto& liste = t->Tipps[d];
            for (int m = 1; m <= spiele; ++m) {
                TTipp tipp;
                tipp.Spiel = m;
                tipp.Heim = tore(zufall);
                tipp.Gast = tore(zufall);
                tipp.Joker = static_cast<uint8_t>(m == 1 + d % spiele ? m : 0);
                liste.push_back(tipp);
            }
            liste.front().Spieltagtore = static_cast<uint8_t>(tore(zufall) * 5);
        }
    }
    r.LigaVon = r.TipperVon = 1;
    r.LigaBis = r.TipperBis = tage;
}

// Scoring with joker, several special points, table tips and the usual money
// rules with bonuses, carry-over and point differences.
inline void setze_regeln(TTippRegeln& g) {
    g.TippExaktPunkte = {4, 4, 4};
    g.TippDifferenzPunkte = {3, 3, 3};
    g.TippTendenzPunkte = {2, 2, 2};
    g.Joker = -2;
    g.KnappPunkte() = 1;
    g.TorreichPunkte() = 1;
    g.TorreichSchwelle() = 5;
    g.TagessiegPunkte() = 3;
    g.AussenseiterPunkte() = 2;
    g.AussenseiterAnzahl() = 3;
    g.SpieltagTorePunkte() = 2;
    g.Vergessen() = 1;
    g.MeisterIntervall() = 1;
    g.TippMeisterPunkte[0][1] = 10;
    g.TippMeisterPunkte[0][2] = 5;
    g.GebuehrProSaison = 2000;
    g.GebuehrProSpieltag = 100;
    g.AusKasse = 5;
    g.ProDifferenzPunkt = 10;
    g.ProRichtigemTipp() = 20;
    g.BonusJedenSpieltag[0] = 500;
    g.BonusJedenSpieltag[1] = 200;
    g.BesondererSpieltag = 5;
    g.BonusBesondererSpieltag[0] = 2000;
    g.KeineGewinnaufteilung() = 1;
    g.GewinnaufteilungMax() = 2;
    g.SortPlatz() = 1;
}

}  // namespace kw::bench
