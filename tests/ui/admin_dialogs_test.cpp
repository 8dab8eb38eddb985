// The administration dialogs in the window: the three manipulation dialogs,
// the overview of the tippers' manipulations, the reset of all tips and
// printing, driven through their controls on the offscreen platform.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "support/round_builder.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "ui/admin_commands.h"
#include "ui/evaluation_frames.h"
#include "ui/grid_widget.h"
#include "ui/manipulation_overview_dialog.h"
#include "ui/match_validity_dialog.h"
#include "ui/print_dialog.h"
#include "ui/reset_dialog.h"
#include "ui/team_manipulation_dialog.h"
#include "ui/tipper_manipulation_dialog.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

// Fixture for the administration tests: it loads a small round into the window of FensterTest and
// opens menu dialogs modally while a timer drives them from inside their own event loop; the
// helpers act on controls the way input does, so that the dialogs' own focus and activation
// handlers run.
class Verwaltung : public FensterTest {
  protected:
    // Four teams on five matchdays, two tippers with tips on matchday 1.
    void runde_laden() {
        // The rules are set through the builder's round before release() hands it over and it is
        // moved into the window's round.
        RundeBauer b;
        b.team("Aachen", "AAC").team("Bochum", "BOC").team("Celle", "CEL").team("Dessau", "DES");
        // Matchdays 1 and 2 have results, 3 to 5 are still open, and only matchday 1 has tips.
        b.spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau 1:1")
            .spieltag(2, "Bochum-Celle 0:3, Dessau-Aachen 1:2")
            .spieltag(3, "Aachen-Celle, Bochum-Dessau")
            .spieltag(4, "Celle-Aachen, Dessau-Bochum")
            .spieltag(5, "Bochum-Aachen, Dessau-Celle")
            .tipper("Hans")
            .tipper("Inge")
            .tipps("Hans", 1, "2:1 1:1")
            .tipps("Inge", 1, "1:0 0:0")
            .bereich(1, 5);
        // All entries alike: an exact tip scores 3, a right tendency 1; Waehrung is the text
        // expected in the tipper dialog's currency label.
        b->Regeln.TippExaktPunkte = {3, 3, 3};
        b->Regeln.TippTendenzPunkte = {1, 1, 1};
        b->Regeln.Waehrung = "Eur";
        r() = std::move(*b.release());
        // Marked as saved so that a test can see whether a dialog marked the round as changed.
        r().Gespeichert = true;
        // Without this refresh the views would still show the round from before.
        w().AktualisiereAlleAnsichten();
    }

    // Runs `befehl` (a menu item's name) and hands the modal dialog it opens
    // to `fn`, which must close it. False when no dialog of that kind opened.
    template <typename D>
    bool mit_dialog(const char* befehl, std::function<void(D*)> fn) {
        bool gesehen = false;
        // Fires in the dialog's event loop; stopped when no dialog opened.
        QTimer zeitgeber;
        // A zero timeout fires in the first event loop that runs, which is the modal dialog's own,
        // because trigger() below does not return while that dialog is open.
        zeitgeber.setSingleShot(true);
        QObject::connect(&zeitgeber, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            auto* d = qobject_cast<D*>(m);
            // Another modal window, or none, is closed so that trigger() can return; gesehen stays
            // false and the call reports that no such dialog opened.
            if (d == nullptr) {
                if (m) m->close();
                return;
            }
            gesehen = true;
            // Edits are taken when the focus leaves a field: that needs the
            // dialog to be the active window.
            QApplication::setActiveWindow(d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            fn(d);
            if (d->isVisible()) d->reject();  // a failed check must not hang the test
        });
        zeitgeber.start(0);
        // When the command opens no dialog, trigger() returns before any event loop ran, and
        // stop() keeps the timer from firing later during some other step.
        QAction* a = w().aktion(QString::fromLatin1(befehl));
        EXPECT_NE(a, nullptr) << befehl;
        EXPECT_TRUE(a->isEnabled()) << befehl;
        a->trigger();
        zeitgeber.stop();
        return gesehen;
    }

