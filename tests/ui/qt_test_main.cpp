// main() for Google Test executables that need a QApplication. Window tests run on Qt's offscreen
// platform, also when listing the tests at build time, so that needs no display either.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // The screen the test runs on, when CTest names one: a description for the offscreen platform.
    // It comes in a variable of its own, since Wine hands no QT_ variable to a Windows program.
    if (qEnvironmentVariableIsSet("TEST_SCREEN")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + qgetenv("TEST_SCREEN"));
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef TEST_FONT_DIR
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) qputenv("QT_QPA_FONTDIR", TEST_FONT_DIR);
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
