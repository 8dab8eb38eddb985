// The homepage generator in the window: its dialog with the preselected
// matchdays and the structure switches, the run from the menu, the tool bar
// and the export dialog, and the message of a round without tippers.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>

#include <map>
#include <regex>

#include "model/schedule.h"
#include "model/text.h"
#include "settings/settings.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "ui/homepage_dialog.h"
#include "ui/html_dialogs.h"
#include "ui/qt_text.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// Four teams on matchdays 1 to 3, with one result and one tipper, so the generator has the team
// and tipper it requires.
class HomepageBefehle : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        for (const char* n : {"Nordstadt", "Suedhafen", "Ostheim", "Westdorf"}) AddTeam(r(), n, "");
        for (int d = 1; d <= 3; ++d) {
            SetzeTeam(r(), d, 0, 1, Seite::Heim);
            SetzeTeam(r(), d, 1, 1, Seite::Gast);
            SetzeTeam(r(), d, 2, 2, Seite::Heim);
            SetzeTeam(r(), d, 3, 2, Seite::Gast);
        }
        // Matchday 1's only score: the first team beats the second 2:1. Each side's Tore mirrors
        // the other's GegenTore.
        r().team(0).Tore[1] = r().team(1).GegenTore[1] = 2;
        r().team(0).GegenTore[1] = r().team(1).Tore[1] = 1;
        AddTipper(r(), "Hans", "hans@example.org", "geheim");
        r().AktuellerSpieltag = 1;
        w().AktualisiereAlleAnsichten();
        // File URLs go to the catcher, so the run's attempt to show the site is recorded, not
        // opened.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "oeffnen");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        FensterTest::TearDown();
    }
    // Null when no generator dialog is the active modal widget, for example once it has closed.
    static ui::HomepageGeneratorDialog* dialog() {
        return qobject_cast<ui::HomepageGeneratorDialog*>(QApplication::activeModalWidget());
    }
    TempDir dir;
    UrlFaenger browser;
};

