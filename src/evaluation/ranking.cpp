#include "evaluation/ranking.h"

#include <algorithm>
#include <cstdint>

namespace kw {

namespace {

// The tie rule SortPlatz: 1 more exact tips first, 2 more tips with at least
// the right tendency first; any other value shares ranks by points alone.
enum class Gleichstand { Punkte, Exakt, Treffer };

Gleichstand gleichstand(int32_t sortplatz) {
    if (sortplatz == 1) return Gleichstand::Exakt;
    if (sortplatz == 2) return Gleichstand::Treffer;
    return Gleichstand::Punkte;
}

int64_t treffer(const TTipper& t, int e) {
    return int64_t{t.Exakt[e]} + t.Differenz[e] + t.Tendenz[e];
}

// Ranks the tippers by entry e of their counters (0 = totals, d = matchday d)
// into liste and anzahl, writing the rank to entry d of (t.*platz).
void rangiere(TTipprunde& r, int e, int d, Gleichstand regel, std::vector<TTipper*>& liste,
              std::array<uint8_t, kPlatzierungen>& anzahl, ProTag<int32_t> TTipper::*platz) {
    liste.clear();
    for (auto& tp : r.Tipper) liste.push_back(tp.get());
    // Names compare byte by byte (unsigned, case-sensitive); tippers that
    // compare equal keep their list order.
    std::stable_sort(liste.begin(), liste.end(), [e, regel](const TTipper* a, const TTipper* b) {
        if (a->Punkte[e] != b->Punkte[e]) return a->Punkte[e] > b->Punkte[e];
        if (regel == Gleichstand::Exakt && a->Exakt[e] != b->Exakt[e])
            return a->Exakt[e] > b->Exakt[e];
        if (regel == Gleichstand::Treffer && treffer(*a, e) != treffer(*b, e))
            return treffer(*a, e) > treffer(*b, e);
        return a->Name < b->Name;
    });

    anzahl.fill(0);
    const TTipper* vorher = nullptr;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        TTipper& t = *liste[i];
        bool teilt = vorher != nullptr && t.Punkte[e] == vorher->Punkte[e];
        if (teilt && regel == Gleichstand::Exakt) teilt = t.Exakt[e] == vorher->Exakt[e];
        // Rule 2 sorts by the hits but shares only when the table-tip points
        // agree as well.
        if (teilt && regel == Gleichstand::Treffer)
            teilt = treffer(t, e) + t.TabellenPunkte[e] ==
                    treffer(*vorher, e) + vorher->TabellenPunkte[e];
        if (teilt) {
            const int32_t s = (vorher->*platz)[d];
            (t.*platz)[d] = s;
            ++anzahl[static_cast<std::size_t>(s)];
        } else {
            const auto rang = static_cast<int32_t>(i + 1);
            (t.*platz)[d] = rang;
            anzahl[static_cast<std::size_t>(rang)] = 1;
        }
        vorher = &t;
    }
}

}  // namespace

void TipperRangfolge(TTipprunde& r, int d, int bis) {
    if (d < 1 || d > kMaxSpieltage) return;
    const Gleichstand regel = gleichstand(r.Regeln.SortPlatz());
    rangiere(r, 0, d, regel, r.Rangliste[d], r.PlatzAnzahl[d], &TTipper::Platz);
    if (d == bis)
        for (auto& tp : r.Tipper) tp->Platz[0] = tp->Platz[d];
    rangiere(r, d, d, regel, r.Tagesrangliste[d], r.TagesPlatzAnzahl[d], &TTipper::TagesPlatz);
}

}  // namespace kw
