/*
 * Applies the shared Tabellenfarben to a grid: every cell gets the text colour, and only non-fixed
 * cells get a background, alternating by the grid's own row index.
 */
#include "views/table_colors.h"

namespace kw {

void faerbe_tabelle(Grid& g, const Tabellenfarben& f) {
    for (int r = 0; r < g.row_count(); ++r) {
        for (int c = 0; c < g.col_count(); ++c) {
            Cell& cell = g.at(r, c);
            cell.foreground = f.TableFontColor;
            if (g.is_fixed(r, c)) continue;
            const bool ungerade = r % 2 == 1;  // the grid's own row number
            cell.background = (!f.UseRasterColor || ungerade) ? f.TableColor : f.TableRasterColor;
        }
    }
}

}  // namespace kw
