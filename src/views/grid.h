// The contents of a grid as data. Functions in views/ compute a Grid from the
// round and the view options; the Qt grid widget shows it, the HTML export
// writes it as a table and printing paints it, so all three agree.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "views/color.h"

namespace kw {

enum class Align { Left, Center, Right };

struct Cell {
    // Windows-1252 text. It may hold "\n" line breaks and the markup
    // "<SUB>...</SUB>" (subscript) that the overviews use for tip points.
    std::string text;
    Align align = Align::Left;
    bool bold = false;
    bool editable = false;
    // No colour: the default of the cell's kind (fixed cells: the system's
    // button face and window text).
    std::optional<Rgb> background;
    std::optional<Rgb> foreground;
};

struct Grid {
    int fixed_rows = 1;  // header rows at the top
    int fixed_cols = 0;  // fixed columns at the left
    std::vector<int> col_widths;   // pixels, one per column
    std::vector<int> row_heights;  // pixels per row; empty = default height
    std::vector<std::vector<Cell>> rows;  // fixed rows included; all rows have col_count() cells

    int row_count() const { return static_cast<int>(rows.size()); }
    int col_count() const { return static_cast<int>(col_widths.size()); }
    bool is_fixed(int row, int col) const { return row < fixed_rows || col < fixed_cols; }

    Cell& at(int row, int col) { return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    const Cell& at(int row, int col) const {
        return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }

    // Sets the shape: `cols` columns of the given widths, `n` empty rows.
    void resize(int n_rows, std::vector<int> widths) {
        col_widths = std::move(widths);
        rows.assign(static_cast<std::size_t>(n_rows), std::vector<Cell>(col_widths.size()));
    }
    // Appends an empty row and returns it.
    std::vector<Cell>& add_row() {
        rows.emplace_back(col_widths.size());
        return rows.back();
    }
};

}  // namespace kw
