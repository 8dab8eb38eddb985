// The widget tests: one QApplication on the offscreen platform for all of
// them, with the user's configuration folder moved into a temporary folder so
// that no test ever reads or changes the real user's settings.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include <gtest/gtest.h>

#include "test_home.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) {
        fprintf(stderr, "no temporary folder for the test settings\n");
        return 1;
    }
    kw::test::eigenes_zuhause(home);

    QApplication app(argc, argv);
    kw::test::eigene_einstellungen(home);

    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
