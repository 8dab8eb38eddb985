/*
 * Returns the tippers of a round as pointers in one of three orders; the round's own list is left
 * as it is. The point orders sort with keys in this sequence: points, then the rule's second
 * criterion, then name. The name order sorts uppercased copies of the names.
 */
#include "views/tipper_order.h"

#include <algorithm>

#include "model/text.h"

namespace kw {

namespace {

// Second key for tied points. Rule 1 counts exact tips. Rule 2 adds exact, difference and tendency
// hits. Any other rule gives 0, leaving the tie to the name.
int64_t zweites_kriterium(const TTipper& t, int sort_platz, int e) {
    switch (sort_platz) {
        case 1:
            return t.Exakt[e];
        case 2:
            return int64_t{t.Exakt[e]} + t.Differenz[e] + t.Tendenz[e];
        default:
            return 0;
    }
}

}  // namespace

std::vector<const TTipper*> TipperReihenfolge(const TTipprunde& r, int sortierung, int d) {
    std::vector<const TTipper*> folge;
    for (const auto& t : r.Tipper) folge.push_back(t.get());
    if (sortierung == PunkteAktuellerTag || sortierung == PunkteGesamt) {
        // Entry 0 holds the totals; matchday d is clamped to 0..kMaxSpieltage so it stays a valid
        // index.
        const int e = sortierung == PunkteGesamt ? 0 : std::clamp(d, 0, kMaxSpieltage);
        const int regel = r.Regeln.SortPlatz();
        std::stable_sort(folge.begin(), folge.end(), [&](const TTipper* a, const TTipper* b) {
            if (a->Punkte[e] != b->Punkte[e]) return a->Punkte[e] > b->Punkte[e];
            const int64_t ka = zweites_kriterium(*a, regel, e),
                          kb = zweites_kriterium(*b, regel, e);
            if (ka != kb) return ka > kb;
            return a->Name < b->Name;
        });
    } else {
        // Each uppercased key is built once per tipper rather than at every comparison. Equal keys
        // keep the round's order because the sort is stable.
        std::vector<std::pair<std::string, const TTipper*>> namen;
        for (const TTipper* t : folge) namen.emplace_back(upper_ascii(t->Name), t);
        std::stable_sort(namen.begin(), namen.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < namen.size(); ++i) folge[i] = namen[i].second;
    }
    return folge;
}

}  // namespace kw
