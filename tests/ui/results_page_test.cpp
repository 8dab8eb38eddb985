// The page "Ergebnisse+Tipps" driven through its grid, fields and buttons:
// results and tips typed in cell by cell, the cursor rules, the extras of a
// tipper, the navigation, and the tip assistant following the grid.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "evaluation/refresh.h"
#include "model/schedule.h"
#include "support/round_builder.h"
#include "ui/evaluation_frames.h"
#include "ui/grid_widget.h"
#include "ui/league_table_page.h"
#include "ui/overview_pages.h"
#include "ui/results_page.h"
#include "ui/tip_assistant_window.h"
#include "views/league_table_view.h"
#include "views/matchday_overview.h"
#include "views/results_grid.h"
#include "views/view_options.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

using ui::GridView;

class Ergebnisse : public FensterTest {
  protected:
    // Ten teams, five pairings on matchday 1 and on matchday 2, two tippers.
    void SetUp() override {
        FensterTest::SetUp();
        RundeBauer b;
        b.teams({"Aachen", "Bochum", "Celle", "Dessau", "Essen", "Fulda", "Gera", "Hagen",
                 "Ingolstadt", "Jena"})
            .spieltag(1, "Aachen-Bochum, Celle-Dessau, Essen-Fulda, Gera-Hagen, Ingolstadt-Jena")
            .spieltag(2, "Bochum-Celle, Dessau-Essen, Fulda-Gera, Hagen-Ingolstadt, Jena-Aachen")
            .tipper("Hans")
            .tipper("Grete")
            .bereich(1, 2);
        b->Regeln.TippExaktPunkte = {3, 3, 3};
        b->Regeln.TippDifferenzPunkte = {2, 2, 2};
        b->Regeln.TippTendenzPunkte = {1, 1, 1};
        lade(b);
    }

    void lade(RundeBauer& b) {
        r() = std::move(*b.release());
        r().AktuellerSpieltag = 1;
        w().AktuellerTipper = -1;
        zur_seite(ui::SeiteErgebnisse);
        w().AktualisiereAlleAnsichten();
    }

    ui::ErgebnisseSeite* seite() { return w().auswertung()->ergebnisse(); }
    GridView* grid() { return seite()->ErgebnisUndTippListe; }

    // Types `text` into a cell as the organiser does: the first key opens
    // the editor, Return takes the text into the cell.
    void zelle(int row, int col, const QString& text) {
        GridView* g = grid();
        g->setFocus(Qt::MouseFocusReason);
        g->setCursor(row, col);
        if (text.isEmpty()) {
            QTest::keyClick(g, Qt::Key_Delete);
            return;
        }
        QTest::keyClicks(g, text.left(1));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, g) << "no editor opened";
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the view takes the text over queued
        ASSERT_EQ(QApplication::focusWidget(), g);
    }

    // Leaves the grid (or a field) for a control outside it.
    void verlassen() { w().fokusSenke(); }

    TTeam& team(const char* name) { return r().team(FindTeam(r(), name)); }
};

