/*
 * Hooks callbacks to the application's focus changes. One helper fires when the focus crosses the
 * border of a widget within that widget's own window. Another wires Enter in a group of line edits
 * to whichever button a chooser returns at that moment, and marks that button as the default while
 * one of the fields has the focus.
 */
#include "ui/focus_events.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace kw::ui {

namespace {

bool innerhalb(const QWidget* w, const QWidget* x) {
    // A widget counts as inside itself; a null focus widget is never inside.
    return x != nullptr && (x == w || w->isAncestorOf(x));
}

void beim_wechsel(QWidget* w, bool verlassen, std::function<void()> fn) {
    // w is the connection's context object, so the callback stops when w is destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, w,
                     [w, verlassen, fn = std::move(fn)](QWidget* alt, QWidget* neu) {
                         // A null new focus, or a new focus in another window, is ignored, so
                         // moving to another window or application does not count as leaving w.
                         if (neu == nullptr || neu->window() != w->window()) return;
                         const bool war = innerhalb(w, alt), ist = innerhalb(w, neu);
                         if (verlassen ? (war && !ist) : (!war && ist)) fn();
                     });
}

}  // namespace

void beim_verlassen(QWidget* w, std::function<void()> fn) {
    beim_wechsel(w, true, std::move(fn));
}
void beim_betreten(QWidget* w, std::function<void()> fn) {
    beim_wechsel(w, false, std::move(fn));
}

void enter_klickt(const QList<QLineEdit*>& felder, const QList<QPushButton*>& knoepfe,
                  std::function<QPushButton*()> wahl) {
    if (felder.isEmpty()) return;
    for (QLineEdit* feld : felder) {
        QObject::connect(feld, &QLineEdit::returnPressed, feld, [wahl] {
            if (QPushButton* b = wahl(); b && b->isEnabled()) b->click();
        });
    }
    // The first field is the context object, so this connection ends when that field is destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, felder.first(),
                     [felder, knoepfe, wahl](QWidget*, QWidget* neu) {
                         // Every button loses the default mark first; only when the focus landed
                         // in one of the fields does the button wahl returns get it back.
                         for (QPushButton* b : knoepfe) b->setDefault(false);
                         if (felder.contains(qobject_cast<QLineEdit*>(neu)))
                             if (QPushButton* b = wahl()) b->setDefault(true);
                     });
}

}  // namespace kw::ui
