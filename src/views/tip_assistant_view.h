// The table of the window "Tipp-Assistent": the two teams of one pairing
// side by side with their position, points, goals, the other leg, their
// series of results and their home and away record. The HTML tip forms
// write the same table as the statistics popup of every match.
#pragma once

#include "model/round.h"
#include "views/grid.h"
#include "views/table_colors.h"

namespace kw {

// Fills the assistant's table for pairing `paarung` of matchday d (the row
// selected in the results grid): row labels in a fixed first column, the
// home team's figures, the away team's. Only the labels when the pairing
// does not have both teams.
Grid TippAssistentGrid(const TTipprunde& runde, int d, int paarung, const Tabellenfarben& farben);

}  // namespace kw