TEST_F(Ergebnisse, CellTextsBecomeResultsWhenTheGridIsLeft) {
    struct Fall {
        const char* ht;
        const char* gt;
        int heim_tore, gast_tore;  // of the home team afterwards (-1: unplayed)
        const char* ht_danach;     // the HT cell afterwards
    };
    const Fall faelle[] = {
        {"2", "1", 2, 1, "2"},     // a result
        {"2", "", -1, -1, "2"},    // one number: unplayed, nothing cut
        {"3x", "1", -1, -1, "3"},  // cut back at the "x", unplayed until the next commit
        {" 4", "+0", 4, 0, " 4"},  // blanks in front and a sign are numbers
        {"x7", "1", -1, -1, ""},   // nothing readable: cut to empty
    };
    const char* heim[] = {"Aachen", "Celle", "Essen", "Gera", "Ingolstadt"};
    const char* gast[] = {"Bochum", "Dessau", "Fulda", "Hagen", "Jena"};
    for (int p = 1; p <= 5; ++p) {
        zelle(p, SpalteHT, QString::fromUtf8(faelle[p - 1].ht));
        zelle(p, SpalteGT, QString::fromUtf8(faelle[p - 1].gt));
    }
    r().Gespeichert = true;
    verlassen();
    EXPECT_FALSE(r().Gespeichert);
    for (int p = 1; p <= 5; ++p) {
        const Fall& f = faelle[p - 1];
        SCOPED_TRACE(f.ht);
        EXPECT_EQ(team(heim[p - 1]).Tore[1], f.heim_tore);
        EXPECT_EQ(team(heim[p - 1]).GegenTore[1], f.gast_tore);
        EXPECT_EQ(team(gast[p - 1]).Tore[1], f.gast_tore);
        EXPECT_EQ(team(gast[p - 1]).GegenTore[1], f.heim_tore);
        EXPECT_EQ(grid()->text(p, SpalteHT), f.ht_danach);
    }

    // The league table followed at once, with the core's numbers.
    const GridView* liga = w().auswertung()->ligatabelle()->LigaTabelle;
    const Grid erwartet = LigaTabelleGrid(r(), w().farben());
    ASSERT_EQ(liga->rows(), erwartet.row_count());
    for (int z = 0; z < erwartet.row_count(); ++z)
        for (int c = 0; c < erwartet.col_count(); ++c)
            EXPECT_EQ(liga->text(z, c), erwartet.at(z, c).text) << z << "," << c;
    EXPECT_EQ(liga->text(1, 1), "Gera");  // 4:0
    EXPECT_EQ(liga->text(1, 5), "3");

    // The cut-back "3" counts at the next commit.
    grid()->setFocus(Qt::MouseFocusReason);
    verlassen();
    EXPECT_EQ(team("Essen").Tore[1], 3);
    EXPECT_EQ(team("Fulda").GegenTore[1], 3);
}

TEST_F(Ergebnisse, TipsWithJokerAndMatchdayGoals) {
    r().Regeln.Joker = -2;
    r().Regeln.SpieltagTorePunkte() = 5;
    klick("TipperVorButton");
    ASSERT_EQ(w().AktuellerTipper, 0);
    EXPECT_TRUE(seite()->Besonderheiten->isVisible());
    EXPECT_TRUE(seite()->JokerEdit->isVisible());
    EXPECT_TRUE(seite()->SpieltagtoreEdit->isVisible());
    EXPECT_FALSE(seite()->BezahltCheck->isVisible());

    zelle(1, SpalteHT, QStringLiteral("2"));
    zelle(1, SpalteGT, QStringLiteral("1"));
    zelle(3, SpalteHT, QStringLiteral("0"));
    zelle(3, SpalteGT, QStringLiteral("0"));
    zelle(4, SpalteHT, QStringLiteral("1"));  // half a tip: no tip
    tippe("JokerEdit", QStringLiteral("3"));
    tippe("SpieltagtoreEdit", QStringLiteral("300"));
    verlassen();

    const auto& tipps = r().tipper(0).Tipps[1];
    ASSERT_EQ(tipps.size(), 5u);
    struct Erwartet {
        int heim, gast, joker;
    };
    const Erwartet e[] = {{2, 1, 0}, {-1, -1, 0}, {0, 0, 3}, {1, -1, 0}, {-1, -1, 0}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tipps[i].Spiel, i + 1);
        EXPECT_EQ(tipps[i].Heim, e[i].heim);
        EXPECT_EQ(tipps[i].Gast, e[i].gast);
        EXPECT_EQ(tipps[i].Joker, e[i].joker);
    }
    EXPECT_EQ(tipps[0].Spieltagtore, 44);  // 300 kept modulo 256

    // Back and forth: the fields show what was stored.
    klick("TipperZurueckButton");
    EXPECT_FALSE(seite()->Besonderheiten->isVisible());
    EXPECT_EQ(grid()->text(1, SpalteHT), "");
    klick("TipperVorButton");
    EXPECT_EQ(seite()->JokerEdit->text(), QStringLiteral("3"));
    EXPECT_EQ(seite()->SpieltagtoreEdit->text(), QStringLiteral("44"));
    EXPECT_EQ(grid()->text(3, SpalteGT), "0");

    // A joker number beyond the rows marks nothing; 0 means none.
    for (const char* joker : {"7", "0", "x"}) {
        tippe("JokerEdit", QString::fromLatin1(joker));
        verlassen();
        for (const TTipp& t : r().tipper(0).Tipps[1]) EXPECT_EQ(t.Joker, 0) << joker;
    }
}

