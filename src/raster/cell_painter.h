// Paints one cell of a kw::Grid with QPainter: the grid widget on screen and
// the printed pages draw their cells alike.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QRect>

#include "views/grid.h"

namespace kw {

// Background, text colour, alignment, bold, line breaks and <SUB> subscripts
// of the cell. Fixed cells without a colour of their own take the palette's
// button face and get a line at their right and bottom edge in its "Mid"
// colour; `selected` paints the palette's highlight. The font may be sized in
// points or in pixels.
void male_zelle(QPainter& p, const QRect& rect, const Cell& cell, bool fixed, bool selected,
                const QPalette& palette, const QFont& font);

// The width a column needs so that male_zelle shows the cell's text whole:
// its widest line, subscripts in the smaller font, the margins included.
int zellen_breite(const Cell& cell, const QFont& font);

}  // namespace kw
