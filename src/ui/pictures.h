// The program's own pictures, drawn in code: the title picture of the start
// window and the Info dialog, and the toolbar symbols.
#pragma once

#include <QIcon>
#include <QRect>

class QPainter;

namespace kw::ui {

// A football on a dark pitch with the program's name.
void male_titelbild(QPainter& p, const QRect& rect);

// The program's symbol for the desktop (menus, task bar, file manager): a
// football on a square of pitch with the three steps of a ranking. Fills the
// square `rect`; small sizes leave out what would only blur.
void male_programmsymbol(QPainter& p, const QRectF& rect);
// The symbol of the program's files: a sheet with a folded corner and the ball.
void male_dateisymbol(QPainter& p, const QRectF& rect);
// The program's symbol in the sizes a window system asks for.
QIcon programmsymbol();

enum class Symbol {
    Neu,
    Oeffnen,
    Speichern,
    Ergebnisse,
    Ablage,
    Postfach,
    Drucken,
    Html,
    Homepage,
    Hilfe,
    Beenden
};
QIcon symbol(Symbol s);

}  // namespace kw::ui
