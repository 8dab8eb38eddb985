// The page "Spieltagübersicht": every tipper's tips on every match of one
// matchday with their success, his money and points of the day, and the
// legend of the marks.
#pragma once

#include <string>
#include <vector>

#include "model/round.h"
#include "views/grid.h"
#include "views/view_options.h"

namespace kw {

// Fills `UebersichtGrid1` for matchday d after an evaluation of a standings
// range that contains d (the page widens the range first, see
// TipperbereichErweitern). Row 0 the match headers, row 1 the results, with
// "TipTendency" row 2 the tip distribution; then one row per tipper in the
// order "SortRule"; columns position, name, one per match, the table-tip
// points when due, "Konto", "Punkte". Non-const only because the money of the
// matchday is booked through the account.
Grid UebersichtGrid(TTipprunde& runde, int d, const Ansichtsoptionen& optionen);

// Table-tip points are due at d: MeisterIntervall is not 0, d is a multiple
// of it, and the table of d's half scores some position.
bool TabellenpunkteFaellig(const TTipprunde& runde, int d);

// The group "Legende": each marker text with its meaning.
struct Legendeneintrag {
    std::string Marke;
    std::string Bedeutung;
};
std::vector<Legendeneintrag> UebersichtLegende(const Ansichtsoptionen& optionen);

// The grid's height on a page of the given height: the smaller of the page
// height - 84 and (tippers, plus 1 with the distribution row) x 21 + 78; 77
// without tippers.
int UebersichtHoehe(int seitenhoehe, int anzahl_tipper, bool verteilung);

}  // namespace kw
