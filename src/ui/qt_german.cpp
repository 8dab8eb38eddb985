#include "ui/qt_german.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "ui/data_folder.h"

namespace kw::ui {

// Makes German the default locale and installs Qt's "qtbase_de" translator, trying Qt's
// translations path first and then the program's data folder. On success the translator is
// returned as a child of app.
QTranslator* QtAufDeutsch(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* uebersetzung = new QTranslator(&app);
    // Qt's own folder (Debian's qt6-translations-l10n), else a copy that
    // comes with the program.
    const QStringList ordner = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                datendatei(QStringLiteral("translations"))};
    for (const QString& o : ordner) {
        // Empty paths are skipped, and a folder counts only if both loading and installing
        // succeed.
        if (!o.isEmpty() && uebersetzung->load(QStringLiteral("qtbase_de"), o) &&
            QCoreApplication::installTranslator(uebersetzung))
            return uebersetzung;
    }
    // No folder worked, so the translator is deleted rather than left unused as a child of app;
    // the German locale stays set either way.
    delete uebersetzung;
    return nullptr;
}

}  // namespace kw::ui
