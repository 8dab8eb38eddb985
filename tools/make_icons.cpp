// Draws the program's symbols into the PNG files of the desktop's icon theme:
//   <folder>/hicolor/<n>x<n>/apps/kugelwerkbl.png         the program
//   <folder>/hicolor/<n>x<n>/mimetypes/kugelwerkbl-datei.png   its files
// The build runs it, so the pictures always match the code that draws them.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "ui/pictures.h"

namespace {

bool schreibe(const QString& ordner, int groesse, const QString& art, const QString& name,
              void (*male)(QPainter&, const QRectF&)) {
    const QString pfad = QStringLiteral("%1/hicolor/%2x%2/%3").arg(ordner).arg(groesse).arg(art);
    if (!QDir().mkpath(pfad)) return false;
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    male(p, QRectF(0, 0, groesse, groesse));
    p.end();
    return bild.save(pfad + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: make_icons ORDNER\n");
        return 2;
    }
    // Nothing is shown: the offscreen platform works on every build machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        if (!schreibe(ordner, groesse, QStringLiteral("apps"), QStringLiteral("kugelwerkbl"),
                      kw::ui::male_programmsymbol) ||
            !schreibe(ordner, groesse, QStringLiteral("mimetypes"),
                      QStringLiteral("kugelwerkbl-datei"), kw::ui::male_dateisymbol)) {
            std::fprintf(stderr, "Kann die Symbole in %s nicht schreiben!\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
