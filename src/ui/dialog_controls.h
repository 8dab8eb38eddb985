// The small pieces the web dialogs are built from: captions written in
// UTF-8 and check boxes named like the settings they edit.
#pragma once

#include <QCheckBox>
#include <QString>

namespace kw::ui {

inline QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

inline QCheckBox* schalter(const char* name, const char* text, bool an) {
    auto* c = new QCheckBox(u(text));
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(an);
    return c;
}

}  // namespace kw::ui
