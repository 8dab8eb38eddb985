// The dialogs "Tabelllenoptionen" and "Tabellentipps" opened from the menu
// and driven through their controls while they run modally.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "evaluation/table_tips.h"
#include "settings/settings.h"
#include "support/round_builder.h"
#include "ui/evaluation_frames.h"
#include "ui/grid_widget.h"
#include "ui/league_table_page.h"
#include "ui/overview_pages.h"
#include "ui/table_options_dialog.h"
#include "ui/table_tips_dialog.h"
#include "views/table_tip_view.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

using ui::GridView;

class Dialoge : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        RundeBauer b;
        b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
            .spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau 0:0")
            .spieltag(2, "Bochum-Celle 1:3, Dessau-Aachen 2:2")
            .tipper("Hans")
            .tipps("Hans", 1, "2:1 1:0")
            .tipper("Grete")
            .bereich(1, 2);
        b->Regeln.TippExaktPunkte = {3, 3, 3};
        b->Regeln.TippDifferenzPunkte = {2, 2, 2};
        b->Regeln.TippTendenzPunkte = {1, 1, 1};
        r() = std::move(*b.release());
        r().AktuellerSpieltag = 1;
        w().AktualisiereAlleAnsichten();
    }

    // Runs the menu item `name`; `im_dialog` acts on the dialog while it is
    // shown modally and must close it.
    void mit_dialog(const char* name, const std::function<void()>& im_dialog) {
        bool gelaufen = false;
        QTimer::singleShot(0, [&] {
            gelaufen = true;
            // The dialog takes the keyboard as the user sees it.
            if (QWidget* d = QApplication::activeModalWidget()) {
                QApplication::setActiveWindow(d);
                EXPECT_TRUE(QTest::qWaitForWindowActive(d));
            }
            im_dialog();
        });
        w().aktion(QString::fromLatin1(name))->trigger();
        EXPECT_TRUE(gelaufen) << name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << name << " still open";
    }

    // Types into a grid cell through its editor.
    static void zelle(GridView* g, int row, int col, const QString& text) {
        g->setFocus(Qt::MouseFocusReason);
        g->setCursor(row, col);
        g->edit(g->currentIndex());
        QWidget* e = QApplication::focusWidget();
        ASSERT_NE(e, g);
        if (auto* le = qobject_cast<QLineEdit*>(e)) le->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    static void leave(QWidget* wohin) { wohin->setFocus(Qt::MouseFocusReason); }

    // A click on the box of a check box or radio button (stretched ones are
    // wider than their text).
    static void anklicken(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
};

TEST_F(Dialoge, TableOptionsAreReadFromTheStoreAndWrittenBack) {
    // Someone else changed the store: the dialog shows what the store holds.
    {
        TEinstellungen anders = w().einstellungen();
        anders.JokerStr = "J";
        SchreibeAusgabeoptionen(w().store(), anders);
    }
    ui::TabellenOptionenDialog* d = w().auswertung()->optionen();
    mit_dialog("Optionen1", [&] {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Tabelllenoptionen"));
        EXPECT_EQ(d->JokerEdit->text(), QStringLiteral("J"));
        EXPECT_TRUE(d->IndexRadio->isChecked());
        EXPECT_TRUE(d->ProzentRadio->isChecked());
        anklicken(d->ZeichenRadio);
        d->ExaktEdit->setText(QStringLiteral("X"));
        d->TendenzEdit->setText(QStringLiteral("T"));
        anklicken(d->AbsolutRadio);
        QTest::mouseClick(d->OkButton, Qt::LeftButton);
    });
    const TEinstellungen& e = w().einstellungen();
    EXPECT_EQ(e.TippStrFormation, 0);
    EXPECT_EQ(e.ExactStr, "X");
    EXPECT_EQ(e.StatisticFormation, 1);
    TEinstellungen gelesen;
    LiesAusgabeoptionen(w().store(), gelesen);
    EXPECT_EQ(gelesen.ExactStr, "X");
    EXPECT_EQ(gelesen.TendStr, "T");
    EXPECT_EQ(gelesen.JokerStr, "J");

    // The views follow: marks instead of points, counts instead of shares.
    const GridView* ue = w().auswertung()->spieltaguebersicht()->UebersichtGrid1;
    EXPECT_EQ(ue->text(3, 2),
              "\xA0\xA0"
              "2:1 X");  // Hans: exact
    EXPECT_EQ(ue->text(3, 3),
              "\xA0\xA0"
              "1:0 \xA0");  // wrong: no mark
    EXPECT_EQ(w().auswertung()->ligatabelle()->TeamStat2->text(0, 1), "Anzahl");

    // "&Abbrechen" changes nothing.
    mit_dialog("Optionen1", [&] {
        EXPECT_EQ(d->ExaktEdit->text(), QStringLiteral("X"));
        d->ExaktEdit->setText(QStringLiteral("Y"));
        anklicken(d->ProzentRadio);
        QTest::mouseClick(d->AbbrechenButton, Qt::LeftButton);
    });
    EXPECT_EQ(w().einstellungen().ExactStr, "X");
    EXPECT_EQ(w().einstellungen().StatisticFormation, 1);
}

TEST_F(Dialoge, TableTipsNeedATeamAndATipper) {
    while (r().anzahl_tipper() > 0) DeleteTipper(r(), 0);
    w().aktion(QStringLiteral("Tabellentipps1"))->trigger();
    EXPECT_EQ(
        m().texte,
        QStringList{QStringLiteral(
            "Zur Festlegung der Tabellentipps wird mind. ein Team und ein Tipper benötigt!")});
    EXPECT_FALSE(w().auswertung()->meister()->isVisible());
}

TEST_F(Dialoge, TableTipsAreSetAndScored) {
    ui::MeisterDialog* d = w().auswertung()->meister();
    w().AktuellerTipper = 0;
    mit_dialog("Tabellentipps1", [&] {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Tabellentipps"));
        EXPECT_EQ(d->TabellenLabel->text(), QStringLiteral("Tabelle"));
        EXPECT_FALSE(d->MeisterPunkteTabelle2->isVisible());
        EXPECT_EQ(d->MeisterPunkteTabelle->rows(), 5);  // one row per team
        // 10 points for the champion, scored every second matchday.
        zelle(d->MeisterPunkteTabelle, 1, SpaltePunkte, QStringLiteral("10"));
        leave(d->AlleXTage);
        d->AlleXTage->setText(QStringLiteral("2"));
        leave(d->CheckBox2);
        EXPECT_EQ(punkte_von(r().Regeln.TippMeisterPunkte[0][1]), 10);
        EXPECT_EQ(r().Regeln.MeisterIntervall(), 2);

        // Hans puts Celle first. Every position left with a class ("Z")
        // counts as scored and is offered.
        d->Seiten->setCurrentIndex(1);
        EXPECT_EQ(d->TipperNameBox->currentText(), QStringLiteral("Hans"));
        GridView* g = d->MeisterTippTabelle;
        ASSERT_EQ(g->rows(), 5);
        EXPECT_EQ(g->text(1, SpalteTeam), KeinTeamText());
        g->setFocus(Qt::MouseFocusReason);
        g->setCursor(1, SpalteTeam);  // the choice opens at once
        auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), 5);  // nobody set, four teams
        const int celle = combo->findText(QStringLiteral("Celle"));
        combo->setCurrentIndex(celle);
        emit combo->activated(celle);
        QCoreApplication::processEvents();
        EXPECT_EQ(r().tipper(0).MeisterTipp[0][1], 3);
        EXPECT_EQ(g->text(1, SpalteTeam), "Celle");
        QTest::mouseClick(d->SchliessenButton, Qt::LeftButton);
    });
    // Celle leads after matchday 2: Hans earns the 10 points there.
    EXPECT_EQ(r().tipper(0).TabellenPunkte[2], 10);
    EXPECT_EQ(r().tipper(0).TabellenPunkte[1], 0);
    EXPECT_EQ(r().tipper(0).Punkte[0], 3 + 10);

    // In display mode the grid carries the points each position earned.
    d->oeffnen(0);
    d->setAnzeigemodus(true);
    ASSERT_EQ(d->MeisterTippTabelle->grid().col_count(), 3);
    EXPECT_EQ(d->MeisterTippTabelle->text(0, 2), "Punkte");
    EXPECT_EQ(d->MeisterTippTabelle->text(1, 2), "10");
    d->setAnzeigemodus(false);
}

