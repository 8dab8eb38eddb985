// The window frame: menu, special rules dialog, closing, dropped files, the
// command line and the rules grids.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "support/temp_dir.h"
#include "ui/grid_widget.h"
#include "ui/rules_page.h"
#include "ui/spezialregeln_dialog.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

// The fixture is used as it stands. The tests reach the window through w(), its round through r()
// and the shown messages through m().texte.
class Fenster : public FensterTest {};

TEST_F(Fenster, MenuCaptionsAndShortcuts) {
    struct Fall {
        const char* name;
        const char* text;
        const char* kurz;
    };
    const Fall faelle[] = {
        {"Speichern1", "&Speichern", "Ctrl+S"},
        {"Speichernunter1", "Speichern &unter...", "F12"},
        {"Ansicht0", "&Liga", "Ctrl+F1"},
        {"Ansicht9", "S&aisonübersicht", "Ctrl+F10"},
        {"TippAssistent1", "Tipp-Assistent", "Ctrl+A"},
        {"AdressenRueck1", "Adressen &rückständiger Tipper", "Ctrl+Alt+R"},
        {"Hilfe1", "&Kugelwerk-Hilfe", "F1"},
    };
    // Each action is found by its object name. The ASSERT stops the test at the first missing one,
    // so the calls below never run on null, and the name goes into the failure text.
    for (const Fall& f : faelle) {
        QAction* a = w().aktion(QString::fromLatin1(f.name));
        ASSERT_NE(a, nullptr) << f.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(f.text));
        // QKeySequence::toString gives portable text by default, so spelling and modifier order
        // must match exactly.
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(f.kurz));
    }
    // Ctrl+A is bound to the tip assistant only; "Info" merely shows it.
    EXPECT_TRUE(w().aktion(QStringLiteral("Info1"))->shortcut().isEmpty());
    // The tab in the caption sets off the shown shortcut text. Info has no real shortcut, so
    // Ctrl+A only reaches the tip assistant.
    EXPECT_TRUE(w().aktion(QStringLiteral("Info1"))->text().startsWith(QStringLiteral("&Info\t")));
    // Thirteen entries is the count with no recent files listed.
    EXPECT_EQ(w().dateiMenue()->actions().size(), 13);  // no recent files yet

    // Ctrl+F3 shows the tipper page.
    QTest::keyClick(&w(), Qt::Key_F3, Qt::ControlModifier);
    // Ctrl+F1 is Ansicht0, so Ctrl+F3 selects index 2, the third page.
    EXPECT_EQ(w().seiten()->currentIndex(), 2);
    EXPECT_EQ(w().seiten()->tabText(8), QStringLiteral("Spieltagübersicht"));
}

TEST_F(Fenster, SpecialRulesDialogStoresOnOk) {
    r().Regeln.VieleTreffer() = 6;
    r().Gespeichert = true;
    // The dialog runs modally inside trigger(), so these checks must be queued before it. The
    // zero-delay timer then fires from the dialog's own event loop and ends it with accept().
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<ui::SpezialRegelnDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Spezielle Tipp-Regeln"));
        EXPECT_EQ(d->feld(QStringLiteral("Torreich2"))->text(), QStringLiteral("0"));
        // "sieben" is no whole number, so the stored 6 must survive while the other fields still
        // store.
        d->feld(QStringLiteral("VieleTrefferEdit"))->setText(QStringLiteral("sieben"));
        d->feld(QStringLiteral("VielePktEdit"))->setText(QStringLiteral("2"));
        // A decimal comma is read, and 1,5 is stored in hundredths as 150.
        d->feld(QStringLiteral("StrafeEdit"))->setText(QStringLiteral("1,5"));
        d->accept();
    });
    w().aktion(QStringLiteral("SpezielleTippRegeln1"))->trigger();
    EXPECT_EQ(r().Regeln.VieleTreffer(), 6);  // no whole number: kept
    EXPECT_EQ(r().Regeln.VielePunkte(), 2);
    EXPECT_EQ(r().Regeln.Strafe(), 150);
    // Accepting marks the round unsaved even though one field was rejected.
    EXPECT_FALSE(r().Gespeichert);
}

TEST_F(Fenster, ClosingAsksOnlyWithUnsavedChanges) {
    r().Gespeichert = true;
    // With nothing unsaved, closing asks nothing. show() brings the window back for the second
    // case.
    w().close();
    EXPECT_TRUE(m().texte.isEmpty());
    w().show();

    r().Gespeichert = false;
    // Page 3 is selected before closing so the check below can see it stored as ActivePage.
    w().seiten()->setCurrentIndex(3);
    w().close();
    EXPECT_EQ(m().texte, QStringList{QStringLiteral(
                             "Sie haben möglicherweise Änderungen an Daten vorgenommen, die noch "
                             "nicht gesichert sind.\nJetzt speichern?")});
    EXPECT_EQ(w().einstellungen().ActivePage, 3);
}

