// The grid `ManiGrid` of the dialog "Manipulationsübersicht der Tipper": every
// tipper's point or account corrections per matchday of a range, with their
// sum.
#pragma once

#include "model/round.h"
#include "views/grid.h"
#include "views/table_colors.h"

namespace kw {

// The radio group "Manipulationseigenschaft".
enum class Manipulationseigenschaft { Punktestand, Kontostand };

// Header row "Tipper/STag" (100 px), one column per matchday von..bis headed
// by its number (25 px), "Ges."; one row per tipper in list order with his
// ManipulationPunkte or ManipulationKonto (as money) per matchday and their
// sum over the range. Without tippers one empty row; a start above the end
// gives no matchday columns and sums of 0. Body cells in the raster colours,
// without a text colour of their own.
Grid ManipulationsUebersichtGrid(const TTipprunde& runde, int von, int bis,
                                 Manipulationseigenschaft eigenschaft,
                                 const Tabellenfarben& farben);

// The dialog's height in pixels: tippers x 22 + 196, at most 500.
int ManipulationsUebersichtHoehe(int anzahl_tipper);

}  // namespace kw
