// The main window on the screen this run was given (see main.cpp): it opens
// inside the screen, frame and all, can be made as small as the screen, and
// every page shows its controls and its grids' texts whole, scrolling where
// the screen is too small for a page. With KW_SCREENSHOT_DIR set, the pages
// are saved there as pictures.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "model/schedule.h"
#include "raster/cell_painter.h"
#include "settings/memory_store.h"
#include "ui/evaluation_frames.h"
#include "ui/grid_widget.h"
#include "ui/main_window.h"
#include "ui/tip_assistant_window.h"
#include "ui/window_placement.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

using ui::GridView;

// Started as the program starts: built, the first refresh, shown, fitted.
class Bildschirm : public ::testing::Test {
  protected:
    void SetUp() override {
        QFont schrift(QStringLiteral("Arial"));
        schrift.setPointSize(8);
        QApplication::setFont(schrift);
        fenster_ = std::make_unique<ui::MainWindow>(std::make_unique<MemorySettingsStore>());
        auto rec = std::make_unique<Aufzeichner>();
        meldungen_ = rec.get();
        fenster_->setMeldungen(std::move(rec));
        fenster_->starten({QStringLiteral(KW_SOURCE_DIR "/data/demo.bltip")});
        fenster_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_.get()));
        ui::InsBild(fenster_.get());
        QTest::qWait(20);
        ASSERT_TRUE(meldungen_->texte.isEmpty()) << meldungen_->texte.join('|').toStdString();
    }
    void TearDown() override {
        fenster_->runde().Gespeichert = true;
        fenster_.reset();
    }

    static QString lauf() {
        return QString::fromLocal8Bit(qgetenv("KW_BILDSCHIRM")) + QStringLiteral("-") +
               QString::fromLocal8Bit(qgetenv("QT_SCALE_FACTOR"));
    }

    std::unique_ptr<ui::MainWindow> fenster_;
    Aufzeichner* meldungen_ = nullptr;
};

TEST_F(Bildschirm, TheWindowOpensInsideTheScreenAndShrinksToIt) {
    const QRect frei = fenster_->screen()->availableGeometry();
    EXPECT_TRUE(frei.contains(fenster_->frameGeometry()))
        << "screen " << frei.width() << "x" << frei.height() << ", window at "
        << fenster_->frameGeometry().x() << "," << fenster_->frameGeometry().y() << " "
        << fenster_->frameGeometry().width() << "x" << fenster_->frameGeometry().height();
    const QSize rahmen = fenster_->frameGeometry().size() - fenster_->size();
    const QSize kleinste = fenster_->minimumSizeHint().expandedTo(fenster_->minimumSize());
    EXPECT_LE(kleinste.width() + rahmen.width(), frei.width());
    EXPECT_LE(kleinste.height() + rahmen.height(), frei.height());
    // A screen large enough keeps the window's own size.
    if (frei.width() >= 900 && frei.height() >= 700) {
        EXPECT_EQ(fenster_->size(), QSize(793, 600));
    }
}

// Ctrl+A opens the tip assistant in the top-left corner of the screen, its
// title bar on the screen.
TEST_F(Bildschirm, TheTipAssistantOpensWithItsTitleBarOnTheScreen) {
    fenster_->seiten()->setCurrentIndex(ui::SeiteErgebnisse);
    QApplication::setActiveWindow(fenster_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get()));
    QTest::keyClick(fenster_.get(), Qt::Key_A, Qt::ControlModifier);
    ui::TippAssistent* a = fenster_->auswertung()->assistent();
    ASSERT_TRUE(a->isVisible());
    QTest::qWait(20);
    const QRect frei = a->screen()->availableGeometry();
    EXPECT_EQ(a->frameGeometry().topLeft(), frei.topLeft());
    EXPECT_TRUE(frei.contains(a->frameGeometry()));
    EXPECT_GT(a->geometry().top(), a->frameGeometry().top()) << "a frame with a title bar";
    a->close();
}

