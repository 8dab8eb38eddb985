/*
 * Builds the real league table over a range of matchdays. Data outside the range is cleared first.
 * Then, for each matchday in ascending order, each team's result is added into the running totals
 * in entry 0, and the teams are sorted and given positions. The totals are cumulative, so the
 * matchdays must run from the range start upward, and Platz[0] takes the positions of the last
 * matchday.
 */
#include "evaluation/league_table.h"

#include <algorithm>
#include <cstdint>

#include "evaluation/range.h"
#include "evaluation/wrapping.h"

namespace kw {

namespace {

int64_t tordifferenz(const TTeam& t) {
    return int64_t{t.Tore[0]} - t.GegenTore[0];
}

void vergiss_ligadaten(TTipprunde& r, const Bereich& bereich) {
    // Entry 0 holds the totals. Matchdays outside the range lose their table, positions and
    // points, so nothing from an earlier range remains.
    for (int d = 1; d < kTage; ++d) {
        if (bereich.enthaelt(d)) continue;
        r.Tabelle[d].clear();
        for (auto& t : r.Teams) t->Platz[d] = t->Punkte[d] = 0;
    }
    r.Tabelle[0].clear();
    // With a non-empty range, the totals are reset by the main loop at its first matchday instead.
    if (!bereich.leer()) return;
    for (auto& t : r.Teams) {
        t->Spiele = 0;
        t->Punkte[0] = t->Tore[0] = t->GegenTore[0] = t->Platz[0] = 0;
    }
}

// One team at matchday d: its result, the league points and the manipulations.
void werte_spiel_aus(const TTippRegeln& g, TTeam& t, int d) {
    t.Punkte[d] = 0;
    const int32_t tore = t.Tore[d], gegen = t.GegenTore[d];
    // No match, no result or a free day: manipulations of d do not apply either.
    if (tore < 0 || gegen < 0) return;
    ++t.Spiele;
    add32(t.Tore[0], tore);
    add32(t.GegenTore[0], gegen);
    const int32_t punkte = tore > gegen    ? g.SiegPunkte
                           : tore == gegen ? g.UnentschiedenPunkte
                                           : g.NiederlagePunkte;
    add32(t.Punkte[0], punkte);
    add32(t.Punkte[d], punkte);
    // Manipulations enter the totals and the matchday points only for a match that has a result.
    add32(t.Tore[0], t.MTore[d]);
    add32(t.GegenTore[0], t.MGegenTore[d]);
    add32(t.Punkte[0], t.MPunkte[d]);
    add32(t.Punkte[d], t.MPunkte[d]);
}

bool gleich_platziert(const TTeam& a, const TTeam& b) {
    return a.Punkte[0] == b.Punkte[0] && a.Tore[0] == b.Tore[0] &&
           tordifferenz(a) == tordifferenz(b);
}

}  // namespace

void LigaAuswertung(TTipprunde& r, int von, int bis) {
    if (r.Teams.empty()) return;
    const Bereich bereich = Bereich::aus(von, bis);
    vergiss_ligadaten(r, bereich);
    for (int d = bereich.von; d <= bereich.bis; ++d) {
        for (auto& tp : r.Teams) {
            TTeam& t = *tp;
            // Totals restart at the range start, so repeated runs do not accumulate.
            if (d == bereich.von) {
                t.Spiele = 0;
                t.Punkte[0] = t.Tore[0] = t.GegenTore[0] = 0;
            }
            werte_spiel_aus(r.Regeln, t, d);
        }

        auto& tabelle = r.Tabelle[d];
        tabelle.clear();
        for (auto& tp : r.Teams) tabelle.push_back(tp.get());
        std::stable_sort(tabelle.begin(), tabelle.end(), [](const TTeam* a, const TTeam* b) {
            if (a->Punkte[0] != b->Punkte[0]) return a->Punkte[0] > b->Punkte[0];
            if (tordifferenz(*a) != tordifferenz(*b)) return tordifferenz(*a) > tordifferenz(*b);
            if (a->Tore[0] != b->Tore[0]) return a->Tore[0] > b->Tore[0];
            return a->Name < b->Name;
        });

        for (std::size_t i = 0; i < tabelle.size(); ++i) {
            TTeam& t = *tabelle[i];
            // Teams tied on points, goals and difference are adjacent after sorting and share the
            // position above. Two teams tied for third both get 3, and the next team gets 5.
            t.Platz[d] = i > 0 && gleich_platziert(t, *tabelle[i - 1])
                             ? tabelle[i - 1]->Platz[d]
                             : static_cast<int32_t>(i + 1);
            if (d == bereich.bis) t.Platz[0] = t.Platz[d];
        }
    }
}

}  // namespace kw
