// How the statistics grids write their numbers: counts with "-" for nothing,
// shares in percent with one decimal or as whole numbers, and the grid of a
// result frequency table (TeamStat2, TipperStat2).
#pragma once

#include <cstdint>
#include <string>

#include "evaluation/result_distribution.h"
#include "views/grid.h"
#include "views/table_colors.h"

namespace kw {

// A count; 0 and the "nothing counted" -1 show as "-".
std::string AnzahlText(int64_t anzahl);

// anzahl x 100 / summe with one decimal in the shortest form and "%"
// ("37,5%", "50%"); "-" for a count of 0 or less or a sum of 0 or less.
std::string AnteilText(int64_t anzahl, int64_t summe);

// anzahl x 100 / summe rounded to a whole number and "%"; a sum below 1
// counts as 1.
std::string ProzentText(int64_t anzahl, int64_t summe);

// Columns "Erg." and "Anzahl" (counts) or "Anteil %" (percentages); one row
// per result of the table in its order: home goals ":" away goals, " H" or
// " A" for a result seen as home or away team, then the count (halved with
// `halbiert`, for the table of all teams where every match was counted once
// per team) or its share of the total. One empty row for an empty table.
Grid ErgebnisHaeufigkeitGrid(const Ergebnisverteilung& verteilung, bool halbiert, bool prozent,
                             const Tabellenfarben& farben);

}  // namespace kw
