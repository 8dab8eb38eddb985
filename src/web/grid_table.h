// A grid of the window as an HTML table: one `tr` per grid row, one `td` per
// visible cell with its text, and the row classes type0 to type4 chosen by
// the colour in which the window paints the row.
#pragma once

#include <string>

#include "settings/settings.h"
#include "views/grid.h"

namespace kw {

struct Tabellenstil {
    // HTML table attributes (TableBorderWidth, TableCellSpacing, TableCellPadding).
    int Rahmen = 0;
    int Abstand = 1;
    int Auffuellung = 1;
    // The colours the window paints rows in.
    Rgb TableColor = farbe::Weiss;
    Rgb TableRasterColor = Rgb::from_hex(0xF5F5F5);
    Rgb TableTopColor = Rgb::from_hex(0x00C400);
    Rgb TableFlopColor = Rgb::from_hex(0xFF2424);
    // Rows and cells in the best and worst colours become type3 and type4;
    // without, they are plain rows and cells.
    bool Marken = true;
};

Tabellenstil TabellenstilAus(const TEinstellungen& e);

// GridToHTML with the class conversion: a row takes the class of the colour
// of its first visible cell (TableColor type1, TableRasterColor type2, the
// best colour type3, the worst type4, a fixed cell in the system's colour
// type0; later ones win where colours coincide); a cell in the best or worst
// colour carries that class itself; text colours are left to the stylesheet.
// Columns of width 0 are hidden in the window and left out here.
std::string GridToHTML(const Grid& grid, const Tabellenstil& stil);

// The grid without column `spalte` (the account column the organiser keeps
// to himself).
Grid OhneSpalte(Grid grid, int spalte);

}  // namespace kw