TEST_F(Fenster, DroppedFilesAndTheCommandLine) {
    TempDir tmp;
    const QString txt = QString::fromStdString((tmp / "notizen.txt").string());
    // Only the text file is written, so fehlt.bltip does not exist when it is dropped.
    write_file(tmp / "notizen.txt", "x");
    w().DateienFallengelassen({QUrl::fromLocalFile(txt), QUrl::fromLocalFile(QString::fromStdString(
                                                             (tmp / "fehlt.bltip").string()))});
    // There is one message per dropped file, in drop order: the .txt file is refused as no
    // Kugelwerk file, then the missing file is reported.
    EXPECT_EQ(m().texte, (QStringList{QStringLiteral("Keine Kugelwerk-Datei!"),
                                      QStringLiteral("Datei nicht gefunden!")}));

    // Cleared so that only the command line's message is compared.
    m().texte.clear();
    w().starten({QStringLiteral("/nirgends/runde.bltip")});
    EXPECT_EQ(m().texte, QStringList{QStringLiteral("Datei nicht gefunden!")});
}

TEST_F(Fenster, RulesGridsAreTakenWhenLeft) {
    w().seiten()->setCurrentIndex(3);
    ui::RegelnSeite* seite = w().regeln();
    ui::GridView* g = seite->TippPunkteGrid;
    r().Gespeichert = true;
    g->setFocus();
    // Taking focus, before any edit, already clears Gespeichert.
    EXPECT_FALSE(r().Gespeichert);  // entering counts as a change
    g->setCursor(1, 2);
    g->edit(g->currentIndex());
    // edit() opens a QLineEdit as a child of the grid. The ASSERT makes sure one exists before
    // text is typed into it.
    auto* editor = g->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("4"));
    // Moving focus away commits the editor, and the cell at (1, 2) lands in TippExaktPunkte[1].
    w().fokusSenke();
    EXPECT_EQ(r().Regeln.TippExaktPunkte[1], 4);

    // A bonus amount that is no number is reported with its text.
    AddTipper(r(), "Hans", "", "");
    AddTipper(r(), "Grete", "", "");
    // Refreshing the tipper list gives the bonus grid one row per tipper, rows 1 and 2 below the
    // header.
    w().ZeigeTipperliste();
    seite->BonusGrid1->setFocus();
    seite->BonusGrid1->setText(1, 1, "2,5");
    seite->BonusGrid1->setText(2, 1, "viel");
    w().fokusSenke();
    // 2,5 becomes 250 hundredths, while the bad text in row 2 gives exactly one message that
    // quotes it.
    EXPECT_EQ(r().Regeln.BonusJedenSpieltag[0], 250);
    EXPECT_EQ(m().texte, QStringList{QStringLiteral("'viel' ist kein gültiger Gleitkommawert")});

    // Joker: "Multipliziert mit" 2 is stored as -2.
    seite->JokerCheck->click();
    seite->MultipliziertRadio->click();
    seite->FaktorEdit->setFocus();
    seite->FaktorEdit->setText(QStringLiteral("2"));
    w().fokusSenke();
    // The sign carries the kind: multiplied is stored negative, so 2 becomes -2.
    EXPECT_EQ(r().Regeln.Joker, -2);
    // The click alone, with no change of focus, sets Joker to 0.
    seite->JokerCheck->click();  // unchecking sets the joker off at once
    EXPECT_EQ(r().Regeln.Joker, 0);

    // "1,5" in a money field shows "1.5" and stores 150 cents.
    seite->SpieltagGebuehrEdit->setFocus();
    seite->SpieltagGebuehrEdit->setText(QStringLiteral("1,5"));
    w().fokusSenke();
    // After focus leaves, the field shows a point instead of the comma and the value is stored as
    // 150.
    EXPECT_EQ(seite->SpieltagGebuehrEdit->text(), QStringLiteral("1.5"));
    EXPECT_EQ(r().Regeln.GebuehrProSpieltag, 150);
}

TEST_F(Fenster, TheJokerKindIsClearedWithTheJoker) {
    w().seiten()->setCurrentIndex(ui::SeiteRegeln);
    ui::RegelnSeite* seite = w().regeln();
    seite->JokerCheck->click();
    seite->ErhoehtRadio->click();
    // The two radio buttons exclude each other, so the later click wins.
    seite->MultipliziertRadio->click();
    EXPECT_TRUE(seite->MultipliziertRadio->isChecked());
    EXPECT_FALSE(seite->ErhoehtRadio->isChecked());

    // Switched off, the joker has no kind: neither button stays checked.
    seite->JokerCheck->click();
    EXPECT_EQ(r().Regeln.Joker, 0);
    EXPECT_FALSE(seite->MultipliziertRadio->isChecked());
    EXPECT_FALSE(seite->ErhoehtRadio->isChecked());
    // Besides being unchecked, the buttons are disabled while the joker is off.
    EXPECT_FALSE(seite->MultipliziertRadio->isEnabled());

    // The same when the rules are shown anew for a round without a joker.
    r().Regeln.Joker = 3;
    // After a full refresh, a positive Joker shows as the increased kind. A Joker of 0 then leaves
    // both buttons unchecked.
    w().AktualisiereAlleAnsichten();
    EXPECT_TRUE(seite->ErhoehtRadio->isChecked());
    r().Regeln.Joker = 0;
    w().AktualisiereAlleAnsichten();
    EXPECT_FALSE(seite->ErhoehtRadio->isChecked());
    EXPECT_FALSE(seite->MultipliziertRadio->isChecked());
}

}  // namespace
}  // namespace kw::test
