// The desktop program: the title picture while the main window is built, then
// the window and the event loop.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>

#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/title_picture.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kugelwerk BL"));
    QApplication::setOrganizationName(QStringLiteral("Kugelwerk"));
    QFont schrift(QStringLiteral("Arial"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSize(8);
    QApplication::setFont(schrift);

    kw::ui::TitelFenster titel;
    titel.zeigen();

    kw::ui::MainWindow fenster;
    // A file named on the command line is found from where the program was
    // started, before the working directory moves to the program's folder.
    QStringList argumente;
    for (const QString& a : QApplication::arguments().mid(1))
        argumente << QFileInfo(a).absoluteFilePath();
    // Relative paths in the program's folder work as they always have.
    if (!QDir::setCurrent(QApplication::applicationDirPath()))
        fenster.meldungen().information(
            QStringLiteral("Kann nicht ins Kugelwerk BL Ordner wechseln!"));
    fenster.starten(argumente);
    fenster.show();
    titel.close();
    return app.exec();
}