TEST_F(Ergebnisse, OverviewAndTipTablesShowTheTypedTips) {
    // Results of matchday 1, then Grete's tips.
    zelle(1, SpalteHT, QStringLiteral("2"));
    zelle(1, SpalteGT, QStringLiteral("1"));
    zelle(2, SpalteHT, QStringLiteral("0"));
    zelle(2, SpalteGT, QStringLiteral("0"));
    verlassen();
    seite()->TipperBox->setCurrentIndex(2);
    emit seite()->TipperBox->activated(2);
    ASSERT_EQ(w().AktuellerTipper, 1);
    zelle(1, SpalteHT, QStringLiteral("2"));
    zelle(1, SpalteGT, QStringLiteral("1"));
    zelle(2, SpalteHT, QStringLiteral("1"));
    zelle(2, SpalteGT, QStringLiteral("1"));
    verlassen();

    zur_seite(ui::SeiteSpieltaguebersicht);
    const GridView* ue = w().auswertung()->spieltaguebersicht()->UebersichtGrid1;
    const Grid erwartet = UebersichtGrid(r(), 1, ui::fensteroptionen(w()));
    ASSERT_EQ(ue->rows(), erwartet.row_count());
    for (int z = 0; z < erwartet.row_count(); ++z)
        for (int c = 0; c < erwartet.col_count(); ++c)
            EXPECT_EQ(ue->text(z, c), erwartet.at(z, c).text) << z << "," << c;
    // Alphabetical: Grete first; an exact tip and a draw tip on a draw.
    EXPECT_EQ(ue->text(2, 1), "Grete");
    EXPECT_EQ(ue->text(2, 2), "\xA0\xA0    2:1 <SUB>3</SUB>");
    EXPECT_EQ(ue->text(2, 3), "\xA0\xA0    1:1 <SUB>2</SUB>");
    EXPECT_EQ(ue->text(1, 2), "2:1");
    EXPECT_EQ(r().tipper(1).Punkte[0], 5);
}

TEST_F(Ergebnisse, TheCursorKeepsToTheGoalCells) {
    GridView* g = grid();
    struct Fall {
        int row, col;
        Qt::Key taste;
        int row_danach, col_danach;
    };
    const Fall faelle[] = {
        {2, SpalteHT, Qt::Key_Left, 1, SpalteGT},  // to GT of the row above
        {1, SpalteHT, Qt::Key_Left, 1, SpalteHT},  // row 1 stays
        {1, SpalteGT, Qt::Key_Left, 1, SpalteHT},
        {1, SpalteHT, Qt::Key_Up, 1, SpalteHT},    // not into the header
        {5, SpalteGT, Qt::Key_Down, 5, SpalteGT},  // not beyond the last row
        {3, SpalteHT, Qt::Key_Home, 3, SpalteHT},  // "Nr." leads to HT
    };
    for (const Fall& f : faelle) {
        g->setFocus(Qt::MouseFocusReason);
        g->setCursor(f.row, f.col);
        QTest::keyClick(g, f.taste);
        EXPECT_EQ(g->cursor(), QPoint(f.col_danach, f.row_danach)) << f.row << "," << f.col;
    }
    // A click on "Heim" puts the cursor on HT of that row.
    const QRect heim = g->visualRect(g->gridModel()->index(4, SpalteHeimteam));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, heim.center());
    EXPECT_EQ(g->cursor(), QPoint(SpalteHT, 4));

    // Delete empties HT and GT, never a team.
    zelle(2, SpalteHT, QStringLiteral("5"));
    g->setCursor(2, SpalteHT);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(g->text(2, SpalteHT), "");
    g->setCursor(2, SpalteGastteam);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(g->text(2, SpalteGastteam), "Dessau");

    // Entering the grid counts as an edit.
    verlassen();
    r().Gespeichert = true;
    g->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(r().Gespeichert);
}

