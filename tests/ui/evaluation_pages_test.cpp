// The pages "Ligatabelle", "Tipprunde", "Tipptabellen", "Spieltagübersicht"
// and "Saisonübersicht": what they show against the core's grids, the
// selections that drive each other, the ranges, and the overview's choices.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "model/text.h"
#include "support/round_builder.h"
#include "ui/chart_widget.h"
#include "ui/evaluation_frames.h"
#include "ui/grid_widget.h"
#include "ui/league_table_page.h"
#include "ui/overview_pages.h"
#include "ui/qt_text.h"
#include "ui/results_page.h"
#include "ui/tip_tables_page.h"
#include "ui/tipper_table_page.h"
#include "views/form_curves.h"
#include "views/league_table_view.h"
#include "views/results_grid.h"
#include "views/season_overview.h"
#include "views/team_statistics_view.h"
#include "views/tip_tables_view.h"
#include "views/tipper_statistics_view.h"
#include "views/tipper_table_view.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

using ui::GridView;

// The grid widget shows exactly the cells of `g`.
void gleich(const GridView* view, const Grid& g) {
    ASSERT_EQ(view->rows(), g.row_count());
    ASSERT_EQ(view->grid().col_count(), g.col_count());
    for (int z = 0; z < g.row_count(); ++z)
        for (int c = 0; c < g.col_count(); ++c)
            EXPECT_EQ(view->text(z, c), g.at(z, c).text)
                << view->objectName().toStdString() << " " << z << "," << c;
}

// The name written into a chart (the team's or tipper's), empty for none.
bool zeigt_text(const Drawing& d, const std::string& text) {
    for (const Shape& s : d.shapes)
        if (const auto* t = std::get_if<TextShape>(&s); t && t->text == text) return true;
    return false;
}

