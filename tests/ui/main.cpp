// The widget tests: one QApplication on the offscreen platform for all of
// them, with the user's configuration folder moved into a temporary folder so
// that no test ever reads or changes the real user's settings.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) {
        fprintf(stderr, "no temporary folder for the test settings\n");
        return 1;
    }
    const QString config = home.filePath(QStringLiteral("config"));
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());

    QApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
