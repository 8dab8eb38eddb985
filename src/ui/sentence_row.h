// Dialogs that read like sentences: texts and controls side by side in one
// line ("Der Tipper [box] erhält ab dem [box] . Spieltag").
#pragma once

#include <QBoxLayout>
#include <initializer_list>
#include <variant>

class QWidget;

namespace kw::ui {

using Satzteil = std::variant<const char*, QWidget*>;

// Appends the line to `layout`: a label for every text (UTF-8), the controls
// as they are, and the free space after them.
void satz(QBoxLayout* layout, std::initializer_list<Satzteil> teile);

}  // namespace kw::ui
