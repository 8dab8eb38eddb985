// What the dialog "Tabellentipps" writes into the round: the points and
// classes of the positions, a tipper's team for a position, and the rules of
// the table tip.
#pragma once

#include <string>
#include <string_view>

#include "model/round.h"
#include "views/grid.h"

namespace kw {

// Leaving a points grid of table h (as MeisterPunkteGrid filled it): every
// row p becomes the entry class x 256 + points when its points text is a
// whole number, the class being the code of the class cell's first letter
// minus 63 (0 for an empty cell or a code below 63); 0 when the points text is
// no whole number.
void MeisterPunkteUebernehmen(TTipprunde& runde, int h, const Grid& grid);

// A team chosen for position p of table h (its name, or
// "-- kein Team gesetzt --" for none) is stored at once.
void MeisterTippSetzen(TTipprunde& runde, TTipper& tipper, int h, int p, std::string_view team);

// Leaving the field "Alle ... Spieltage": a whole number becomes
// MeisterIntervall; other text changes nothing. Returns whether it was taken.
bool MeisterIntervallSetzen(TTipprunde& runde, std::string_view text);

// 'genau' / 'mindestens' are stored as they are clicked.
void MeisterMindestensSetzen(TTipprunde& runde, bool mindestens);

// What "Übernehmen" and "Schließen" store besides the tips (which are stored
// as they are chosen).
struct MeisterRegelwahl {
    bool Klassen = false;       // "Platzierungskategorieren"
    int Halbrunden = 0;         // item of "Hin-/Rückrunde": 0 one table, 1 two tables
    bool ZaehltZumTag = false;  // "Tabellentipp zählt zur Tagesauswertung des Spieltages"
    std::string Intervall;      // the field "Alle ... Spieltage"
    bool Mindestens = false;    // "mindestens" instead of "genau"
};
void MeisterRegelnUebernehmen(TTipprunde& runde, const MeisterRegelwahl& wahl);

}  // namespace kw
