// The grids of the dialog "Tabellentipps": the points (and placement
// classes) per table position, and a tipper's table tip, also in the display
// mode with the points earned that the HTML pages show.
#pragma once

#include <string>
#include <vector>

#include "model/round.h"
#include "views/grid.h"
#include "views/table_colors.h"

namespace kw {

enum MeisterSpalte : int { SpaltePlatz = 0, SpaltePunkte = 1, SpalteKlasse = 2, SpalteTeam = 1 };

// The label above the grids of table h: "Tabelle" for one table,
// "Hinrundentabelle" and "Rückrundentabelle" for two.
std::string MeisterTabellenTitel(bool zwei_tabellen, int h);

// Fills `MeisterPunkteTabelle` (h 0) or `MeisterPunkteTabelle2` (h 1): one
// row per position 1..number of teams with its points and its class letter
// ("Z" for an entry without class). Points and class are editable; the class
// column has width 0 (hidden) unless `mit_klassen`.
Grid MeisterPunkteGrid(const TTipprunde& runde, int h, bool mit_klassen,
                       const Tabellenfarben& farben);

// The letters of the class combo: "A" onwards, one per team.
std::vector<std::string> KlassenAuswahl(const TTipprunde& runde);

// The item that stands for no team.
std::string KeinTeamText();  // "-- kein Team gesetzt --"

// Fills `MeisterTippTabelle` (h 0) or `MeisterTippTabelle2` (h 1) for the
// tipper: one row per position of table h with a non-zero entry, labelled
// with the position, and the team he put there. With `anzeige` (the HTML
// pages) a third column "Punkte" holds the points the position earned in its
// half, and nothing is editable.
Grid MeisterTippGrid(const TTipprunde& runde, const TTipper& tipper, int h, bool anzeige,
                     const Tabellenfarben& farben);

// The combo of position p: "-- kein Team gesetzt --", then every team the
// tipper has not put on another scored position of table h.
std::vector<std::string> TeamAuswahl(const TTipprunde& runde, const TTipper& tipper, int h, int p);

}  // namespace kw
