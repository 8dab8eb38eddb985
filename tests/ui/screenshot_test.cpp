// Every page renders at the window's initial size with the demo season open;
// the pictures go to $KW_SCREENSHOT_DIR when set (docs/screenshots are made
// this way), else to a temporary folder.
#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QTest>

#include "support/temp_dir.h"
#include "window_fixture.h"

namespace kw::test {
namespace {

class Bildschirmfotos : public FensterTest {};

TEST_F(Bildschirmfotos, EveryPageWithTheDemoSeason) {
    w().DateiOeffnen(QStringLiteral(KW_SOURCE_DIR "/data/demo.bltip"));
    w().AktualisiereAlleAnsichten();
    ASSERT_TRUE(m().texte.isEmpty()) << m().texte.join('|').toStdString();
    ASSERT_GT(r().anzahl_teams(), 0);

    TempDir tmp;
    const QByteArray ziel = qgetenv("KW_SCREENSHOT_DIR");
    const QString ordner =
        ziel.isEmpty() ? QString::fromStdString(tmp.path().string()) : QString::fromLocal8Bit(ziel);
    QDir().mkpath(ordner);
    const char* namen[] = {
        "liga",        "spieltage", "tipper",       "tipp-regeln",        "ergebnisse-tipps",
        "ligatabelle", "tipprunde", "tipptabellen", "spieltaguebersicht", "saisonuebersicht"};
    ASSERT_EQ(w().seiten()->count(), 10);
    for (int i = 0; i < w().seiten()->count(); ++i) {
        w().seiten()->setCurrentIndex(i);
        QTest::qWait(20);
        const QImage bild = w().grab().toImage();
        EXPECT_EQ(bild.size(), w().size());
        EXPECT_TRUE(bild.save(ordner + QStringLiteral("/%1.png").arg(QLatin1String(namen[i]))));
    }
}

}  // namespace
}  // namespace kw::test
