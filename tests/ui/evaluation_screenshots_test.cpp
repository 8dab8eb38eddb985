// The evaluation pages and their dialogs with the demo season, at the
// window's initial size. The pictures go to $KW_SCREENSHOT_DIR when set
// (docs/screenshots are made this way), else to a temporary folder; the test
// checks that every page draws and that the charts are not blank.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "support/temp_dir.h"
#include "ui/chart_widget.h"
#include "ui/evaluation_frames.h"
#include "ui/exchange_dialog.h"
#include "ui/grid_widget.h"
#include "ui/league_table_page.h"
#include "ui/qt_text.h"
#include "ui/results_page.h"
#include "ui/table_options_dialog.h"
#include "ui/table_tips_dialog.h"
#include "ui/tip_assistant_window.h"
#include "ui/tipper_table_page.h"
#include "views/results_grid.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

class Auswertungsbilder : public FensterTest {
  protected:
    QString ordner() {
        const QByteArray ziel = qgetenv("KW_SCREENSHOT_DIR");
        const QString o = ziel.isEmpty() ? QString::fromStdString(tmp_.path().string())
                                         : QString::fromLocal8Bit(ziel);
        QDir().mkpath(o);
        return o;
    }
    void speichere(QWidget* w, const QString& name) {
        QTest::qWait(100);  // scroll bars settle after the layout
        const QImage bild = w->grab().toImage();
        EXPECT_FALSE(bild.isNull()) << name.toStdString();
        EXPECT_TRUE(bild.save(ordner() + QChar('/') + name + QStringLiteral(".png")));
    }
    // Pixels of the chart that are neither white nor the frame's grey.
    static int farbige_pixel(ui::ChartWidget* c) {
        const QImage bild = c->grab().toImage();
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb p = bild.pixel(x, y);
                if (p != qRgb(255, 255, 255) && p != qRgb(128, 128, 128)) ++n;
            }
        return n;
    }
    TempDir tmp_;
};

TEST_F(Auswertungsbilder, DemoSeason) {
    const std::string demo = std::string(KW_SOURCE_DIR) + "/data/demo.bltip";
    ASSERT_TRUE(w().datei().Oeffnen(demo)) << m().texte.join(QChar('\n')).toStdString();
    w().AktuellerTipper = -1;
    r().AktuellerSpieltag = 17;  // the last matchday with results
    w().AktualisiereAlleAnsichten();
    ui::AuswertungsSeiten& s = *w().auswertung();

    const char* namen[] = {"ergebnisse",   "ligatabelle",        "tipprunde",
                           "tipptabellen", "spieltaguebersicht", "saisonuebersicht"};
    for (int i = 0; i < 6; ++i) {
        w().seiten()->setCurrentIndex(ui::SeiteErgebnisse + i);
        speichere(&w(), QString::fromLatin1(namen[i]));
    }

    // A team and a tipper chosen: their form curves.
    w().seiten()->setCurrentIndex(ui::SeiteLigatabelle);
    s.ligatabelle()->LigaTabelle->setCursor(3, 0);
    EXPECT_GT(farbige_pixel(s.ligatabelle()->Formkurve), 200);
    speichere(&w(), QStringLiteral("ligatabelle-team"));
    w().seiten()->setCurrentIndex(ui::SeiteTipprunde);
    s.tipprunde()->TipperTabelle->setCursor(2, 0);
    EXPECT_GT(farbige_pixel(s.tipprunde()->Formkurve), 200);
    speichere(&w(), QStringLiteral("tipprunde-tipper"));

    // A tipper's tips with the extras, and the assistant beside them.
    w().seiten()->setCurrentIndex(ui::SeiteErgebnisse);
    s.ergebnisse()->TipperVorButton->click();
    speichere(&w(), QStringLiteral("ergebnisse-tipper"));
    s.ergebnisse()->ErgebnisUndTippListe->setCursor(2, SpalteHT);
    s.assistent()->umschalten(2);
    speichere(s.assistent(), QStringLiteral("tipp-assistent"));
    s.assistent()->close();

    // The dialogs as they open.
    s.meister()->oeffnen(0);
    s.meister()->show();
    speichere(s.meister(), QStringLiteral("tabellentipps-regeln"));
    s.meister()->Seiten->setCurrentIndex(1);
    speichere(s.meister(), QStringLiteral("tabellentipps-tipps"));
    s.meister()->hide();
    s.optionen()->zeige(w().einstellungen());
    s.optionen()->show();
    speichere(s.optionen(), QStringLiteral("tabellenoptionen"));
    s.optionen()->hide();
    QStringList tipper;
    for (int i = 0; i < r().anzahl_tipper(); ++i) tipper << ui::qs(r().tipper(i).Name);
    s.export_dialog()->fuellen(ui::qs(r().Rundenname), tipper);
    s.export_dialog()->show();
    speichere(s.export_dialog(), QStringLiteral("export"));
    s.export_dialog()->hide();

    // Every page fits the window's initial size.
    EXPECT_LE(w().minimumSizeHint().width(), 793);
    EXPECT_LE(w().minimumSizeHint().height(), 600);
}

}  // namespace
}  // namespace kw::test