TEST_F(HomepageBefehle, MenuItemAndToolButtonAreEnabled) {
    for (const char* name : {"HomepageGenerator1", "HomepageButton"})
        EXPECT_TRUE(w().aktion(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_EQ(w().aktion(QStringLiteral("HomepageButton"))->toolTip(),
              QStringLiteral("Export der Übersichten als komplette Homepage"));
}

TEST_F(HomepageBefehle, TheRunWritesTheSiteIntoThePickedFolderAndOpensIt) {
    // The folder must exist before the run; the same path is pushed so the run's folder question
    // is answered with it.
    const fs::path ordner = dir / "homepage";
    fs::create_directories(ordner);
    m().ordner.push_back(QString::fromStdString(ordner.string()));
    // Set to 3 so the dialog's preselection can be checked against a current matchday that differs
    // from the played range.
    r().AktuellerSpieltag = 3;
    // Runs inside the dialog's exec once trigger() has opened it.
    QTimer::singleShot(0, [] {
        auto* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Homepage-Generator"));
        // The current matchday, the played range and the forms after it.
        EXPECT_EQ(d->VonBox1->currentText(), QStringLiteral("3"));
        EXPECT_EQ(d->ComboBox1->currentText(), QStringLiteral("1"));
        EXPECT_EQ(d->ComboBox2->currentText(), QStringLiteral("1"));
        EXPECT_EQ(d->ComboBox3->currentText(), QStringLiteral("2"));
        EXPECT_EQ(d->ComboBox4->currentText(), QStringLiteral("3"));
        // Table tips earn no points in this round.
        EXPECT_FALSE(d->CheckBox9->isVisibleTo(d));
        d->HomeTitel->setText(QStringLiteral("Tipprunde Büro"));
        // Index 1 is matchday 2, which the run then makes the round's current matchday.
        d->VonBox1->setCurrentIndex(1);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    w().aktion(QStringLiteral("HomepageButton"))->trigger();
    // The folder question is the only message, so nothing else was asked or reported.
    EXPECT_EQ(m().texte, QStringList{QStringLiteral(
                             "In welchem Ordner soll die Homepagevorlage gespeichert werden?")});
    // The chosen folder and the typed title are both stored in the window's settings by the run.
    EXPECT_EQ(w().einstellungen().BrowseFolder, ordner.string());
    EXPECT_EQ(w().einstellungen().HPTitle, W("Tipprunde Büro"));
    EXPECT_EQ(r().AktuellerSpieltag, 2);
    // Includes the matchday page for the chosen matchday 2, the form for matchday 3, and a
    // statistics image per tipper and per team.
    for (const char* datei : {"index.html", "liga.html", "tipper.html", "spieltag/Spieltag2.html",
                              "formular/Formular3.html", "stats/Hans.png", "stats/Westdorf.png"})
        EXPECT_TRUE(fs::is_regular_file(ordner / datei)) << datei;
    // Exactly one URL: the generated index page, opened once.
    ASSERT_EQ(browser.urls.size(), 1);
    EXPECT_EQ(browser.urls[0].toLocalFile().toStdString(), (ordner / "index.html").string());
    // The title's non-ASCII letter is written as a named HTML entity inside the h0 heading.
    EXPECT_NE(read_file(ordner / "index.html").find("<h0>Tipprunde B&uuml;ro</h0>"),
              std::string::npos);
}

TEST_F(HomepageBefehle, CancelledDialogOrFolderWritesNothing) {
    // Rejecting the dialog stops before the folder question, so no message is recorded.
    QTimer::singleShot(0, [] { dialog()->reject(); });
    w().aktion(QStringLiteral("HomepageGenerator1"))->trigger();
    EXPECT_TRUE(m().texte.isEmpty());
    // Accepted this time, but no folder is pushed, so the folder picker counts as cancelled.
    QTimer::singleShot(0, [] { dialog()->accept(); });
    w().aktion(QStringLiteral("HomepageGenerator1"))->trigger();
    // The folder question was still asked, but nothing was opened afterwards.
    EXPECT_EQ(m().texte.size(), 1);  // the folder picker, cancelled
    EXPECT_TRUE(browser.urls.isEmpty());
}

TEST_F(HomepageBefehle, ARoundWithoutTippersIsRefused) {
    // Without a tipper the command refuses before any dialog opens, so no timer is needed.
    DeleteTipper(r(), 0);
    w().AktualisiereAlleAnsichten();
    w().aktion(QStringLiteral("HomepageGenerator1"))->trigger();
    EXPECT_EQ(m().texte, QStringList{QString::fromUtf8(
                             "Zur Erzeugung einer Tipp-Homepage wird mind. ein Team und mind. "
                             "ein Tipper benötigt!")});
}

TEST_F(HomepageBefehle, StructureSwitchesAndTheOwnMenu) {
    // A reference, so the dialog below edits the window's own settings.
    TEinstellungen& e = w().einstellungen();
    e.Registration = false;
    e.Menu.clear();
    // Built directly and never shown, which is why visibility is tested with isVisibleTo.
    ui::HomepageGeneratorDialog d(r(), e);
    ASSERT_TRUE(d.BlockElemente->isChecked());
    EXPECT_TRUE(d.CheckBox1->isChecked());
    // In block layout the first box is forced on, and the own-menu box is offered.
    EXPECT_FALSE(d.CheckBox1->isEnabled());
    EXPECT_TRUE(d.CheckBox11->isVisibleTo(&d));
    // The frame layout frees the first box and hides the own-menu choice.
    d.Rahmen->click();
    EXPECT_TRUE(d.CheckBox1->isEnabled());
    EXPECT_FALSE(d.CheckBox11->isVisibleTo(&d));
    EXPECT_FALSE(d.menueSichtbar());
    // Back to block layout so the own-menu box is visible again for the click.
    d.BlockElemente->click();
    // The first check of the own menu fills it with the standard menu.
    d.CheckBox11->click();
    EXPECT_TRUE(d.menueSichtbar());
    const QString menue = d.MenueMemo->toPlainText();
    EXPECT_TRUE(menue.contains(QStringLiteral("href=\"tipper.html\"")));
    // Registration is off, so the standard menu has no sign-up page.
    EXPECT_FALSE(menue.contains(QStringLiteral("anmeldung.html")));
    EXPECT_TRUE(menue.endsWith(QStringLiteral("\n ")));
    // OK keeps the first 48 message lines.
    QStringList zeilen;
    for (int i = 0; i < 60; ++i) zeilen << QString::number(i);
    d.MitteilungMemo->setPlainText(zeilen.join(QChar('\n')));
    // Copies the dialog into the settings; the 60 lines are cut to their first 48.
    d.uebernehmen();
    EXPECT_EQ(e.Memo.size(), 48u);
    EXPECT_TRUE(e.OwnMenu);
    EXPECT_EQ(e.LayoutInt, TEinstellungen::BlockElemente);
}

TEST_F(HomepageBefehle, TheExportDialogStartsTheGenerator) {
    bool gezeigt = false;
    // The outer timer runs in the export dialog's loop; the inner one, queued before the click,
    // runs in the generator's loop that the click opens.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<ui::HtmlExportDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        QTimer::singleShot(0, [&] {
            gezeigt = dialog() != nullptr;
            if (gezeigt) dialog()->reject();
        });
        // The click blocks until the inner timer rejects the generator.
        d->findChild<QPushButton*>(QStringLiteral("SpeedButton3"))->click();
    });
    w().aktion(QStringLiteral("HTMLExport1"))->trigger();
    EXPECT_TRUE(gezeigt);
}