TEST_F(Ergebnisse, MatchdayAndTipperNavigation) {
    // Tippers round: results, Hans, Grete, results; back from the results to
    // the last tipper.
    const int vor[] = {0, 1, -1};
    for (int t : vor) {
        klick("TipperVorButton");
        EXPECT_EQ(w().AktuellerTipper, t);
        EXPECT_EQ(seite()->TipperBox->currentIndex(), t + 1);
    }
    klick("TipperZurueckButton");
    EXPECT_EQ(w().AktuellerTipper, 1);
    klick("TipperZurueckButton");
    klick("TipperZurueckButton");
    EXPECT_EQ(w().AktuellerTipper, -1);

    // Matchdays: "Spieltag vor" stops being offered at the last defined one.
    EXPECT_TRUE(seite()->SpieltagVorButton->isEnabled());
    klick("ErgebnisVorButton");
    EXPECT_EQ(r().AktuellerSpieltag, 2);
    EXPECT_EQ(grid()->text(1, SpalteHeimteam), "Bochum");
    EXPECT_FALSE(seite()->SpieltagVorButton->isEnabled());
    klick("ErgebnisZurueckButton");
    EXPECT_EQ(r().AktuellerSpieltag, 1);
    EXPECT_TRUE(seite()->SpieltagVorButton->isEnabled());
    klick("ErgebnisZurueckButton");
    EXPECT_EQ(r().AktuellerSpieltag, 1);

    // What is typed goes with the matchday it was typed on.
    zelle(1, SpalteHT, QStringLiteral("1"));
    zelle(1, SpalteGT, QStringLiteral("0"));
    seite()->SpieltagBox->setCurrentIndex(1);
    emit seite()->SpieltagBox->activated(1);
    EXPECT_EQ(r().AktuellerSpieltag, 2);
    EXPECT_EQ(team("Aachen").Tore[1], 1);
    EXPECT_EQ(team("Bochum").Tore[2], -1);
    EXPECT_EQ(w().auswertung()->spieltaguebersicht()->SpieltagBox->currentIndex(), 1);

    // After matchday 200 comes matchday 1.
    r().AktuellerSpieltag = 200;
    w().ZeigeErgebnisseUndTipps();
    seite()->SpieltagVorButton->setEnabled(true);
    klick("ErgebnisVorButton");
    EXPECT_EQ(r().AktuellerSpieltag, 1);
}

TEST_F(Ergebnisse, JokerForEveryTipperAndPaidForEveryMatchday) {
    r().Regeln.Joker = 2;
    r().Regeln.Buchfuehrung() = 1;
    r().tipper(1).Tipps[1] = {TTipp{1, 1, 0, 0, 0}};  // Grete: one tip only
    klick("TipperVorButton");
    EXPECT_TRUE(seite()->BezahltCheck->isVisible());
    EXPECT_TRUE(seite()->BezahltAlleButton->isVisible());
    EXPECT_FALSE(seite()->SpieltagtoreEdit->isVisible());

    tippe("JokerEdit", QStringLiteral("3a"));
    klick("JokerFuerAlleButton");
    EXPECT_EQ(seite()->JokerEdit->text(), QStringLiteral("3"));
    for (int t = 0; t < 2; ++t) {
        const auto& tipps = r().tipper(t).Tipps[1];
        ASSERT_EQ(tipps.size(), 5u) << t;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(tipps[i].Joker, i == 2 ? 3 : 0) << t << "," << i;
    }
    EXPECT_EQ(r().tipper(0).Tipps[1][4].Spiel, 5);
    EXPECT_EQ(r().tipper(1).Tipps[1][0].Heim, 1);  // his own tip stays

    // Paid: the check box goes in with the next commit; the button sets
    // every defined matchday at once.
    seite()->BezahltCheck->setChecked(true);
    klick("TipperVorButton");
    EXPECT_EQ(r().tipper(0).Bezahlt[1], 1);
    EXPECT_EQ(r().tipper(0).Bezahlt[2], 0);
    klick("TipperZurueckButton");
    EXPECT_TRUE(seite()->BezahltCheck->isChecked());
    klick("BezahltAlleButton");
    EXPECT_EQ(r().tipper(0).Bezahlt[2], 1);
    seite()->BezahltCheck->setChecked(false);
    klick("BezahltAlleButton");
    EXPECT_EQ(r().tipper(0).Bezahlt[1], 0);
    EXPECT_EQ(r().tipper(0).Bezahlt[2], 0);

    // Rules switched off elsewhere: the group follows at the next redraw.
    r().Regeln.Joker = 0;
    r().Regeln.Buchfuehrung() = 0;
    w().ZeigeErgebnisseUndTipps();
    EXPECT_FALSE(seite()->Besonderheiten->isVisible());
}

