// Tables from tips ("Tipptabellen"): the league table as it would stand had
// the results been as one tipper (or all tippers together) predicted, and the
// teams ordered by the tip points their matches brought.
#pragma once

#include <vector>

#include "model/round.h"

namespace kw {

struct TipptabellenReihenfolge {
    std::vector<TTeam*> Ligatabelle;        // teams in the order of the table from tips
    std::vector<TTeam*> Punktelieferanten;  // teams by tip points brought
};

// Fills the Tipptabelle counters of every team (see TipptabelleFeld) from the
// tips of one tipper over the standings range, or of every tipper summed when
// tipper is null ("Tipp-Gemeinschaft"), and returns both orders. The table
// from tips sorts by league points, goal difference and goals (equal teams
// share a position); the supplier list by points brought, then fewer matches
// tipped (positions shared when the points are equal).
TipptabellenReihenfolge Tipptabellen(TTipprunde& runde, const TTipper* tipper);

}  // namespace kw
