/*
 * Turns a help topic into a local file address beside the table of contents. Anything after '#'
 * becomes the anchor.
 */
#include "ui/help_topics.h"

#include <QDir>
#include <QFileInfo>

namespace kw::ui {

QUrl HilfeUrl(const QString& index, const QString& thema) {
    const qsizetype raute = thema.indexOf(QLatin1Char('#'));
    QString seite = raute < 0 ? thema : thema.left(raute);
    QString anker = raute < 0 ? QString() : thema.mid(raute + 1);
    // Examples: "email.html#einstellungen" gives email.html with the anchor einstellungen;
    // "Emailfunktionen" gives the index file with that anchor; an empty topic gives the index file
    // alone.
    if (!seite.endsWith(QLatin1String(".html"))) {
        // A bare anchor: a section of the table of contents.
        anker = raute < 0 ? thema : anker;
        seite = QFileInfo(index).fileName();
    }
    QUrl url = QUrl::fromLocalFile(QFileInfo(index).absoluteDir().filePath(seite));
    if (!anker.isEmpty()) url.setFragment(anker);
    return url;
}

}  // namespace kw::ui