TEST_F(Ergebnisse, MatchdayGoalsAreSummedFromTheTips) {
    r().Regeln.SpieltagTorePunkte() = 5;
    r().Regeln.AutoSpieltagTore() = 1;
    r().tipper(0).Tipps[1] = {TTipp{1, 2, 1, 0, 10}, TTipp{2, 1, 1, 0, 0}};
    klick("TipperVorButton");
    EXPECT_EQ(seite()->SpieltagtoreEdit->text(), QStringLiteral("5"));  // not the stored 10

    r().Regeln.AutoSpieltagTore() = 0;
    w().ZeigeErgebnisseUndTipps();
    EXPECT_EQ(seite()->SpieltagtoreEdit->text(), QStringLiteral("10"));
    zelle(3, SpalteHT, QStringLiteral("4"));
    zelle(3, SpalteGT, QStringLiteral("x"));
    klick("AusTippsButton");
    EXPECT_EQ(seite()->SpieltagtoreEdit->text(), QStringLiteral("9"));
    EXPECT_EQ(r().tipper(0).Tipps[1][0].Spieltagtore, 10);  // only the next commit stores
}

TEST_F(Ergebnisse, TheTipAssistantFollowsTheSelectedRow) {
    ui::TippAssistent* a = w().auswertung()->assistent();
    team("Aachen").Tore[2] = 1;  // matchday 2 of Aachen: played at Jena
    ASSERT_FALSE(a->offen());
    grid()->setCursor(3, SpalteHT);
    klick("TippAssistentButton");
    ASSERT_TRUE(a->offen());
    EXPECT_EQ(a->paarung(), 3);
    EXPECT_EQ(a->Tabelle->text(0, 1), "Essen");
    EXPECT_EQ(a->Tabelle->text(0, 2), "Fulda");

    grid()->setCursor(1, SpalteHT);
    EXPECT_EQ(a->paarung(), 1);
    EXPECT_EQ(a->Tabelle->text(0, 1), "Aachen");

    // The menu item closes it, the button "Schließen" too.
    w().aktion(QStringLiteral("TippAssistent1"))->trigger();
    EXPECT_FALSE(a->offen());
    w().aktion(QStringLiteral("TippAssistent1"))->trigger();
    EXPECT_TRUE(a->offen());
    QTest::mouseClick(a->SchliessenButton, Qt::LeftButton);
    EXPECT_FALSE(a->offen());
    grid()->setCursor(2, SpalteHT);
    EXPECT_EQ(a->paarung(), 1);  // closed windows do not follow
}

TEST_F(Ergebnisse, InternetButtonsFollowTheirMenuItems) {
    QAction* ablage = w().aktion(QStringLiteral("Zwischenablage1"));
    ASSERT_NE(ablage, nullptr);
    EXPECT_EQ(seite()->ZwischenablageButton->isEnabled(), ablage->isEnabled());
    int ausgeloest = 0;
    QObject::connect(ablage, &QAction::triggered, [&] { ++ausgeloest; });
    ablage->setEnabled(true);
    EXPECT_TRUE(seite()->ZwischenablageButton->isEnabled());
    seite()->ZwischenablageButton->click();
    EXPECT_EQ(ausgeloest, 1);

    // "HTML-Formular" writes the form of the matchday (a command of its own).
    EXPECT_TRUE(seite()->HtmlFormularButton->isEnabled());
    int formulare = 0;
    seite()->setHtmlFormular([&] { ++formulare; });
    klick("HtmlFormularButton");
    EXPECT_EQ(formulare, 1);
}

}  // namespace
}  // namespace kw::test
