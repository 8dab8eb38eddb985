// The special rules that act on a tipper's matchday or on the whole matchday,
// each as one step of TipperAuswertung. The rules that act on a single tip
// live in BewerteTipp; the money rules in the account.
#pragma once

#include <cstdint>
#include <vector>

#include "model/round.h"

namespace kw {

// Goals of matchday d as the matchday-goals tip is compared with them: the
// home team's goals and conceded goals of every match, each where above 0.
int64_t SpieltagTore(const TTipprunde& runde, int d);

// 'Zusatzpunkte ohne Auswirkung auf Jokerregel' for a tip of category c,
// added after the joker rule.
int32_t OhneJokerZusatz(const TTippRegeln& regeln, int c);

// 'Viele richtige Tipps': more than VieleTreffer tips of at least the category
// on matchday d.
void VieleRichtigeTipps(const TTippRegeln& regeln, TTipper& tipper, int d);

// Point manipulations of matchday d (before or after the special points).
void Punktemanipulationen(TTipprunde& runde, int d);

// 'Außenseiter-Tipp': reads AussenseiterZaehler as the tip scoring of d left it.
void Aussenseiterpunkte(TTipprunde& runde, int d);

// The best matchday score B and, among the tippers with it, the most exact
// tips E. Sets Tageshoechstpunkte[d].
struct Tagesbestwert {
    int32_t punkte = -100;
    int32_t exakt = -10;
};
Tagesbestwert Bestwert(TTipprunde& runde, int d);

// The record score of the range so far, and its value before this matchday.
struct Rekordstand {
    int32_t wert = -10;
    int32_t vorher = -10;
};

// 'Tagessieger' and 'Rekordhalter' for matchday d; komplett = SpieltagKomplett(d).
void TagessiegUndRekord(TTipprunde& runde, int d, Tagesbestwert best, bool komplett,
                        Rekordstand& rekord);

// 'Tippabgabe vergessen': getippt[i] tells whether tipper i tipped d. Sets
// Tagesminimum[d]; with the rule on, tippers without tips get the reference
// score.
void VergesseneTipps(TTipprunde& runde, int d, const std::vector<char>& getippt);

}  // namespace kw
