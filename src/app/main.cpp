// The desktop program: the title picture while the main window is built, then
// the window and the event loop.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <cstdio>
#include <string_view>

#include "model/version.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/qt_german.h"
#include "ui/self_test.h"
#include "ui/title_picture.h"
#include "ui/window_placement.h"

namespace {

constexpr const char* kAufruf =
    "Aufruf: kugelwerkbl [DATEI]\n"
    "\n"
    "Startet Kugelwerk BL und öffnet die Spieldatei DATEI (.bltip, .bltip.bak,\n"
    ".kgwk). Eine Austauschdatei (.blexd, .kexd) wird in die zuletzt benutzte\n"
    "Spieldatei übernommen.\n"
    "\n"
    "  --version              die Programmversion\n"
    "  --help                 dieser Text\n"
    "  --selbsttest [DATEI]   prüft die Installation ohne Fenster: öffnet DATEI,\n"
    "                         zeigt Titel, Dateityp, Hilfe und Demo-Saison und\n"
    "                         gibt Meldungen auf stderr aus (Rückgabewert 0, wenn\n"
    "                         alles in Ordnung ist). Mit QT_QPA_PLATFORM=offscreen\n"
    "                         auch ohne Bildschirm.\n";

}  // namespace

int main(int argc, char** argv) {
    // Answers that need no window, so they work without a display too.
    const std::string_view erstes = argc > 1 ? argv[1] : "";
    if (erstes == "--version") {
        std::printf("kugelwerkbl %s\n", kw::version_text(kw::kProgrammVersion).c_str());
        return 0;
    }
    if (erstes == "--help" || erstes == "-h") {
        std::fputs(kAufruf, stdout);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kugelwerk BL"));
    QApplication::setOrganizationName(QStringLiteral("Kugelwerk"));
    // The desktop finds the menu entry and its symbol by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("kugelwerkbl"));
    QApplication::setWindowIcon(kw::ui::programmsymbol());
    kw::ui::QtAufDeutsch(app);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSize(8);
    QApplication::setFont(schrift);

    // A file named on the command line is found from where the program was
    // started, before the working directory moves to the program's folder.
    QStringList argumente;
    for (const QString& a : QApplication::arguments().mid(1))
        argumente << QFileInfo(a).absoluteFilePath();
    const bool selbsttest = erstes == "--selbsttest";
    if (selbsttest) argumente.removeFirst();

    // Relative paths in the program's folder work as they always have.
    const bool im_programmordner = QDir::setCurrent(QApplication::applicationDirPath());
    if (selbsttest) return kw::ui::Selbsttest(argumente);

    kw::ui::TitelFenster titel;
    titel.zeigen();

    kw::ui::MainWindow fenster;
    if (!im_programmordner)
        fenster.meldungen().information(
            QStringLiteral("Kann nicht ins Kugelwerk BL Ordner wechseln!"));
    fenster.starten(argumente);
    fenster.show();
    // Inside the screen, title bar and all, whatever its size and scale.
    kw::ui::InsBild(&fenster);
    titel.close();
    return app.exec();
}
