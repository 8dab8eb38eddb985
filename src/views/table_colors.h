// The cell colours every grid of the main window shares: body cells plain or
// in alternating rows, one text colour for all cells, header cells and fixed
// columns left to the system's button face.
#pragma once

#include "views/color.h"
#include "views/grid.h"

namespace kw {

struct Tabellenfarben {
    Rgb TableColor = farbe::Weiss;
    Rgb TableRasterColor = Rgb::from_hex(0xF5F5F5);
    Rgb TableFontColor = farbe::Schwarz;
    bool UseRasterColor = true;
};

// Colours every cell of the grid: body cells in odd rows (the grid's own row
// numbers, the header being row 0) get TableColor, in even rows
// TableRasterColor when UseRasterColor is on.
void faerbe_tabelle(Grid& grid, const Tabellenfarben& farben);

}  // namespace kw
