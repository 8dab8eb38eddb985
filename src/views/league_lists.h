// The grids of the pages "Liga", "Spieltage" and "Tipper": the team list, the
// fixture grid of the current matchday, the teams still free on it, and the
// tipper list.
#pragma once

#include "model/round.h"
#include "views/grid.h"
#include "views/table_colors.h"

namespace kw {

// Columns of the fixture grid.
enum PaarungsSpalte : int { SpalteDatum = 0, SpalteUhrzeit = 1, SpalteHeim = 2, SpalteGast = 3 };

// "Nr.", "Teamname ausführlich", "Abk.": one row per team, one empty row for
// an empty league.
Grid TeamListeGrid(const TTipprunde& runde, const Tabellenfarben& farben);

// The pairings of AktuellerSpieltag as the pairing bytes say: row p holds the
// home team's date, time and name and the away team's name of pairing p. The
// grid has as many body rows as the highest pairing number in use, at least
// `mindest_zeilen` (and at least one). Date and time cells are editable in
// rows with a home team.
Grid SpielpaarungGrid(const TTipprunde& runde, const Tabellenfarben& farben,
                      int mindest_zeilen = 1);

// Highest pairing number in use at matchday d (0 when none).
int HoechstePaarung(const TTipprunde& runde, int d);

// One column without header: the full names of the teams without a pairing at
// AktuellerSpieltag, in team-list order.
Grid FreieTeamsGrid(const TTipprunde& runde, const Tabellenfarben& farben);

// "Nr.", "Tippername": one row per tipper, one empty row when there is none.
Grid TipperListeGrid(const TTipprunde& runde, const Tabellenfarben& farben);

}  // namespace kw
