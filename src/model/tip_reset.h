// "Alle Tipps zurücksetzen": a new season set up from the file of the last
// one keeps its tippers, league and rules, but no tip, no point or money
// correction and no table tip of the old season.
#pragma once

#include <string>

#include "model/round.h"

namespace kw {

// The texts of the dialog "Tipps zurücksetzen".
std::string ZuruecksetzenErklaerung();    // "Wenn Sie "Alle Tipps und ..." wählen, ..."
std::string ZuruecksetzenHinweis();       // "Dies kann z.B. sinnvoll sein, ..."
std::string ZuruecksetzenKnopf();         // "Alle Tipps und Tipper-Manipulationen zurücksetzen"
std::string ZuruecksetzenBestaetigung();  // "Die Tipps wurden zurückgesetzt!"

// Empties every tipper's tip lists of all matchdays, sets his point and
// account corrections to 0 and clears both table-tip arrays; the current
// matchday becomes 1. Names, addresses, passwords and paid flags, the teams
// with their fixtures, results and corrections, the rules and Gespeichert
// stay as they are.
void AlleTippsZuruecksetzen(TTipprunde& runde);

}  // namespace kw
