// The fit that leaves the window's size to the window manager, as on Wayland: on a screen too
// small for the form the window asks to be maximised and shows the form at its own size in the
// view; with room, the window is the form.
#include "gui/screen_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "support/screen_checks.h"

namespace {

TEST(ScreenFitByTheWindowManager, MaximisesWhereTheFormDoesNotFitAndKeepsTheFormElsewhere) {
    QWidget window;
    auto* last = new QLabel(QStringLiteral("Вывод"), &window);
    last->move(20, 740);
    const QSize form(641, 777);
    window.setFixedSize(form);
    gui::ScreenFit::install(&window, gui::ScreenFit::Sizing::ByWindowManager);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QScrollArea* scroll = gui::ScreenFit::scrollArea(&window);
    // The form is the size of sizecompare's.
    if (screens::roomFor(window.screen(), "sizecompare")) {
        EXPECT_EQ(scroll, nullptr);
        EXPECT_EQ(window.size(), form);
        EXPECT_FALSE(window.isMaximized());
        return;
    }
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }));
    EXPECT_EQ(scroll->geometry(), window.rect());
    EXPECT_EQ(scroll->widget()->size(), form);
    EXPECT_EQ(last->parentWidget(), scroll->widget());
}

}  // namespace
