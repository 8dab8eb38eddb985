/*
 * Generates a reproducible double round robin: n teams and plan.tipper tippers are added, fixtures
 * are set with the circle method, then results for the first plan.gespielt matchdays and tips for
 * every matchday are drawn. All draws come from one mt19937 seeded with plan.seed in a fixed
 * order, so the same plan always builds the same season, while changing any plan value shifts
 * every later draw.
 */
#include "support/season_builder.h"

#include <random>
#include <string>

#include "model/schedule.h"

namespace kw::test {

std::unique_ptr<TTipprunde> BaueSaison(const Saisonplan& plan) {
    auto r = std::make_unique<TTipprunde>();
    Programmstart(*r);
    std::mt19937 zufall(plan.seed);
    // wuerfel(b) is uniform over 0 to b inclusive, so wuerfel(99) < p holds with p percent chance.
    const auto wuerfel = [&zufall](int bis) {
        return std::uniform_int_distribution<int>(0, bis)(zufall);
    };
    const int n = plan.teams;
    for (int i = 0; i < n; ++i)
        AddTeam(*r, "Team " + std::to_string(i + 1), "T" + std::to_string(i));
    for (int i = 0; i < plan.tipper; ++i) AddTipper(*r, "Tipper " + std::to_string(i + 1), "", "");

    // Circle method: team n-1 stays, the others rotate; the second half mirrors
    // the first.
    const int runden = n - 1;
    for (int k = 0; k < runden; ++k) {
        for (int i = 0; i < n / 2; ++i) {
            int a = (k + i) % runden;
            // Trace for n=4, runden=3, k=0: i=0 pairs 0 with 3; i=1 pairs 1 with 2, and since k+i
            // is odd they swap, making team 2 the home side.
            int b = i == 0 ? n - 1 : (runden - i + k) % runden;
            if ((k + i) % 2 == 1) std::swap(a, b);
            const int m = i + 1;
            r->team(a).Spielpaarung[k + 1] = static_cast<uint8_t>(2 * m - 1);
            r->team(b).Spielpaarung[k + 1] = static_cast<uint8_t>(2 * m);
            // Matchday k+1+runden repeats the pairing with home and guest exchanged.
            r->team(b).Spielpaarung[k + 1 + runden] = static_cast<uint8_t>(2 * m - 1);
            r->team(a).Spielpaarung[k + 1 + runden] = static_cast<uint8_t>(2 * m);
        }
    }
    BaueAllePaarungen(*r);
    const int tage = AnzahlSpieltage(*r);
    for (int d = 1; d <= tage; ++d) {
        for (const TPaarung& p : r->Paarungen[d]) {
            // Matchdays after plan.gespielt get no results; the break leaves only the result loop,
            // so tips are still drawn for them.
            if (d > plan.gespielt) break;
            const int h = wuerfel(4), g = wuerfel(3);
            p.Heim->Tore[d] = h;
            p.Heim->GegenTore[d] = g;
            p.Gast->Tore[d] = g;
            p.Gast->GegenTore[d] = h;
        }
        for (auto& t : r->Tipper) {
            // Each tipper costs one draw for this check; the joker and tip draws follow only for
            // tippers who tip.
            if (wuerfel(99) < plan.ohne_tipps_prozent) continue;
            const int spiele = static_cast<int>(r->Paarungen[d].size());
            // joker is a match number from 1 to spiele, or 0 for no joker.
            const int joker = wuerfel(99) < plan.joker_prozent ? 1 + wuerfel(spiele - 1) : 0;
            for (int m = 1; m <= spiele; ++m) {
                TTipp tipp;
                tipp.Spiel = m;
                tipp.Heim = wuerfel(3);
                tipp.Gast = wuerfel(2);
                tipp.Joker = static_cast<uint8_t>(m == joker ? m : 0);
                t->Tipps[d].push_back(tipp);
            }
            // Spieltagtore is drawn from 0 to 30 and stored on the first tip.
            t->Tipps[d].front().Spieltagtore = static_cast<uint8_t>(wuerfel(30));
        }
    }
    r->LigaVon = r->TipperVon = 1;
    r->LigaBis = r->TipperBis = tage;
    return r;
}

}  // namespace kw::test
