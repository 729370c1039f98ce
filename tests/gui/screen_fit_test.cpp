// The fit that leaves the window's size to the window manager, as on Wayland: on a screen too
// small for the form the window asks to be maximised and shows the form at its own size in the
// view; with room, the window is the form. And pages with scroll areas of their own in a window
// that scrolls or does not.
#include "gui/screen_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "gui/page_scroll_area.h"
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

// A page of `lines` lines in a scroll area of its own, as a tab of `tabs`.
gui::PageScrollArea* addPage(QTabWidget* tabs, int lines) {
    auto* holder = new QWidget;
    auto* area = new gui::PageScrollArea(holder);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (int line = 1; line <= lines; ++line) {
        layout->addWidget(new QLabel(QStringLiteral("Строка %1").arg(line)));
    }
    area->setWidget(page);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(area);
    tabs->addTab(holder, QStringLiteral("%1").arg(lines));
    return area;
}

// One scroll at a time: where the form fits, a page taller than its tab scrolls in its own area,
// by the keys too; where the window scrolls, the page scrolls with it, its whole height in the
// window's content, which takes the form's height again for a page that fits its tab.
TEST(ScreenFitOfPages, APageScrollsOnItsOwnOrWithTheWindowNeverBoth) {
    QWidget window;
    const QSize form(641, 777);
    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(QRect(QPoint(0, 0), form));
    gui::PageScrollArea* tall = addPage(tabs, 80);
    gui::PageScrollArea* fitting = addPage(tabs, 3);
    window.setFixedSize(form);
    gui::ScreenFit::install(&window, gui::ScreenFit::Sizing::ByProgram);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    const QScrollArea* scroll = gui::ScreenFit::scrollArea(&window);
    const int pageHeight = tall->widget()->sizeHint().height();
    ASSERT_GT(pageHeight, form.height());
    tall->setFocus(Qt::TabFocusReason);
    if (screens::roomFor(window.screen(), "sizecompare")) {
        ASSERT_EQ(scroll, nullptr);
        EXPECT_TRUE(tall->verticalScrollBar()->isVisible());
        QTest::keyClick(tall, Qt::Key_PageDown);
        EXPECT_GT(tall->verticalScrollBar()->value(), 0);
        QTest::keyClick(tall, Qt::Key_End);
        EXPECT_EQ(tall->verticalScrollBar()->value(), tall->verticalScrollBar()->maximum());
        return;
    }
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(tall->verticalScrollBar()->isVisible());
    EXPECT_EQ(tall->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(tall->height(), pageHeight);
    EXPECT_EQ(scroll->widget()->height(), tabs->height());
    EXPECT_GT(tabs->height(), form.height());
    QTest::keyClick(tall, Qt::Key_PageDown);  // passed on to the window's view
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
    QTest::keyClick(tall, Qt::Key_End);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), scroll->verticalScrollBar()->maximum());

    tabs->setCurrentWidget(fitting->parentWidget());
    QCoreApplication::processEvents();
    EXPECT_EQ(scroll->widget()->size(), form);
    EXPECT_EQ(tabs->geometry(), QRect(QPoint(0, 0), form));
    tabs->setCurrentWidget(tall->parentWidget());
    QCoreApplication::processEvents();
    EXPECT_GT(scroll->widget()->height(), form.height());
}

}  // namespace