// A control is cut when it is smaller than it needs, or reaches beyond the
// widget that holds it.
std::string abgeschnitten(QWidget* x) {
    const auto name = [x] {
        QString n = x->objectName();
        if (auto* b = qobject_cast<QAbstractButton*>(x))
            n += QStringLiteral(" \"%1\"").arg(b->text());
        if (auto* l = qobject_cast<QLabel*>(x)) n += QStringLiteral(" \"%1\"").arg(l->text());
        if (auto* g = qobject_cast<QGroupBox*>(x)) n += QStringLiteral(" \"%1\"").arg(g->title());
        return QStringLiteral("%1 %2")
            .arg(QString::fromLatin1(x->metaObject()->className()), n)
            .toStdString();
    };
    const QSize noetig = x->minimumSizeHint();
    const auto* label = qobject_cast<QLabel*>(x);
    const bool umbrechend = label && label->wordWrap();
    if (!umbrechend && x->width() < noetig.width())
        return name() + ": width " + std::to_string(x->width()) + " < " +
               std::to_string(noetig.width());
    if (x->height() < noetig.height())
        return name() + ": height " + std::to_string(x->height()) + " < " +
               std::to_string(noetig.height());
    if (QWidget* eltern = x->parentWidget(); eltern && !eltern->rect().contains(x->geometry()))
        return name() + ": beyond its parent";
    if (auto* e = qobject_cast<QLineEdit*>(x); e && !e->text().isEmpty()) {
        // The text of a field shows whole (a field for a single name, not a
        // field for long addresses).
        const int frei = e->width() - 10;
        if (e->isReadOnly() || e->objectName() == QStringLiteral("RundennameEdit"))
            if (e->fontMetrics().horizontalAdvance(e->text()) > frei)
                return name() + ": text \"" + e->text().toStdString() + "\" cut";
    }
    return {};
}

// Every page of the window as it stands: the page has the room its layout
// asks for (it scrolls otherwise), in the window's own size without
// scrolling; no control is cut, no text of a grid. Saved as pictures
// "<run>-<name>-<page>.png" when KW_SCREENSHOT_DIR is set.
void pruefe_seiten(ui::MainWindow& fenster, const QString& name) {
    const QByteArray ziel = qgetenv("KW_SCREENSHOT_DIR");
    QTabWidget* seiten = fenster.seiten();
    for (int i = 0; i < seiten->count(); ++i) {
        seiten->setCurrentIndex(i);
        QTest::qWait(20);
        const std::string seite = name.toStdString() + " " + seiten->tabText(i).toStdString();
        auto* rollen = qobject_cast<QScrollArea*>(seiten->widget(i));
        ASSERT_NE(rollen, nullptr) << seite;
        QWidget* flaeche = rollen->widget();
        EXPECT_GE(flaeche->width(), flaeche->minimumSizeHint().width()) << seite;
        EXPECT_GE(flaeche->height(), flaeche->minimumSizeHint().height()) << seite;
        if (fenster.size() == QSize(793, 600)) {
            EXPECT_FALSE(rollen->verticalScrollBar()->isVisible() ||
                         rollen->horizontalScrollBar()->isVisible())
                << seite << " scrolls: needs " << flaeche->minimumSizeHint().width() << "x"
                << flaeche->minimumSizeHint().height() << ", has " << rollen->viewport()->width()
                << "x" << rollen->viewport()->height();
        }
        for (QWidget* x : flaeche->findChildren<QWidget*>()) {
            if (!x->isVisibleTo(flaeche) || x->isWindow()) continue;
            if (!qobject_cast<QAbstractButton*>(x) && !qobject_cast<QLabel*>(x) &&
                !qobject_cast<QLineEdit*>(x) && !qobject_cast<QComboBox*>(x) &&
                !qobject_cast<QGroupBox*>(x))
                continue;
            if (qobject_cast<QAbstractItemView*>(x->parentWidget())) continue;  // an editor
            const std::string fehler = abgeschnitten(x);
            EXPECT_TRUE(fehler.empty()) << seite << ": " << fehler;
        }
        for (GridView* g : flaeche->findChildren<GridView*>()) {
            if (!g->isVisibleTo(flaeche)) continue;
            const Grid& grid = g->grid();
            for (int r = 0; r < grid.row_count(); ++r)
                for (int c = 0; c < grid.col_count(); ++c) {
                    const int noetig = zellen_breite(grid.at(r, c), g->font());
                    if (noetig > GridView::kMaxTextbreite) continue;
                    EXPECT_LE(noetig, g->columnWidth(c))
                        << seite << ": " << g->objectName().toStdString() << " cell " << r << ","
                        << c << " \"" << grid.at(r, c).text << "\"";
                }
        }
        if (!ziel.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(ziel));
            fenster.grab().save(QString::fromLocal8Bit(ziel) +
                                QStringLiteral("/%1-%2.png").arg(name).arg(i));
        }
    }
}

TEST_F(Bildschirm, EveryPageShowsItsControlsAndTextsWhole) {
    // A matchday with results: the overview shows points and marks.
    fenster_->runde().AktuellerSpieltag = LetzterKompletterSpieltag(fenster_->runde());
    ASSERT_GT(fenster_->runde().AktuellerSpieltag, 1);
    fenster_->AktualisiereAlleAnsichten();
    pruefe_seiten(*fenster_, lauf());
    // Maximized, too.
    fenster_->showMaximized();
    QTest::qWait(50);
    ASSERT_TRUE(fenster_->isMaximized());
    pruefe_seiten(*fenster_, lauf() + QStringLiteral("-max"));
}

}  // namespace
}  // namespace kw::test
