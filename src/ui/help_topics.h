// The places in the German help (data/help/) that the window opens. A topic
// names a page of the help, with an anchor where a dialog has a section of
// its own ("email.html#einstellungen"). A bare anchor ("Emailfunktionen")
// is a section of the table of contents: older calls name their topic so,
// and index.html keeps those sections, each leading on to its page.
#pragma once

#include <QLatin1String>
#include <QString>
#include <QUrl>

namespace kw::ui {

namespace hilfethema {
inline constexpr QLatin1String kInhalt{"index.html"};
inline constexpr QLatin1String kEmailEinstellungen{"email.html#einstellungen"};
inline constexpr QLatin1String kFTPEinstellungen{"ftp.html#einstellungen"};
inline constexpr QLatin1String kTabellenoptionen{"tabellenoptionen.html"};
inline constexpr QLatin1String kFormulareinstellungen{"html-export.html#formulareinstellungen"};
inline constexpr QLatin1String kHomepageGenerator{"homepage.html#dialog"};

// Every topic the window opens, so that a test can check each one.
inline constexpr QLatin1String kAlle[] = {
    kInhalt,           kEmailEinstellungen,    kFTPEinstellungen,
    kTabellenoptionen, kFormulareinstellungen, kHomepageGenerator};
}  // namespace hilfethema

// The address of `thema` in the help whose table of contents is the file
// `index` (an absolute path); an empty topic is the table of contents.
QUrl HilfeUrl(const QString& index, const QString& thema);

}  // namespace kw::ui
