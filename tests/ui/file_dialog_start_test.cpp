// Where the file dialogs start: in the folder of the game file behind the
// window with its name filled in, without one in the user's documents, never
// in the program's own folder; the real dialogs and the window's commands.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include "support/game_files.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"
#include "ui/message_boxes.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

struct Dialogblick {
    QString ordner;
    QStringList gewaehlt;
};

// Shows the real dialog `zeige` opens and reports where it stood (then
// cancels it).
template <typename F>
Dialogblick blick(F zeige) {
    Dialogblick b;
    QTimer::singleShot(0, [&b] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (d == nullptr) return;
        b.ordner = d->directory().absolutePath();
        b.gewaehlt = d->selectedFiles();
        d->reject();
    });
    EXPECT_TRUE(zeige().isEmpty());
    return b;
}

TEST(Dateidialoge, StartAtTheFileOrInTheDocuments) {
    TempDir dir;
    const QString ordner = QString::fromStdString(dir.path().string());
    const QString datei = QDir(ordner).filePath(QStringLiteral("Runde.bltip"));
    write_file(datei.toStdString(), "x");
    ui::QtMeldungen m(nullptr);
    const QString filter = QStringLiteral("Kugelwerk BL-Datei|*.bltip");

    Dialogblick b = blick([&] { return m.dateiOeffnen(QStringLiteral("Öffnen"), filter, datei); });
    EXPECT_EQ(b.ordner, ordner);
    EXPECT_EQ(b.gewaehlt, QStringList{datei});
    b = blick([&] {
        return m.dateiSpeichern(QStringLiteral("Speichern unter"), filter, QStringLiteral("bltip"),
                                datei);
    });
    EXPECT_EQ(b.ordner, ordner);
    EXPECT_EQ(b.gewaehlt, QStringList{datei});

    // Without a file: the documents, not the program's folder.
    b = blick([&] { return m.dateiOeffnen(QStringLiteral("Öffnen"), filter, QString()); });
    EXPECT_EQ(b.ordner, QDir(ui::dokumentenordner()).absolutePath());
    EXPECT_NE(b.ordner, QCoreApplication::applicationDirPath());
    b = blick([&] {
        return m.dateiSpeichernAls(QStringLiteral("Exportieren"), filter,
                                   QStringLiteral("Hans.blexd"));
    });
    EXPECT_EQ(b.ordner, QDir(ui::dokumentenordner()).absolutePath());
    EXPECT_EQ(b.gewaehlt,
              QStringList{QDir(ui::dokumentenordner()).filePath(QStringLiteral("Hans.blexd"))});
}

class FensterDateidialoge : public FensterTest {};

TEST_F(FensterDateidialoge, CommandsStartBesideTheGameFile) {
    UrlFaenger browser;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "oeffnen");
    TempDir dir;
    const QString ordner = QString::fromStdString(dir.path().string());
    const QString datei = QDir(ordner).filePath(QStringLiteral("Runde.bltip"));
    RundeBauer b;
    b.teams({"Aachen", "Bochum"}).spieltag(1, "Aachen-Bochum").tipper("Hans");
    speichere_spieldatei(b.runde(), datei.toStdString());

    // Without a file the web pages go to the documents, not to the
    // program's folder the settings name while none was chosen.
    ASSERT_EQ(QDir(QString::fromStdString(w().einstellungen().BrowseFolder)).absolutePath(),
              QCoreApplication::applicationDirPath());
    w().HtmlFormular();
    ASSERT_EQ(m().vorschlaege.size(), 1);
    EXPECT_EQ(m().vorschlaege.last(),
              QDir(ui::dokumentenordner()).filePath(QStringLiteral("Formular1.html")));

    w().DateiOeffnen(datei);
    w().AktualisiereAlleAnsichten();
    ASSERT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();
    w().aktion(QStringLiteral("Speichernunter1"))->trigger();
    w().aktion(QStringLiteral("Oeffnen1"))->trigger();
    w().aktion(QStringLiteral("Importieren1"))->trigger();
    EXPECT_EQ(m().starts, (QStringList{datei, datei, ordner}));
    w().HtmlFormular();
    EXPECT_EQ(m().vorschlaege.last(), QDir(ordner).filePath(QStringLiteral("Formular1.html")));

    // "Neu": no file any more.
    w().aktion(QStringLiteral("Neu1"))->trigger();
    w().aktion(QStringLiteral("Oeffnen1"))->trigger();
    EXPECT_EQ(m().starts.last(), QString());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

}  // namespace
}  // namespace kw::test