class Auswertung : public FensterTest {
  protected:
    void SetUp() override {
        FensterTest::SetUp();
        RundeBauer b;
        b.teams({"Aachen", "Bochum", "Celle", "Dessau"})
            .spieltag(1, "Aachen-Bochum 2:1, Celle-Dessau 0:0")
            .spieltag(2, "Bochum-Celle 1:3, Dessau-Aachen 2:2")
            .spieltag(3, "Aachen-Celle, Bochum-Dessau")
            .tipper("Hans")
            .tipps("Hans", 1, "2:1 1:0")
            .tipps("Hans", 2, "0:1* 1:1")
            .tipper("Grete")
            .tipps("Grete", 1, "1:1 0:0")
            .tipper("Jürgen")
            .tipps("Jürgen", 2, "2:2 2:1")
            .bereich(1, 2);
        b->Regeln.TippExaktPunkte = {3, 3, 3};
        b->Regeln.TippDifferenzPunkte = {2, 2, 2};
        b->Regeln.TippTendenzPunkte = {1, 1, 1};
        b->Regeln.Joker = -2;
        b->Regeln.GebuehrProSpieltag = 100;
        b->Regeln.BonusJedenSpieltag[0] = 200;
        r() = std::move(*b.release());
        r().AktuellerSpieltag = 2;
        w().AktualisiereAlleAnsichten();
    }
    ui::AuswertungsSeiten& s() { return *w().auswertung(); }
    void waehle(QComboBox* box, int i) {
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    void kopf_klicken(GridView* g) {
        const QRect kopf = g->visualRect(g->gridModel()->index(0, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, kopf.center());
    }
};

TEST_F(Auswertung, LeagueTableAndTeamStatisticsFollowEachOther) {
    zur_seite(ui::SeiteLigatabelle);
    ui::LigatabelleSeite* l = s().ligatabelle();
    gleich(l->LigaTabelle, LigaTabelleGrid(r(), w().farben()));
    // Every refresh ends with all teams.
    EXPECT_EQ(l->TeamBox->currentIndex(), 0);
    EXPECT_EQ(l->LigaTabelle->selectedRow(), -1);
    gleich(l->SpielTageSammlungGrid, SpielTageSammlungGrid(r(), nullptr, w().farben()));
    gleich(l->TeamStat2, TeamStat2Grid(r(), nullptr, true, w().farben()));
    EXPECT_FALSE(zeigt_text(l->Formkurve->drawing(), "Celle"));

    // A row of the table: its team's statistics, its name in the box.
    l->LigaTabelle->setCursor(1, 0);
    const TTeam* erster = LigaTabellenTeam(r(), 1);
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(erster->Name, "Celle");  // 4 points, 3:1
    EXPECT_EQ(l->TeamBox->currentText(), QStringLiteral("Celle"));
    gleich(l->TeamStat1, TeamStat1Grid(r(), erster, true, w().farben()));
    gleich(l->SpielTageSammlungGrid, SpielTageSammlungGrid(r(), erster, w().farben()));
    EXPECT_EQ(l->SpielTageSammlungGrid->text(3, 1), "Aachen");  // matchday 3 at Aachen
    EXPECT_TRUE(zeigt_text(l->Formkurve->drawing(), "Celle"));

    // A team chosen in the box selects its row.
    waehle(l->TeamBox, 4);  // Dessau, fourth in list order
    const int zeile = LigaTabellenZeile(r(), &r().team(3));
    EXPECT_EQ(l->LigaTabelle->selectedRow(), zeile);
    EXPECT_TRUE(zeigt_text(l->Formkurve->drawing(), "Dessau"));

    // The header row goes back to all teams; so does the first item.
    kopf_klicken(l->LigaTabelle);
    EXPECT_EQ(l->TeamBox->currentIndex(), 0);
    EXPECT_EQ(l->LigaTabelle->selectedRow(), -1);
    waehle(l->TeamBox, 2);
    waehle(l->TeamBox, 0);
    EXPECT_EQ(l->LigaTabelle->selectedRow(), -1);

    // A range of one matchday: the table of that matchday.
    waehle(l->LigaZeitraum->BisBox, 0);
    EXPECT_EQ(r().LigaBis, 1);
    gleich(l->LigaTabelle, LigaTabelleGrid(r(), w().farben()));
    EXPECT_EQ(l->LigaTabelle->text(1, 1), "Aachen");
}

TEST_F(Auswertung, TipperTableStatisticsAndPot) {
    zur_seite(ui::SeiteTipprunde);
    ui::TipprundeSeite* t = s().tipprunde();
    gleich(t->TipperTabelle, TipperTabelleGrid(r(), w().farben()));
    EXPECT_EQ(t->KassenStandEdit->text(), ui::qs(KassenText(r())));
    EXPECT_EQ(t->TipperBox->currentText(), QStringLiteral("Tipp-Gemeinschaft"));
    const TipperStatistik alle = TipperStatistikGrids(r(), nullptr, true, w().farben());
    gleich(t->TipperStat3, alle.Stat3);
    gleich(t->TipperStat4, alle.Stat4);

    t->TipperTabelle->setCursor(2, 0);
    const TTipper* zweiter = TipperTabellenTipper(r(), 2);
    ASSERT_NE(zweiter, nullptr);
    EXPECT_EQ(t->TipperBox->currentText(), ui::qs(zweiter->Name));
    const TipperStatistik seine = TipperStatistikGrids(r(), zweiter, true, w().farben());
    gleich(t->TipperStat1, seine.Stat1);
    gleich(t->TipperStat2, seine.Stat2);
    EXPECT_TRUE(zeigt_text(t->Formkurve->drawing(), zweiter->Name));

    // The box: Hans's row; "Tipp-Gemeinschaft": no row.
    waehle(t->TipperBox, 1);
    EXPECT_EQ(t->TipperTabelle->selectedRow(), TipperTabellenZeile(r(), &r().tipper(0)));
    EXPECT_EQ(t->TipperStat4->text(1, 1), "4 [2]");  // a doubled tendency and a difference
    EXPECT_EQ(t->TipperStat4->text(1, 3), "3 [1]");
    waehle(t->TipperBox, 0);
    EXPECT_EQ(t->TipperTabelle->selectedRow(), -1);
    t->TipperTabelle->setCursor(1, 0);
    kopf_klicken(t->TipperTabelle);
    EXPECT_EQ(t->TipperTabelle->selectedRow(), -1);
    EXPECT_EQ(t->TipperBox->currentIndex(), 0);

    // Focus in a statistics grid changes nothing.
    r().Gespeichert = true;
    t->TipperStat2->setFocus(Qt::MouseFocusReason);
    w().fokusSenke();
    EXPECT_TRUE(r().Gespeichert);
}

TEST_F(Auswertung, TipTablesOfOneTipperOrAll) {
    zur_seite(ui::SeiteTipptabellen);
    ui::TipptabellenSeite* t = s().tipptabellen();
    EXPECT_EQ(t->LigaGruppe->title(),
              QStringLiteral("Ligatabelle nach Tippeingabe der Tipp-Gemeinschaft"));
    {
        const TipptabellenAnsicht a = TipptabellenGrids(r(), nullptr, w().farben());
        gleich(t->TipperLigaTabelle, a.Ligatabelle);
        gleich(t->TipperLigaPunkteTabelle, a.Punktetabelle);
    }
    waehle(t->TipperBox, 3);
    EXPECT_EQ(t->LigaGruppe->title(), QStringLiteral("Ligatabelle nach Tippeingabe von Jürgen"));
    EXPECT_EQ(t->PunkteGruppe->title(),
              QStringLiteral("Sortierung nach Punktelieferanten für Jürgen"));
    const TipptabellenAnsicht a = TipptabellenGrids(r(), &r().tipper(2), w().farben());
    gleich(t->TipperLigaTabelle, a.Ligatabelle);
    gleich(t->TipperLigaPunkteTabelle, a.Punktetabelle);
    // The choice stays through a refresh.
    w().AktualisiereAlleAnsichten();
    EXPECT_EQ(t->TipperBox->currentIndex(), 3);
}

TEST_F(Auswertung, ThePagesShareTheStandingsRange) {
    // "bis" on any of the four pages sets the range of all four.
    zur_seite(ui::SeiteSaisonuebersicht);
    waehle(s().saisonuebersicht()->SaisonZeitraum->BisBox, 0);
    EXPECT_EQ(r().TipperBis, 1);
    EXPECT_EQ(r().AktuellerSpieltag, 1);
    for (ui::Zeitraum* z :
         {s().tipprunde()->TipprundeZeitraum, s().tipptabellen()->TipptabellenZeitraum,
          s().spieltaguebersicht()->UebersichtZeitraum})
        EXPECT_EQ(z->BisBox->currentText(), QStringLiteral("1"));
    gleich(s().saisonuebersicht()->SaisonGrid, SaisonGrid(r(), ui::fensteroptionen(w())));
    EXPECT_EQ(s().saisonuebersicht()->SaisonGrid->grid().col_count(), 4);

    // A matchday chosen outside the range widens it on all four pages.
    zur_seite(ui::SeiteErgebnisse);
    waehle(s().ergebnisse()->SpieltagBox, 2);
    EXPECT_EQ(r().AktuellerSpieltag, 3);
    EXPECT_EQ(r().TipperVon, 1);
    EXPECT_EQ(r().TipperBis, 3);
    for (ui::Zeitraum* z :
         {s().tipprunde()->TipprundeZeitraum, s().tipptabellen()->TipptabellenZeitraum,
          s().spieltaguebersicht()->UebersichtZeitraum, s().saisonuebersicht()->SaisonZeitraum})
        EXPECT_EQ(z->BisBox->currentText(), QStringLiteral("3"));
    EXPECT_EQ(s().saisonuebersicht()->SaisonGrid->grid().col_count(), 6);

    // The overview's own buttons keep to the range.
    ui::SpieltaguebersichtSeite* u = s().spieltaguebersicht();
    waehle(s().tipprunde()->TipprundeZeitraum->VonBox, 1);
    EXPECT_EQ(r().TipperVon, 2);
    zur_seite(ui::SeiteSpieltaguebersicht);
    QTest::mouseClick(u->SpieltagZurueckButton, Qt::LeftButton);
    QTest::mouseClick(u->SpieltagZurueckButton, Qt::LeftButton);
    EXPECT_EQ(r().AktuellerSpieltag, 2);
    EXPECT_EQ(s().ergebnisse()->SpieltagBox->currentText(), QStringLiteral("2"));
    EXPECT_EQ(s().ergebnisse()->ErgebnisUndTippListe->text(1, SpalteHeimteam), "Bochum");
}

TEST_F(Auswertung, OverviewSortAndDistribution) {
    zur_seite(ui::SeiteSpieltaguebersicht);
    ui::SpieltaguebersichtSeite* u = s().spieltaguebersicht();
    GridView* g = u->UebersichtGrid1;
    EXPECT_EQ(g->grid().fixed_rows, 2);
    // Alphabetical: Grete, Hans, Jürgen.
    EXPECT_EQ(g->text(2, 1), "Grete");
    EXPECT_EQ(g->text(4, 1), W("Jürgen"));
    // By points of the matchday: Hans with 4 before the others with none.
    u->Sortierung->button(1)->click();
    EXPECT_EQ(w().einstellungen().SortRule, 1);
    EXPECT_EQ(g->text(2, 1), "Hans");

    // The legend shows the marker texts.
    EXPECT_EQ(u->Legende[3]->text(),
              ui::qs(w().einstellungen().JokerStr) + QStringLiteral(" Joker"));

    // The distribution row: one more fixed row, three numbers per match.
    QTest::mouseClick(u->VerteilungCheck, Qt::LeftButton);
    EXPECT_TRUE(w().einstellungen().TipTendency);
    EXPECT_EQ(g->grid().fixed_rows, 3);
    EXPECT_EQ(g->text(2, 1), "Tippverteilung");
    EXPECT_EQ(g->text(2, 2), "0/1/1");  // Bochum-Celle: a draw and an away win tipped
    EXPECT_EQ(g->text(2, 3), "1/1/0");

    // The season sort stores its own setting.
    s().saisonuebersicht()->Sortierung->button(2)->click();
    EXPECT_EQ(w().einstellungen().SortRuleSaison, 2);
    EXPECT_EQ(w().einstellungen().SortRule, 1);
}

// On a large screen the statistics of "Tipprunde" keep together at the top
// left of their group instead of spreading over it.
TEST_F(Auswertung, TipperStatisticsKeepTogetherInALargeWindow) {
    zur_seite(ui::SeiteTipprunde);
    ui::TipprundeSeite* s = w().auswertung()->tipprunde();
    const QList<QWidget*> teile = {s->TipperStat1, s->TipperStat2, s->TipperStat3, s->TipperStat4,
                                   s->Formkurve};
    const auto orte = [&] {
        QTest::qWait(20);
        QList<QPoint> o;
        for (QWidget* t : teile) o << t->mapTo(t->parentWidget()->parentWidget(), QPoint(0, 0));
        return o;
    };
    const QList<QPoint> klein = orte();
    w().resize(1920, 1040);
    EXPECT_EQ(orte(), klein);
    w().resize(793, 600);
}

// Checked boxes and radio buttons show their mark on the dark pages: the
// mark is darker than its box.
TEST_F(Auswertung, CheckMarksShowOnTheDarkPages) {
    zur_seite(ui::SeiteSpieltaguebersicht);
    QCheckBox* c = w().findChild<QCheckBox*>(QStringLiteral("VerteilungCheck"));
    ASSERT_NE(c, nullptr);
    const auto dunkle_punkte = [c](bool an) {
        c->setChecked(an);
        QStyleOptionButton opt;
        opt.initFrom(c);
        const QRect kasten = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, c);
        const QImage bild = c->grab(kasten).toImage();
        int n = 0;
        for (int y = 2; y < bild.height() - 2; ++y)
            for (int x = 2; x < bild.width() - 2; ++x)
                if (qGray(bild.pixel(x, y)) < 110) ++n;
        return n;
    };
    const bool vorher = c->isChecked();
    EXPECT_GT(dunkle_punkte(true), dunkle_punkte(false) + 5);
    c->setChecked(vorher);
    // The caption stays white.
    EXPECT_EQ(c->palette().color(QPalette::WindowText), QColor(Qt::white));
}

}  // namespace
}  // namespace kw::test
