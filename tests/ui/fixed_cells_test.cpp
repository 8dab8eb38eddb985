// A grid's fixed rows and columns stay in view while its body scrolls: on
// the pages (the league list with many teams, the bonus grid of the rules)
// and in a grid of its own scrolled both ways.
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <string>

#include "model/round.h"
#include "ui/grid_widget.h"
#include "ui/league_page.h"
#include "ui/rules_page.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

using ui::GridView;

// The picture of the grid (the fixed cells' views included) in `bereich`,
// in the grid's own coordinates.
QImage ausschnitt(GridView* g, const QRect& bereich) {
    return g->grab(bereich).toImage();
}

// The top strip of the viewport as high as the fixed rows.
QRect kopfstreifen(GridView* g) {
    int h = 0;
    for (int r = 0; r < g->grid().fixed_rows; ++r) h += g->rowHeight(r);
    const QRect vp = g->viewport()->geometry();
    return {vp.left(), vp.top(), vp.width(), h};
}

class FesteZellen : public FensterTest {};

TEST_F(FesteZellen, TheLeagueListKeepsItsHeaderWhileTheTeamsScroll) {
    for (int i = 1; i <= 60; ++i) AddTeam(r(), "Team " + std::to_string(i), "T");
    w().AktualisiereAlleAnsichten();
    zur_seite(ui::SeiteLiga);
    GridView* g = w().liga()->TeamListeGrid;
    QTest::qWait(20);
    ASSERT_GT(g->verticalScrollBar()->maximum(), 0) << "the list must be longer than its view";
    const QImage vorher = ausschnitt(g, kopfstreifen(g));

    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    QTest::qWait(20);
    EXPECT_EQ(ausschnitt(g, kopfstreifen(g)), vorher);
    // What lies under the header is the header: a click there is one on it.
    const QPoint oben(g->columnViewportPosition(1) + 5, 3);
    EXPECT_EQ(g->indexAt(oben).row(), 0);
    QSignalSpy kopf(g, &GridView::fixedCellPressed);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, oben);
    ASSERT_EQ(kopf.count(), 1);
    EXPECT_EQ(kopf.first().at(0).toInt(), 0);

    // The cursor moving up into the rows under the header scrolls them out
    // from under it.
    g->setFocus();
    g->setCursor(g->rows() - 1, 1);
    for (int i = 0; i < 5; ++i) QTest::keyClick(g, Qt::Key_Up);
    const QRect zelle = g->visualRect(g->currentIndex());
    EXPECT_GE(zelle.top(), kopfstreifen(g).height());
}

TEST_F(FesteZellen, TheBonusGridKeepsItsHeaderWhenTheCursorGoesDown) {
    for (int i = 1; i <= 40; ++i) AddTipper(r(), "Tipper " + std::to_string(i), "", "");
    w().AktualisiereAlleAnsichten();
    zur_seite(ui::SeiteRegeln);
    GridView* g = w().regeln()->BonusGrid1;
    QTest::qWait(20);
    ASSERT_GT(g->verticalScrollBar()->maximum(), 0);
    const QImage vorher = ausschnitt(g, kopfstreifen(g));

    // No scroll bar: the cursor keys scroll the placements.
    g->setFocus();
    g->setCursor(1, 1);
    for (int i = 0; i < 39; ++i) QTest::keyClick(g, Qt::Key_Down);
    ASSERT_EQ(g->cursor().y(), 40);
    ASSERT_GT(g->verticalScrollBar()->value(), 0);
    QTest::qWait(20);
    EXPECT_EQ(ausschnitt(g, kopfstreifen(g)), vorher);
    EXPECT_GE(g->visualRect(g->currentIndex()).top(), kopfstreifen(g).height());
}

TEST(FesteZellenEinzeln, RowsAndColumnsStayWhenTheBodyScrollsBothWays) {
    Grid grid;
    grid.fixed_rows = 2;
    grid.fixed_cols = 1;
    std::vector<int> breiten(20, 60);
    grid.resize(50, breiten);
    for (int r = 0; r < grid.row_count(); ++r)
        for (int c = 0; c < grid.col_count(); ++c)
            grid.at(r, c).text = "Z" + std::to_string(r) + "S" + std::to_string(c);
    GridView g;
    g.setGrid(grid);
    g.resize(300, 200);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));

    const QRect kopf = kopfstreifen(&g);
    const QRect vp = g.viewport()->geometry();
    const QRect ecke(kopf.topLeft(), QSize(g.columnWidth(0), kopf.height()));
    const QRect spalte(vp.left(), vp.top() + kopf.height(), g.columnWidth(0),
                       vp.height() - kopf.height());
    QScrollBar* senkrecht = g.verticalScrollBar();
    QScrollBar* waagrecht = g.horizontalScrollBar();
    const auto bild = [&g](int y, int x, const QRect& bereich) {
        g.verticalScrollBar()->setValue(y);
        g.horizontalScrollBar()->setValue(x);
        QTest::qWait(20);
        return ausschnitt(&g, bereich);
    };
    const int unten = senkrecht->maximum(), rechts = waagrecht->maximum();
    ASSERT_GT(unten, 0);
    ASSERT_GT(rechts, 0);

    // Scrolled both ways, the header shows the headers of the columns in
    // view as it does unscrolled, the fixed column the first cells of the
    // rows in view, and the corner stays.
    EXPECT_EQ(bild(unten, rechts, kopf), bild(0, rechts, kopf));
    EXPECT_EQ(bild(unten, rechts, spalte), bild(unten, 0, spalte));
    EXPECT_EQ(bild(unten, rechts, ecke), bild(0, 0, ecke));

    bild(unten, rechts, ecke);
    const QModelIndex oben = g.indexAt(QPoint(vp.width() - 5, 5));
    EXPECT_EQ(oben.row(), 0);
    EXPECT_EQ(oben.column(), g.columnAt(vp.width() - 5));
    const QModelIndex links = g.indexAt(QPoint(5, vp.height() - 5));
    EXPECT_EQ(links.column(), 0);
    EXPECT_EQ(links.row(), grid.row_count() - 1);
}

}  // namespace
}  // namespace kw::test
