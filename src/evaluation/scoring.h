// Tip scoring: the points of one tip against the result of its match
// (TippWertung), and the matchday loop over a range that scores every tip of
// every tipper, adds the special points of the matchday and ranks the tippers
// after each matchday (TipperAuswertung).
#pragma once

#include <cstdint>

#include "model/round.h"

namespace kw {

// Categories of a tip, the low 4 bits of TTipp::Wertung.
enum Kategorie : int { KeinTreffer = 0, Tendenz = 1, Differenz = 2, Exakt = 3 };

inline int kategorie(uint8_t wertung) {
    return wertung % 16;
}

// Scored tips of the tipper at entry e (matchday e, or 0 for the totals) of at
// least the category in the direct encoding: 0 exact, 1 at least difference,
// 2 at least tendency; 0 for any other value.
int64_t TippsMindestens(const TTipper& tipper, int e, int32_t kategorie);

struct TippBewertung {
    int32_t Punkte = 0;
    uint8_t Wertung = 0;  // low 4 bits category, high 4 bits joker amount applied
};

// The points of the tip (heim:gast) on the result (rh:ra) under the rules; joker
// is the tip's Joker byte (non-zero = joker match). A tip or a result with a
// negative number scores (0, 0).
TippBewertung BewerteTipp(const TTippRegeln& regeln, int heim, int gast, int rh, int ra, int joker);

// The points of a tip on match m of matchday d, whose result is read from the
// home team of entry m-1 of Paarungen[d]. A match that is not in the list, has
// no home team or no complete result scores (0, 0).
TippBewertung TippWertung(const TTipprunde& runde, int d, int m, int heim, int gast, int joker);

// Scores matchdays von..bis for every tipper: tip points, categories, special
// points, table-tip points, manipulations, and the two rankings of every
// matchday. Entry 0 of the tipper arrays becomes the total over the range.
// Derived entries of matchdays outside the range are cleared, so nothing stale
// can be read as if it had been evaluated; an empty range clears the totals.
void TipperAuswertung(TTipprunde& runde, int von, int bis);

}  // namespace kw
