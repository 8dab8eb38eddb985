// Qt's own dialogs and buttons (file, print and colour dialogs, the standard
// buttons of message boxes, the calendar) in German, like everything else
// the program shows.
#pragma once

class QCoreApplication;
class QTranslator;

namespace kw::ui {

// Installs Qt's German translations ("qtbase_de") into `app` and makes German
// the default locale (month and day names). The translator belongs to `app`;
// nullptr when the translations are not installed (the dialogs then stay in
// Qt's English).
QTranslator* QtAufDeutsch(QCoreApplication& app);

}  // namespace kw::ui
