// main() for Google Test executables that need a QApplication. Window tests run on Qt's offscreen
// platform, also when listing the tests at build time, so that needs no display either; they see
// the same screen and faces whether CTest runs them or a person does. A run that names a platform
// and no screen (a real X display under a window manager) keeps its platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/selected_cases.h"

int main(int argc, char** argv) {
    // The screen, a description for the offscreen platform: the one CTest names, or the desk. It
    // comes in a variable of its own, since Wine hands no QT_ variable to a Windows program.
    // The screen tests read the same description (screen_checks.h).
    if (!qEnvironmentVariableIsSet("TEST_SCREEN") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("TEST_SCREEN", TEST_DESK_SCREEN);
    }
    if (qEnvironmentVariableIsSet("TEST_SCREEN")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + qgetenv("TEST_SCREEN"));
    }
    // Only the test faces (screens-and-fonts.cmake): through fontconfig on Linux, from one folder
    // under Wine.
#ifdef TEST_FONTCONFIG_FILE
    qputenv("FONTCONFIG_FILE", TEST_FONTCONFIG_FILE);
#endif
#ifdef TEST_FONT_DIR
    qputenv("QT_QPA_FONTDIR", TEST_FONT_DIR);
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return selected_cases::run();
}
