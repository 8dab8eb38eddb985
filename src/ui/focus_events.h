// Edits are taken over when a control loses the keyboard focus, as the
// organiser is used to: these helpers call a function when the focus leaves
// or enters a control (a switch to another window does not count).
#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace kw::ui {

// `fn` runs when the focus leaves `w` (and everything inside it) for another
// control of the same window.
void beim_verlassen(QWidget* w, std::function<void()> fn);
// `fn` runs when the focus enters `w` from outside it.
void beim_betreten(QWidget* w, std::function<void()> fn);

// Enter in one of the fields of a form clicks the one of its `knoepfe` that
// `wahl` gives at that moment (the form's action), which shows as the
// default button while one of the fields has the focus.
void enter_klickt(const QList<QLineEdit*>& felder, const QList<QPushButton*>& knoepfe,
                  std::function<QPushButton*()> wahl);

}  // namespace kw::ui