    // Types into a line edit of a dialog, replacing its text, without leaving it.
    static void schreibe(QLineEdit* e, const QString& text) {
        // The focus is put into the field but never taken away here, so the field's leave handling
        // runs only when the next field, a button or Return takes over; the tests rely on that
        // order.
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    // Chooses an item of a drop-down box as the user does.
    static void waehle(QComboBox* box, int index) {
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so it is emitted by hand for handlers that listen to it.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Clicks a check box on its box: the layout may make it wider than its text.
    static void hake(QAbstractButton* c) {
        // Six pixels in from the left, at half height, is where the click lands.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    // Item texts in list order, so a box's whole content is compared in one check.
    static QStringList eintraege(const QComboBox* box) {
        QStringList l;
        for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
        return l;
    }
};

TEST_F(Verwaltung, TipperManipulationDialog) {
    runde_laden();
    // Inge (tipper 1) gets corrections for matchday 2; the index into ManipulationPunkte and
    // ManipulationKonto is the matchday number, as the later choice of item "2" confirms.
    r().tipper(1).ManipulationPunkte[2] = -4;
    r().tipper(1).ManipulationKonto[2] = 1250;
    const bool offen = mit_dialog<ui::TipperManipulationDialog>("ManiTipper1", [&](auto* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Manipulationen bei Tippern"));
        EXPECT_EQ(eintraege(d->TipperBox), (QStringList{"Hans", "Inge"}));
        EXPECT_EQ(eintraege(d->SpieltagBox), (QStringList{"1", "2", "3", "4", "5"}));
        // Hans and matchday 1 are preselected; nothing is corrected there yet, so the points show
        // 0.
        EXPECT_EQ(d->TipperBox->currentIndex(), 0);
        EXPECT_EQ(d->SpieltagBox->currentText(), QStringLiteral("1"));
        EXPECT_EQ(d->PunkteEdit->text(), QStringLiteral("0"));
        EXPECT_EQ(d->WaehrungLabel->text(), QStringLiteral("Eur"));

        // Choosing tipper and matchday shows that pair's values.
        waehle(d->TipperBox, 1);
        waehle(d->SpieltagBox, 1);
        EXPECT_EQ(d->PunkteEdit->text(), QStringLiteral("-4"));
        // The amount is kept in hundredths: 1250 shows as 12,5, with a decimal comma and no
        // trailing zero.
        EXPECT_EQ(d->BetragEdit->text(), QStringLiteral("12,5"));

        // Leaving the fields cuts and formats them; "Übernehmen" applies.
        schreibe(d->PunkteEdit, QStringLiteral("3x"));
        schreibe(d->BetragEdit, QStringLiteral("2.50"));
        // Moving into the amount field took the focus from the points field, which cut "3x" to 3.
        EXPECT_EQ(d->PunkteEdit->text(), QStringLiteral("3"));
        QTest::mouseClick(d->UebernehmenButton, Qt::LeftButton);
        // The click on Übernehmen took the focus from the amount, so "2.50" was read, stored as
        // 250 and shown as 2,5.
        EXPECT_EQ(d->BetragEdit->text(), QStringLiteral("2,5"));
        EXPECT_EQ(r().tipper(1).ManipulationPunkte[2], 3);
        EXPECT_EQ(r().tipper(1).ManipulationKonto[2], 250);
        // Übernehmen applies without closing the dialog.
        EXPECT_TRUE(d->isVisible());

        // Cancelling keeps what was applied.
        QTest::mouseClick(d->AbbrechenButton, Qt::LeftButton);
    });
    EXPECT_TRUE(offen);
    // Cancel did not undo the applied 3, the round counts as changed, and no message was shown.
    EXPECT_EQ(r().tipper(1).ManipulationPunkte[2], 3);
    EXPECT_FALSE(r().Gespeichert);
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();
}

// A value that is not a number is reported, the other field is still applied, and OK still closes
// the dialog.
TEST_F(Verwaltung, FaultyFieldIsReportedAndOkStillCloses) {
    runde_laden();
    const bool offen = mit_dialog<ui::TipperManipulationDialog>("ManiTipper1", [&](auto* d) {
        schreibe(d->PunkteEdit, QStringLiteral("7"));
        schreibe(d->BetragEdit, QStringLiteral("viel"));
        // Enter presses "OK" without leaving the field.
        QTest::keyClick(d->BetragEdit, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_TRUE(offen);
    // Only the amount fails: Hans (tipper 0) on the preselected matchday 1 gets the 7 points, and
    // his amount stays 0.
    EXPECT_EQ(m().texte, QStringList{QStringLiteral("'viel' ist kein gültiger Gleitkommawert")});
    EXPECT_EQ(r().tipper(0).ManipulationPunkte[1], 7);
    EXPECT_EQ(r().tipper(0).ManipulationKonto[1], 0);
}

TEST_F(Verwaltung, TeamManipulationDialog) {
    runde_laden();
    // Celle (index 2) gets matchday-1 corrections of 2 goals, -1 goals against and 1 point; OK
    // both applies and closes.
    const bool offen = mit_dialog<ui::TeamManipulationDialog>("ManiTeam1", [&](auto* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Manipulation bei Teams"));
        EXPECT_EQ(eintraege(d->TeamBox), (QStringList{"Aachen", "Bochum", "Celle", "Dessau"}));
        waehle(d->TeamBox, 2);
        schreibe(d->ToreEdit, QStringLiteral("2"));
        schreibe(d->GegenToreEdit, QStringLiteral("-1"));
        schreibe(d->PunkteEdit, QStringLiteral("1"));
        QTest::mouseClick(d->OKButton, Qt::LeftButton);
    });
    EXPECT_TRUE(offen);
    const TTeam& celle = r().team(2);
    EXPECT_EQ(celle.MTore[1], 2);
    EXPECT_EQ(celle.MGegenTore[1], -1);
    EXPECT_EQ(celle.MPunkte[1], 1);
    EXPECT_FALSE(r().Gespeichert);
    // The refresh after the dialog put the corrections into the league table.
    EXPECT_EQ(celle.Tore[0], 1 + 3 + 2);
    EXPECT_EQ(celle.Punkte[0], 1 + 3 + 1);
}

TEST_F(Verwaltung, MatchValidityDialog) {
    runde_laden();
    // Matchday index 1 is matchday 2 and match index 1 is Dessau-Aachen; checking both boxes and
    // applying gives each team of that match -3 in MGegenPunkte for matchday 2, while Bochum, not
    // in it, keeps 0.
    const bool offen = mit_dialog<ui::SpielGueltigkeitDialog>("ManiSpiel1", [&](auto* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Manipulation"));
        // Two matches per matchday, listed by number, and the first pairing of the preselected
        // matchday shows.
        EXPECT_EQ(eintraege(d->SpielBox), (QStringList{"1", "2"}));
        EXPECT_EQ(d->PaarungLabel->text(), QStringLiteral("Aachen : Bochum"));
        waehle(d->SpieltagBox, 1);
        waehle(d->SpielBox, 1);
        EXPECT_EQ(d->PaarungLabel->text(), QStringLiteral("Dessau : Aachen"));
        EXPECT_FALSE(d->SpieltagCheck->isChecked());
        hake(d->SpieltagCheck);
        hake(d->GesamtCheck);
        QTest::mouseClick(d->UebernehmenButton, Qt::LeftButton);
        // Another match shows its own code; back on ours both stay checked.
        waehle(d->SpielBox, 0);
        EXPECT_FALSE(d->GesamtCheck->isChecked());
        waehle(d->SpielBox, 1);
        EXPECT_TRUE(d->SpieltagCheck->isChecked());
        EXPECT_TRUE(d->GesamtCheck->isChecked());
        // Cancelling now keeps what Übernehmen applied, as the checks after the dialog show.
        QTest::mouseClick(d->AbbrechenButton, Qt::LeftButton);
    });
    EXPECT_TRUE(offen);
    EXPECT_EQ(r().team(3).MGegenPunkte[2], -3);
    EXPECT_EQ(r().team(0).MGegenPunkte[2], -3);
    EXPECT_EQ(r().team(1).MGegenPunkte[2], 0);
    EXPECT_FALSE(r().Gespeichert);
}

TEST_F(Verwaltung, DialogsNeedWhatTheyWorkOn) {
    // An empty round: no team, no tipper, no matchday. Nothing opens.
    EXPECT_FALSE(mit_dialog<QDialog>("ManiTeam1", [](QDialog*) {}));
    EXPECT_FALSE(mit_dialog<QDialog>("ManiSpiel1", [](QDialog*) {}));
    EXPECT_FALSE(mit_dialog<QDialog>("ManiTipper1", [](QDialog*) {}));
    // Teams without a matchday: the team dialog, but no match validity.
    AddTeam(r(), "Aachen", "AAC");
    EXPECT_TRUE(mit_dialog<QDialog>("ManiTeam1", [](QDialog* d) { d->reject(); }));
    EXPECT_FALSE(mit_dialog<QDialog>("ManiSpiel1", [](QDialog*) {}));
    // The overview opens without tippers.
    EXPECT_TRUE(mit_dialog<QDialog>("ManiUebersicht1", [](QDialog* d) { d->reject(); }));
}

TEST_F(Verwaltung, ManipulationOverview) {
    runde_laden();
    // Hans has 2 points added on matchday 3, Inge -150 on her account for matchday 4.
    r().tipper(0).ManipulationPunkte[3] = 2;
    r().tipper(1).ManipulationKonto[4] = -150;
    const bool offen =
        mit_dialog<ui::ManipulationsUebersichtDialog>("ManiUebersicht1", [&](auto* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Manipulationsübersicht der Tipper"));
            EXPECT_EQ(d->height(), 2 * 22 + 196);
            EXPECT_TRUE(d->PunktestandRadio->isChecked());
            const Grid& g = d->ManiGrid->grid();
            ASSERT_EQ(g.col_count(), 7);  // name, matchdays 1..5, "Ges."
            // Row 1 is Hans and column 3 matchday 3; the total column also reads 2, as that is his
            // only correction.
            EXPECT_EQ(g.at(1, 3).text, "2");
            EXPECT_EQ(g.at(1, 6).text, "2");

            QTest::mouseClick(d->KontostandRadio, Qt::LeftButton);
            // On the account Inge's -150 hundredths show as -1,5 in row 2, column 4.
            EXPECT_EQ(d->ManiGrid->grid().at(2, 4).text, "-1,5");
            // The range: from matchday 4 on.
            waehle(d->ZeitraumGruppe->VonBox, 3);
            EXPECT_EQ(d->ManiGrid->grid().col_count(), 4);
            EXPECT_EQ(d->ManiGrid->grid().at(0, 1).text, "4");

            // One export per opening, even when the save dialog was cancelled.
            QTest::mouseClick(d->ExportButton, Qt::LeftButton);
            // The first click counts as this opening's export although nothing was saved; the
            // second only produces the message checked after the dialog.
            EXPECT_TRUE(d->exportiert());
            QTest::mouseClick(d->ExportButton, Qt::LeftButton);
            QTest::mouseClick(d->SchliessenButton, Qt::LeftButton);
        });
    EXPECT_TRUE(offen);
    EXPECT_EQ(m().texte, QStringList{QStringLiteral(
                             "Es kann nur eine Übersicht pro Dialogaufruf exportiert werden!")});
    // Looking at the overview leaves the round marked as saved.
    EXPECT_TRUE(r().Gespeichert);
}

TEST_F(Verwaltung, ManipulationOverviewExportedAsAPage) {
    runde_laden();
    // A tipper with <, & and > in the name checks that the page escapes them; the path queued in
    // m().dateinamen answers the save dialog.
    AddTipper(r(), "<Ernst & Sohn>", "", "");
    r().tipper(0).ManipulationPunkte[3] = 2;
    TempDir tmp;
    const auto ziel = tmp / "mani.html";
    m().dateinamen.push_back(QString::fromStdString(ziel.string()));
    EXPECT_TRUE(mit_dialog<ui::ManipulationsUebersichtDialog>("ManiUebersicht1", [&](auto* d) {
        QTest::mouseClick(d->ExportButton, Qt::LeftButton);
        // Written once the dialog is closed, with the table as it stood.
        EXPECT_FALSE(std::filesystem::exists(ziel));
        // Switching to the account after the export does not change the page, which still shows
        // points.
        hake(d->KontostandRadio);
        QTest::mouseClick(d->SchliessenButton, Qt::LeftButton);
    }));
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();
    // The save dialog was asked for exactly once, with a suggested name ending in
    // manipulationsuebersicht.html.
    ASSERT_EQ(m().vorschlaege.size(), 1);
    EXPECT_TRUE(m().vorschlaege[0].endsWith(QStringLiteral("/manipulationsuebersicht.html")));
    const std::string seite = read_file(ziel);
    EXPECT_NE(seite.find("<h1>Manipulations"), std::string::npos) << seite;
    EXPECT_NE(seite.find("Tipper/STag"), std::string::npos);
    EXPECT_NE(seite.find("&lt;Ernst &amp; Sohn&gt;"), std::string::npos) << seite;
    EXPECT_NE(seite.find(">2<"), std::string::npos) << seite;  // points, not money
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()),
                            std::filesystem::directory_iterator()),
              1);  // no scratch file left beside it
}

TEST_F(Verwaltung, ResetOfAllTips) {
    runde_laden();
    // Hans has paid for matchday 1 and has 5 points added on matchday 2, the current matchday is
    // 3, and the window carries a file name and title suffix, so the reset's effect on each can be
    // seen.
    r().tipper(0).Bezahlt[1] = 1;
    r().tipper(0).ManipulationPunkte[2] = 5;
    r().AktuellerSpieltag = 3;
    w().datei().SpeichernName = "/irgendwo/saison.bltip";
    w().datei().Titelzusatz = " - /irgendwo/saison.bltip";
    // "Schließen" changes nothing.
    EXPECT_TRUE(mit_dialog<ui::ZuruecksetzenDialog>("Zuruecksetzen1", [](auto* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Tipps zurücksetzen"));
        QTest::mouseClick(d->SchliessenButton, Qt::LeftButton);
    }));
    EXPECT_EQ(r().tipper(0).Tipps[1].size(), 2u);
    EXPECT_EQ(r().AktuellerSpieltag, 3);

    // Recorded inside the callback, while the dialog is still open, to show that the message comes
    // before the dialog closes.
    bool meldung_im_dialog = false;
    EXPECT_TRUE(mit_dialog<ui::ZuruecksetzenDialog>("Zuruecksetzen1", [&](auto* d) {
        QTest::mouseClick(d->ZuruecksetzenButton, Qt::LeftButton);
        meldung_im_dialog = m().texte.size() == 1;
    }));
    EXPECT_TRUE(meldung_im_dialog);
    EXPECT_EQ(m().texte, QStringList{QStringLiteral("Die Tipps wurden zurückgesetzt!")});
    // Tips and tipper corrections are gone and points recomputed to 0, while payments and team
    // goals from the results stay and the current matchday goes back to 1.
    EXPECT_TRUE(r().tipper(0).Tipps[1].empty());
    EXPECT_EQ(r().tipper(0).ManipulationPunkte[2], 0);
    EXPECT_EQ(r().tipper(0).Bezahlt[1], 1);
    EXPECT_EQ(r().tipper(0).Punkte[0], 0);
    EXPECT_EQ(r().team(0).Tore[1], 2);
    EXPECT_EQ(r().AktuellerSpieltag, 1);
    // The round counts as saved, yet the title loses the file suffix, so the round is no longer
    // tied to a file.
    EXPECT_TRUE(r().Gespeichert);
    EXPECT_EQ(w().windowTitle(), QStringLiteral("Kugelwerk BL"));
    // The next "Speichern" asks for a new name (and is cancelled here).
    w().aktion(QStringLiteral("Speichern1"))->trigger();
    // m().filter records the one request for a save dialog, and the name stays empty.
    EXPECT_EQ(m().filter.size(), 1);
    EXPECT_EQ(w().datei().SpeichernName, "");
}

// Print tests: the window's printer writes a PDF into a temporary file, and matchday 2 and tipper
// 1 are set so each test can check that printing puts them back.
class Druck : public Verwaltung {
  protected:
    void SetUp() override {
        Verwaltung::SetUp();
        runde_laden();
        QPrinter& p = ui::Drucker(w());
        // Output goes to a PDF file that pdftext() reads back.
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf_));
        r().AktuellerSpieltag = 2;
        w().AktuellerTipper = 1;
    }

    std::string pdftext() {
        // -layout keeps the column arrangement and "-" sends the text to standard output;
        // pdftotext ends each page with a form feed, which the tests count as pages.
        const auto l = run_program("/usr/bin/pdftotext", {"-layout", pdf_, "-"});
        EXPECT_EQ(l.exit_code, 0) << "pdftotext (poppler-utils): " << l.err;
        return l.out;
    }

    // Declared before pdf_ so that the folder exists when pdf_'s initializer uses it, as members
    // are built in declaration order.
    TempDir dir_;
    std::string pdf_ = (dir_ / "druck.pdf").string();
};

TEST_F(Druck, TipSheetsThreeToFiveAndTheWindowAsBefore) {
    EXPECT_TRUE(w().findChild<QAction*>(QStringLiteral("DruckenButton"))->isEnabled());
    const bool offen = mit_dialog<ui::DruckDialog>("Drucken1", [&](auto* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Drucken"));
        for (QComboBox* b :
             {d->UebersichtVonBox, d->UebersichtBisBox, d->ZettelVonBox, d->ZettelBisBox}) {
            // Each box offers matchdays 1 to 5 and starts at the current one, 2.
            EXPECT_EQ(eintraege(b), (QStringList{"1", "2", "3", "4", "5"}));
            EXPECT_EQ(b->currentText(), QStringLiteral("2"));
        }
        hake(d->TippzettelCheck);
        // A typed number is taken when the box is left; a matchday the box does
        // not list leaves the choice as it was.
        d->ZettelVonBox->setFocus();
        d->ZettelVonBox->lineEdit()->selectAll();
        QTest::keyClicks(d->ZettelVonBox->lineEdit(), QStringLiteral("3"));
        d->ZettelBisBox->setFocus();
        // Moving the focus to ZettelBisBox took the typed 3.
        EXPECT_EQ(d->auswahl().ZettelVon, 3);
        d->ZettelBisBox->lineEdit()->selectAll();
        QTest::keyClicks(d->ZettelBisBox->lineEdit(), QStringLiteral("9"));
        d->ZettelVonBox->setFocus();
        // 9 is not listed, so leaving the box kept 2 for ZettelBis.
        EXPECT_EQ(d->auswahl().ZettelBis, 2);
        EXPECT_EQ(d->ZettelBisBox->currentText(), QStringLiteral("2"));
        // Index 4 is matchday 5, so sheets 3, 4 and 5 print: three pages.
        waehle(d->ZettelBisBox, 4);
        QTest::mouseClick(d->OKButton, Qt::LeftButton);
    });
    EXPECT_TRUE(offen);
    const std::string t = pdftext();
    EXPECT_EQ(std::count(t.begin(), t.end(), '\f'), 3) << t;
    for (const char* titel :
         {"Tippzettel: 3. Spieltag", "Tippzettel: 4. Spieltag", "Tippzettel: 5. Spieltag"})
        EXPECT_NE(t.find(titel), std::string::npos) << titel << "\n" << t;
    // Printing leaves the window on the matchday and tipper it showed before.
    EXPECT_EQ(r().AktuellerSpieltag, 2);
    EXPECT_EQ(w().AktuellerTipper, 1);
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();
}

TEST_F(Druck, TablesAndOverviews) {
    const bool offen = mit_dialog<ui::DruckDialog>("Drucken1", [&](auto* d) {
        hake(d->LigatabelleCheck);
        hake(d->SpieltaguebersichtCheck);
        hake(d->SaisonuebersichtCheck);
        // UebersichtVon at index 0 is matchday 1 and UebersichtBis stays at 2: one league table
        // for matchday 2, two matchday overviews and a season overview make four pages.
        waehle(d->UebersichtVonBox, 0);
        // A space key on OK presses it just as a click does.
        QTest::keyClick(d->OKButton, Qt::Key_Space);
    });
    EXPECT_TRUE(offen);
    const std::string t = pdftext();
    EXPECT_EQ(std::count(t.begin(), t.end(), '\f'), 4) << t;
    for (const char* titel : {"Ligatabelle: 2. Spieltag", "Spieltagübersicht: 1. Spieltag",
                              "Spieltagübersicht: 2. Spieltag", "Saisonübersicht"})
        EXPECT_NE(t.find(titel), std::string::npos) << titel << "\n" << t;
    // Pairings print with the teams' short names.
    EXPECT_NE(t.find("AAC:BOC"), std::string::npos);
    EXPECT_EQ(r().AktuellerSpieltag, 2);
}

// Cancel prints nothing, and neither does OK when a start lies after its end: sheets from 4 to 2
// and overviews from 5 to 2.
TEST_F(Druck, CancelOrStartAboveEndPrintsNothing) {
    EXPECT_TRUE(mit_dialog<ui::DruckDialog>("Drucken1", [&](auto* d) {
        hake(d->LigatabelleCheck);
        QTest::mouseClick(d->AbbrechenButton, Qt::LeftButton);
    }));
    EXPECT_TRUE(mit_dialog<ui::DruckDialog>("Drucken1", [&](auto* d) {
        hake(d->TippzettelCheck);
        hake(d->SpieltaguebersichtCheck);
        waehle(d->ZettelVonBox, 3);
        waehle(d->UebersichtVonBox, 4);
        QTest::mouseClick(d->OKButton, Qt::LeftButton);
    }));
    // No file at all, no message, and the window's matchday and tipper are back as before.
    EXPECT_FALSE(std::filesystem::exists(pdf_));
    EXPECT_EQ(r().AktuellerSpieltag, 2);
    EXPECT_EQ(w().AktuellerTipper, 1);
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();
}

// Printing to a file that already exists asks first; the answers are queued in m().antworten.
TEST_F(Druck, PrintingAgainToTheSameFileAsksFirst) {
    const auto drucken = [this] {
        return mit_dialog<ui::DruckDialog>("Drucken1", [&](auto* d) {
            hake(d->LigatabelleCheck);
            QTest::mouseClick(d->OKButton, Qt::LeftButton);
        });
    };
    ASSERT_TRUE(drucken());
    ASSERT_TRUE(std::filesystem::exists(pdf_));
    EXPECT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();
    // Known bytes in the file show whether a later print overwrote it.
    write_file(pdf_, "der erste Ausdruck");

    // "Nein" keeps the file and shows the print dialog for another name
    // (cancelled here).
    bool druckdialog = false;
    // Repeats every 20 ms because the print dialog opens at some point after the question; while
    // the Drucken dialog itself is modal the cast fails and the tick does nothing.
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            druckdialog = true;
            d->reject();
        }
    });
    wache.start(20);
    // No to overwriting.
    m().antworten = {false};
    ASSERT_TRUE(drucken());
    wache.stop();
    const QString frage =
        QStringLiteral("Soll die Datei \"druck.pdf\" wirklich überschrieben werden?");
    EXPECT_EQ(m().texte, QStringList{frage});
    EXPECT_TRUE(druckdialog);
    // The file still holds the marker bytes.
    EXPECT_EQ(read_file(pdf_), "der erste Ausdruck");

    // Yes this time: the same question comes again and the new PDF replaces the marker.
    m().antworten = {true};
    ASSERT_TRUE(drucken());
    EXPECT_EQ(m().texte, (QStringList{frage, frage}));
    EXPECT_NE(pdftext().find("Ligatabelle"), std::string::npos);
}

TEST_F(Druck, AFileThatCannotBeWrittenIsReported) {
    // The folder "fehlt" is never created, so the file cannot be written; the error names the full
    // path and the window state is still put back.
    const QString ziel = QString::fromStdString((dir_ / "fehlt" / "druck.pdf").string());
    ui::Drucker(w()).setOutputFileName(ziel);
    EXPECT_TRUE(mit_dialog<ui::DruckDialog>("Drucken1", [&](auto* d) {
        hake(d->LigatabelleCheck);
        QTest::mouseClick(d->OKButton, Qt::LeftButton);
    }));
    EXPECT_EQ(m().texte, QStringList{QStringLiteral("Kann Datei %1 nicht schreiben!").arg(ziel)});
    EXPECT_EQ(r().AktuellerSpieltag, 2);
    EXPECT_EQ(w().AktuellerTipper, 1);
}

}  // namespace
}  // namespace kw::test
