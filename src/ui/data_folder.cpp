#include "ui/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace kw::ui {

QString datendatei(const QString& relativ) {
    const QString programm = QCoreApplication::applicationDirPath();
    // The source tree before the configured installation: a program run from
    // its build folder shows the help it was built with.
    const QStringList ordner = {programm, programm + QStringLiteral("/../share/kugelwerkbl"),
                                QStringLiteral(KW_SOURCE_DATADIR),
                                QStringLiteral(KW_INSTALL_DATADIR)};
    for (const QString& o : ordner) {
        const QFileInfo datei(QDir(o).filePath(relativ));
        if (datei.exists()) return QDir::cleanPath(datei.absoluteFilePath());
    }
    return {};
}

}  // namespace kw::ui
