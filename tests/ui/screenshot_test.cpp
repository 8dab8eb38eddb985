// Every page renders at the window's initial size; the pictures go to
// $KW_SCREENSHOT_DIR when set (docs/screenshots are made this way), else to a
// temporary folder.
#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QTest>

#include "model/schedule.h"
#include "support/round_builder.h"
#include "support/temp_dir.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

class Bildschirmfotos : public FensterTest {};

TEST_F(Bildschirmfotos, EveryPageAtTheInitialSize) {
    RundeBauer b;
    b.team("Fortuna Südstadt", "FSÜ")
        .team("Alemannia Nordhafen", "ANH")
        .team("Union Talbach", "UTB")
        .team("Eintracht Weidenau", "EWE")
        .team("Viktoria Lindenberg", "VLB")
        .team("SC Mühlbach", "SCM")
        .spieltag(1,
                  "Fortuna Südstadt-Alemannia Nordhafen 2:1, Union Talbach-Eintracht Weidenau 0:0, "
                  "Viktoria Lindenberg-SC Mühlbach")
        .termin(1, 1, "16.08.24", "20:30")
        .termin(1, 2, "17.08.24", "15:30")
        .termin(1, 3, "17.08.24", "15:30")
        .tipper("Hans")
        .tipper("Grete")
        .tipper("Jürgen")
        .bereich(1, 1);
    r() = std::move(*b.release());
    r().Rundenname = "Stammtisch Goldener Anker";
    r().Regeln.TippExaktPunkte = {3, 3, 3};
    r().Regeln.TippDifferenzPunkte = {2, 2, 2};
    r().Regeln.TippTendenzPunkte = {1, 1, 1};
    r().Regeln.Joker = -2;
    r().Regeln.GebuehrProSpieltag = 100;
    r().Regeln.BonusJedenSpieltag[0] = 250;
    BaueAllePaarungen(r());
    w().AktualisiereAlleAnsichten();

    TempDir tmp;
    const QByteArray ziel = qgetenv("KW_SCREENSHOT_DIR");
    const QString ordner =
        ziel.isEmpty() ? QString::fromStdString(tmp.path().string()) : QString::fromLocal8Bit(ziel);
    QDir().mkpath(ordner);
    for (int i = 0; i < w().seiten()->count(); ++i) {
        w().seiten()->setCurrentIndex(i);
        QTest::qWait(20);
        const QImage bild = w().grab().toImage();
        EXPECT_EQ(bild.size(), w().size());
        EXPECT_TRUE(bild.save(ordner + QStringLiteral("/seite%1.png").arg(i)));
    }
}

}  // namespace
}  // namespace kw::test