TEST_F(Dialoge, TwoTablesAndClassesUntilCancelled) {
    ui::MeisterDialog* d = w().auswertung()->meister();
    mit_dialog("Tabellentipps1", [&] {
        anklicken(d->RadioGroup1->button(1));
        EXPECT_TRUE(d->MeisterPunkteTabelle2->isVisible());
        EXPECT_EQ(d->TabellenLabel->text(), QStringLiteral("Hinrundentabelle"));
        EXPECT_EQ(d->TabellenLabel2->text(), QStringLiteral("Rückrundentabelle"));
        // Classes: the class column shows, its editor offers a letter per team.
        EXPECT_EQ(d->MeisterPunkteTabelle->columnWidth(SpalteKlasse), 0);
        anklicken(d->CheckBox1);
        EXPECT_EQ(d->MeisterPunkteTabelle->columnWidth(SpalteKlasse), 50);
        EXPECT_EQ(d->MeisterPunkteTabelle->text(2, SpalteKlasse), "Z");
        zelle(d->MeisterPunkteTabelle2, 2, SpaltePunkte, QStringLiteral("4"));
        GridView* g = d->MeisterPunkteTabelle2;
        g->setCursor(2, SpalteKlasse);
        g->edit(g->currentIndex());
        auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), 4);
        combo->setCurrentIndex(1);  // "B"
        emit combo->activated(1);
        QCoreApplication::processEvents();
        leave(d->AlleXTage);
        // 'mindestens' counts at the click.
        anklicken(d->RadioButton2);
        QTest::mouseClick(d->AbbrechenButton, Qt::LeftButton);
    });
    // Stored when the grid was left and at the click; the rest was cancelled.
    EXPECT_EQ(r().Regeln.TippMeisterPunkte[1][2], ('B' - 63) * 256 + 4);
    EXPECT_EQ(r().Regeln.MeisterMindestens(), 1);
    EXPECT_EQ(r().Regeln.MeisterHalbrunden(), 0);
    EXPECT_EQ(r().Regeln.MeisterKlassen(), 0);

    mit_dialog("Tabellentipps1", [&] {
        EXPECT_FALSE(d->MeisterPunkteTabelle2->isVisible());
        EXPECT_TRUE(d->RadioButton2->isChecked());
        anklicken(d->RadioGroup1->button(1));
        anklicken(d->CheckBox1);
        anklicken(d->CheckBox2);
        QTest::mouseClick(d->UebernehmenButton, Qt::LeftButton);
        EXPECT_EQ(r().Regeln.MeisterHalbrunden(), 1);
        EXPECT_EQ(r().Regeln.MeisterKlassen(), 1);
        EXPECT_EQ(r().Regeln.MeisterZaehltZumTag(), 1);
        EXPECT_TRUE(d->isVisible());
        QTest::mouseClick(d->AbbrechenButton, Qt::LeftButton);
    });
    EXPECT_EQ(r().Regeln.MeisterHalbrunden(), 1);
}

}  // namespace
}  // namespace kw::test
