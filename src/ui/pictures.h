// The program's own pictures, drawn in code: the title picture of the start
// window and the Info dialog, and the toolbar symbols.
#pragma once

#include <QIcon>
#include <QRect>

class QPainter;

namespace kw::ui {

// A football on a dark pitch with the program's name.
void male_titelbild(QPainter& p, const QRect& rect);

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
