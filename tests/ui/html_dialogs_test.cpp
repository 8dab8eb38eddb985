// The window's web commands: the design dialog, the form settings with their
// warning, the export dialog and the form of the current matchday.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "model/schedule.h"
#include "settings/settings.h"
#include "support/temp_dir.h"
#include "ui/evaluation_frames.h"
#include "ui/html_dialogs.h"
#include "ui/qt_text.h"
#include "ui/results_page.h"
#include "ui/settings_store_qt.h"
#include "web/form_settings.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

// Four teams paired on matchday 1 only, with one tipper and no result yet.
class HtmlBefehle : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        for (const char* n : {"Nordstadt", "Suedhafen", "Ostheim", "Westdorf"}) AddTeam(r(), n, "");
        SetzeTeam(r(), 1, 0, 1, Seite::Heim);
        SetzeTeam(r(), 1, 1, 1, Seite::Gast);
        SetzeTeam(r(), 1, 2, 2, Seite::Heim);
        SetzeTeam(r(), 1, 3, 2, Seite::Gast);
        AddTipper(r(), "Hans", "hans@example.org", "geheim");
        r().AktuellerSpieltag = 1;
        w().AktualisiereAlleAnsichten();
    }
    // The active modal widget as dialog type D, or null while another kind of dialog is on top.
    template <typename D>
    static D* dialog() {
        return qobject_cast<D*>(QApplication::activeModalWidget());
    }
    TempDir dir;
};

TEST_F(HtmlBefehle, CommandsAreEnabled) {
    for (const char* name :
         {"HTMLExport1", "HTMLExport2", "HTMLGestaltung1", "HTMLFormular1", "HTMLButton"})
        EXPECT_TRUE(w().aktion(QString::fromLatin1(name))->isEnabled()) << name;
}

TEST_F(HtmlBefehle, DesignDialogStoresTableAttributesAndKeepsColoursEvenWhenCancelled) {
    QTimer::singleShot(0, [] {
        auto* d = dialog<ui::HtmlGestaltungDialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("HTML-Gestaltung"));
        d->RahmenbreiteEdit->setText(QStringLiteral("12"));
        d->ZellabstandEdit->setText(QStringLiteral("3"));
        d->CheckBox3->setChecked(true);
        EXPECT_EQ(d->CheckBox5->text(), QStringLiteral("Seiten für Smartphones"));
        EXPECT_TRUE(d->CheckBox5->isChecked());  // on by default
        d->CheckBox5->click();
        // Colour slot 5 is stored as TableHeadColor, and slot 7 as TableTopColor in the cancelled
        // run below.
        d->farbeSetzen(5, Rgb::from_hex(0x123456));
        d->accept();
    });
    w().aktion(QStringLiteral("HTMLGestaltung1"))->trigger();
    EXPECT_FALSE(w().einstellungen().MobilePages);
    EXPECT_EQ(w().einstellungen().TableBorderWidth, 0);
    EXPECT_EQ(w().einstellungen().TableCellSpacing, 3);
    EXPECT_TRUE(w().einstellungen().TableColorMark);
    EXPECT_EQ(w().einstellungen().TableHeadColor, Rgb::from_hex(0x123456));
    // What OK wrote is in the window's settings store.
    TEinstellungen gelesen;
    // Reading the store back shows that OK saved the values, not only kept them in memory.
    LiesAusgabeoptionen(w().store(), gelesen);
    EXPECT_EQ(gelesen.TableCellSpacing, 3);
    EXPECT_EQ(gelesen.TableHeadColor, Rgb::from_hex(0x123456));
    EXPECT_FALSE(gelesen.MobilePages);

    // Cancel: the colour set with farbeSetzen is kept, but the spacing stays 3 instead of the
    // typed 5.
    QTimer::singleShot(0, [] {
        auto* d = dialog<ui::HtmlGestaltungDialog>();
        ASSERT_NE(d, nullptr);
        d->farbeSetzen(7, Rgb::from_hex(0x00FF00));
        d->ZellabstandEdit->setText(QStringLiteral("5"));
        d->reject();
    });
    w().aktion(QStringLiteral("HTMLGestaltung1"))->trigger();
    EXPECT_EQ(w().einstellungen().TableTopColor, Rgb::from_hex(0x00FF00));
    EXPECT_EQ(w().einstellungen().TableCellSpacing, 3);
}

