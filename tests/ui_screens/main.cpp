// The window on a screen of a given size and scale factor: Qt's offscreen
// platform gets a screen of KW_BILDSCHIRM ("1366x768" when unset) through a
// configuration file; QT_SCALE_FACTOR scales it as a desktop would. The
// user's configuration folder is moved into a temporary folder.
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include <gtest/gtest.h>

#include "test_home.h"

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) {
        fprintf(stderr, "no temporary folder for the test settings\n");
        return 1;
    }
    QByteArray groesse = qgetenv("KW_BILDSCHIRM");
    if (groesse.isEmpty()) groesse = "1366x768";
    const QList<QByteArray> masse = groesse.split('x');
    if (masse.size() != 2 || masse[0].toInt() <= 0 || masse[1].toInt() <= 0) {
        fprintf(stderr, "KW_BILDSCHIRM must read like 1366x768\n");
        return 1;
    }
    // Frames around the windows, as a window manager draws them.
    const QString konfiguration = home.filePath(QStringLiteral("bildschirm.json"));
    QFile datei(konfiguration);
    if (!datei.open(QIODevice::WriteOnly)) return 1;
    datei.write(
        "{\"windowFrameMargins\": true, \"screens\": [{\"name\": \"Bildschirm\", "
        "\"x\": 0, \"y\": 0, \"width\": " +
        masse[0] + ", \"height\": " + masse[1] +
        ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    datei.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + konfiguration.toUtf8());

    kw::test::eigenes_zuhause(home);

    QApplication app(argc, argv);
    kw::test::eigene_einstellungen(home);

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
