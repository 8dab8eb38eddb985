// The one place where the core's Windows-1252 texts meet Qt's Unicode.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "model/text.h"

namespace kw::ui {

inline QString qs(std::string_view cp1252) {
    return QString::fromStdString(cp1252_to_utf8(cp1252));
}

inline std::string cp(const QString& text) {
    return utf8_to_cp1252(text.toStdString());
}

// A message of the core as a message box shows it: a CR is a line break.
inline QString meldungstext(std::string_view cp1252) {
    QString t = qs(cp1252);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    return t;
}

}  // namespace kw::ui