#ifdef KW_CLI
// Every file below the folder, by its path inside it.
std::map<std::string, std::string> site(const fs::path& ordner) {
    // Keyed by path relative to the folder, so two runs into different folders compare file by
    // file.
    std::map<std::string, std::string> dateien;
    for (const auto& x : fs::recursive_directory_iterator(ordner))
        if (x.is_regular_file()) {
            std::string text = read_file(x.path());
            // The time of the run is all that may differ.
            text = std::regex_replace(text, std::regex("Zuletzt aktualisiert am [^<]* Uhr"),
                                      "Zuletzt aktualisiert am ... Uhr");
            // Calendar stamps carry the run time too, so they are masked like the update line.
            text = std::regex_replace(text, std::regex("DTSTAMP:[0-9TZ]+"), "DTSTAMP:...");
            dateien[fs::relative(x.path(), ordner).string()] = text;
        }
    return dateien;
}

// The demo season opened in the window and given to the command line: both
// make the homepage from the ranges the window shows (the file keeps the
// standings range up to the last played matchday, the window raises it to
// the current one), so both write the same files with the same contents, and
// the command line counts every file it wrote.
TEST_F(FensterTest, WindowAndCommandLineWriteTheSameHomepage) {
    // Two copies of the demo, so neither run can see changes written by the other.
    TempDir dir;
    const fs::path demo = fs::path(KW_SOURCE_DIR) / "data" / "demo.bltip";
    fs::copy_file(demo, dir / "fenster.bltip");
    fs::copy_file(demo, dir / "cli.bltip");
    // An empty settings file, so the command line runs with default settings.
    test::write_file(dir / "leer.ini", "");

    // Writes the command-line site first; its printed count is checked against the files found.
    const auto lauf =
        run_program(KW_CLI, {"homepage", (dir / "cli.bltip").string(), (dir / "cli").string(),
                             "--einstellungen", (dir / "leer.ini").string()});
    ASSERT_EQ(lauf.exit_code, 0) << lauf.err;
    const std::map<std::string, std::string> cli = site(dir / "cli");
    // The output is one line that counts every file written below the folder.
    EXPECT_EQ(lauf.out, std::to_string(cli.size()) + " Dateien nach " + (dir / "cli").string() +
                            " geschrieben.\n");

    UrlFaenger browser;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "oeffnen");
    // Answers the window's open dialog with the window's own copy.
    m().dateinamen.push_back(QString::fromStdString((dir / "fenster.bltip").string()));
    w().aktion(QStringLiteral("Oeffnen1"))->trigger();
    // The demo's twelve tippers confirm that the file was loaded before the generator runs.
    ASSERT_EQ(r().anzahl_tipper(), 12);
    fs::create_directories(dir / "fenster");
    m().ordner.push_back(QString::fromStdString((dir / "fenster").string()));
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<ui::HomepageGeneratorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    w().aktion(QStringLiteral("HomepageGenerator1"))->trigger();
    // Removed here because this test, not the fixture, installed the handler.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(browser.urls.size(), 1);

    const std::map<std::string, std::string> fenster = site(dir / "fenster");
    // Three lists, so a failure names which files are missing on either side and which differ.
    std::vector<std::string> nur_cli, nur_fenster, verschieden;
    for (const auto& [name, text] : cli) {
        const auto f = fenster.find(name);
        if (f == fenster.end())
            nur_cli.push_back(name);
        else if (f->second != text)
            verschieden.push_back(name);
    }
    for (const auto& [name, text] : fenster)
        if (!cli.contains(name)) nur_fenster.push_back(name);
    EXPECT_EQ(nur_cli, std::vector<std::string>{});
    EXPECT_EQ(nur_fenster, std::vector<std::string>{});
    EXPECT_EQ(verschieden, std::vector<std::string>{});
    // The season overview: the first half and the matchdays from 18 on.
    const std::string& ueberblick = cli.at("ueberblick.html");
    // The overview's header row continues with matchday 18 after the tipper column.
    EXPECT_NE(ueberblick.find("<td>Tipper/STag</td>\n<td>18</td>"), std::string::npos);
}
#endif

}  // namespace
}  // namespace kw::test
