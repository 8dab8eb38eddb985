// Qt's own dialogs speak German: the standard buttons of message boxes, the
// file dialog, the print dialog and the calendar, with the translations and
// the locale the program sets.
#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include "ui/kickoff_editors.h"
#include "ui/qt_german.h"

namespace kw::test {
namespace {

// Qt's translations for the test's length, and Qt's English again after it.
class QtDeutsch : public ::testing::Test {
  protected:
    // Keeps the default locale from before the German setup so TearDown can put it back, and stops
    // the test when Qt's German translation could not be loaded, because the checks that follow
    // would then only see English texts.
    void SetUp() override {
        vorher_ = QLocale();
        uebersetzung_ = ui::QtAufDeutsch(*QCoreApplication::instance());
        ASSERT_NE(uebersetzung_, nullptr) << "qtbase_de (qt6-translations-l10n) not installed";
    }
    // The translator is taken out of the application before it is deleted, so that the application
    // never keeps a deleted translator installed. The old default locale comes back, so later
    // tests start from the locale they had before.
    void TearDown() override {
        QCoreApplication::removeTranslator(uebersetzung_);
        delete uebersetzung_;
        QLocale::setDefault(vorher_);
    }

    // Qt puts an '&' before the shortcut letter of a button text; removing every '&' from the copy
    // leaves only the words, so "&Speichern" compares as "Speichern".
    static QString ohne_kuerzel(QString text) { return text.remove(QChar('&')); }

    QTranslator* uebersetzung_ = nullptr;
    QLocale vorher_;
};

TEST_F(QtDeutsch, MessageBoxButtons) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Kugelwerk BL"), QStringLiteral("Text"),
                    QMessageBox::Save | QMessageBox::Cancel | QMessageBox::Ok | QMessageBox::Close);
    EXPECT_EQ(ohne_kuerzel(box.button(QMessageBox::Save)->text()), QStringLiteral("Speichern"));
    EXPECT_EQ(ohne_kuerzel(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Abbrechen"));
    EXPECT_EQ(ohne_kuerzel(box.button(QMessageBox::Close)->text()), QStringLiteral("Schließen"));
}

TEST_F(QtDeutsch, FileAndPrintDialogs) {
    QFileDialog datei(nullptr, QStringLiteral("Speichern unter"));
    // Only Qt's own widget dialog has the "Look in" label and a QDialogButtonBox child that
    // findChild can reach, and only its texts come from Qt's translations.
    datei.setOption(QFileDialog::DontUseNativeDialog);
    datei.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(datei.labelText(QFileDialog::LookIn), QStringLiteral("Suchen in:"));
    auto* knoepfe = datei.findChild<QDialogButtonBox*>();
    ASSERT_NE(knoepfe, nullptr);
    EXPECT_EQ(ohne_kuerzel(knoepfe->button(QDialogButtonBox::Cancel)->text()),
              QStringLiteral("Abbrechen"));
    // In save mode the accept button is labelled as saving, so its translation is checked here
    // instead of "Öffnen".
    EXPECT_EQ(ohne_kuerzel(datei.labelText(QFileDialog::Accept)), QStringLiteral("Speichern"));

    QPrinter drucker;
    QPrintDialog druck(&drucker);
    EXPECT_EQ(druck.windowTitle(), QStringLiteral("Drucken"));
}

TEST_F(QtDeutsch, TheKickOffCalendarNamesGermanMonths) {
    // The editor's calendar takes its month names from its locale, so month 1 must come out
    // German.
    ui::DatumEditor datum;
    EXPECT_EQ(datum.kalender()->locale().monthName(1), QStringLiteral("Januar"));
}

}  // namespace
}  // namespace kw::test