TEST_F(HtmlBefehle, FormSettingsWarnAboutThePasswordCheck) {
    QTimer::singleShot(0, [] {
        auto* d = dialog<ui::FormulareinstellungenDialog>();
        ASSERT_NE(d, nullptr);
        // The surrounding spaces are trimmed when stored.
        d->HTMLEmail->setText(QStringLiteral("  tipps@example.org "));
        // Turning the password check on makes OK show the md5 warning, the only message expected.
        d->md5checkbox->click();
        // The homepage's own script is the default; the organiser's own is chosen here.
        EXPECT_TRUE(d->HomepageSkript->isChecked());
        // Choosing the own script clears both other script flags.
        d->EigenSkript->click();
        d->CGIStrEdit->setText(QStringLiteral("https://tipps.example.org/skript.php"));
        d->accept();
    });
    w().aktion(QStringLiteral("HTMLFormular1"))->trigger();
    ASSERT_EQ(m().texte.size(), 1);
    EXPECT_EQ(m().texte[0], ui::meldungstext(md5_warnung()));
    const TEinstellungen& e = w().einstellungen();
    EXPECT_EQ(e.HTMLEmail, "tipps@example.org");
    EXPECT_TRUE(e.MD5Check);
    EXPECT_FALSE(e.KugelwerkSkript);
    EXPECT_FALSE(e.HomepageScript);
    EXPECT_EQ(e.CGIURL, "https://tipps.example.org/skript.php");
}

TEST_F(HtmlBefehle, ExportFromTheWindowWritesTheChosenPages) {
    // Answers the save dialog.
    const QString ziel = QString::fromStdString((dir / "liga.html").string());
    m().dateinamen.push_back(ziel);
    QTimer::singleShot(0, [] {
        auto* d = dialog<ui::HtmlExportDialog>();
        ASSERT_NE(d, nullptr);
        // The range starts at the current matchday, 1.
        EXPECT_EQ(d->VonBox[1]->currentText(), QStringLiteral("1"));
        EXPECT_TRUE(d->Uebersicht1GridCheck->isChecked());
        d->Uebersicht1GridCheck->setChecked(false);
        d->LigaTabelleCheck->setChecked(true);
        d->accept();
    });
    w().aktion(QStringLiteral("HTMLExport1"))->trigger();
    const std::string seite = read_file(dir / "liga.html");
    EXPECT_NE(seite.find("<h1>Ligatabelle vom 1. Spieltag</h1>"), std::string::npos);
    EXPECT_NE(seite.find("<td>Suedhafen</td>"), std::string::npos) << seite;
}

TEST_F(HtmlBefehle, FormOfTheCurrentMatchday) {
    // With the frame layout the form carries no "Info" link.
    w().einstellungen().LayoutInt = TEinstellungen::Rahmen;
    m().dateinamen.push_back(QString::fromStdString((dir / "Formular1.html").string()));
    // Called directly; the pushed file name answers its save question, so no dialog timer is
    // needed.
    w().HtmlFormular();
    const std::string f = read_file(dir / "Formular1.html");
    // The form holds a tip field named after the fourth team, Westdorf.
    EXPECT_NE(f.find("NAME=\"Tipp_4;Westdorf\""), std::string::npos);
    EXPECT_EQ(f.find("Info</a>"), std::string::npos);
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join(QStringLiteral("|")).toStdString();
}

TEST_F(HtmlBefehle, TheResultsPageButtonWritesTheFormAndOpensIt) {
    UrlFaenger browser;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "oeffnen");
    w().einstellungen().LayoutInt = TEinstellungen::Rahmen;
    zur_seite(ui::SeiteErgebnisse);
    // The results page's own button, reached after switching to that page.
    QPushButton* knopf = w().auswertung()->ergebnisse()->HtmlFormularButton;
    ASSERT_TRUE(knopf->isEnabled());
    const std::string ziel = (dir / "Formular1.html").string();
    m().dateinamen.push_back(QString::fromStdString(ziel));
    // The click writes the form and opens it through the catcher before returning.
    QTest::mouseClick(knopf, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    // Offered as "Formular1.html" for matchday 1, written, shown in the browser.
    ASSERT_EQ(m().vorschlaege.size(), 1);
    EXPECT_TRUE(m().vorschlaege[0].endsWith(QStringLiteral("/Formular1.html")))
        << m().vorschlaege[0].toStdString();
    const std::string f = read_file(ziel);
    EXPECT_NE(f.find("NAME=\"Tipp_4;Westdorf\""), std::string::npos);
    // Exactly the written file is shown, and no message was raised.
    EXPECT_EQ(browser.urls, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(ziel))});
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join(QStringLiteral("|")).toStdString();
}

}  // namespace
}  // namespace kw::test
