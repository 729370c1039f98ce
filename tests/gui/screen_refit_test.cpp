// The window fits again when its screen changes under it: a smaller area (a panel appears, a
// laptop's display replaces a larger one) and another scale, then back to a screen with room.
// The offscreen platform takes a new description of its screens while the program runs.
#include <gtest/gtest.h>
#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

#include "gui/screen_fit.h"

namespace {

QPlatformNativeInterface* platform() { return QGuiApplication::platformNativeInterface(); }

// The offscreen platform's hooks that read and replace the description of its screens; null where
// this Qt lacks them.
using Read = QJsonObject (*)(QPlatformNativeInterface*);
using Write = void (*)(const QJsonObject&, QPlatformNativeInterface*);
template <class Hook>
Hook hook(const char* name) {
    return reinterpret_cast<Hook>(platform()->nativeResourceForIntegration(name));
}

// The first screen, where the window is, described anew.
void describeScreen(int width, int height, int dotsPerInch) {
    QJsonObject configuration = hook<Read>("configuration")(platform());
    QJsonArray screens = configuration["screens"].toArray();
    QJsonObject first = screens[0].toObject();
    first["width"] = width;
    first["height"] = height;
    first["logicalDpi"] = dotsPerInch;
    screens[0] = first;
    configuration["screens"] = screens;
    hook<Write>("setConfiguration")(configuration, platform());
}

TEST(ScreenFit, FitsAgainWhenTheScreenBecomesSmallerOrScaledAndBackWhenThereIsRoom) {
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("offscreen")))
        GTEST_SKIP() << "needs the offscreen platform";
    ASSERT_NE(hook<Read>("configuration"), nullptr)
        << "this Qt's offscreen platform cannot tell its screens (no \"configuration\" hook)";
    ASSERT_NE(hook<Write>("setConfiguration"), nullptr)
        << "this Qt's offscreen platform cannot take new screens (no \"setConfiguration\" hook)";
    const QJsonObject original = hook<Read>("configuration")(platform());
    const QSize form(641, 777);
    QWidget window;
    auto* last = new QLabel(QStringLiteral("Вывод"), &window);
    last->move(20, 740);
    window.setFixedSize(form);
    window.move(327, 22);
    gui::ScreenFit::install(&window, gui::ScreenFit::Sizing::ByProgram);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(gui::ScreenFit::scrollArea(&window), nullptr);

    struct Screen {
        const char* what;
        int width, height, dotsPerInch;
        bool room;
    };
    const Screen screens[] = {
        {"a laptop less its panel", 1366, 728, 96, false},
        {"a 1080p screen at 150 %", 1920, 1040, 144, false},
        {"a 1080p screen", 1920, 1080, 96, true},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.what);
        describeScreen(s.width, s.height, s.dotsPerInch);
        // The screen's new figures, in device-independent pixels, once the platform has told Qt.
        const QRect expected(QPoint(0, 0), QSize(s.width, s.height) * 96 / s.dotsPerInch);
        const auto fitted = [&] {
            return window.screen()->availableGeometry() == expected &&
                   expected.contains(window.frameGeometry()) &&
                   (gui::ScreenFit::scrollArea(&window) == nullptr) == s.room;
        };
        EXPECT_TRUE(QTest::qWaitFor(fitted, 5000))
            << "window " << window.width() << "x" << window.height() << " at " << window.x() << ","
            << window.y() << " on " << expected.width() << "x" << expected.height();
        if (s.room) {
            EXPECT_EQ(window.size(), form);
            EXPECT_EQ(last->parentWidget(), &window);
        } else {
            // As tall as the area allows, the form whole in the view.
            EXPECT_EQ(window.frameGeometry().height(), expected.height());
            EXPECT_EQ(gui::ScreenFit::scrollArea(&window)->widget()->size(), form);
        }
    }
    hook<Write>("setConfiguration")(original, platform());
}

}  // namespace
