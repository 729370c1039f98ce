// The comparison window under a real window manager (tests/support/openbox-session.sh), which
// frames the window only after it has appeared and keeps a panel's margin free. CTest runs each
// case on the screen it is written for.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <optional>

#include "gui/regional_settings.h"
#include "gui/screen_fit.h"
#include "sizecompare/window/start_up.h"
#include "support/error_boxes.h"
#include "support/screen_checks.h"

namespace {

class ComparisonOnADesktop : public testing::Test {
  protected:
    void SetUp() override {
        gui::RegionalSettings::pin(U'.');
        form = sizecompare::window::createForm1();
        form->show();
        ASSERT_TRUE(screens::waitUntilFramedInsideTheArea(&*form));
    }
    void TearDown() override {
        form.reset();
        gui::RegionalSettings::pin(std::nullopt);
    }

    const error_boxes::Forbidden noBoxes;
    std::unique_ptr<sizecompare::window::TForm1> form;
};

// Each desktop run takes the fixture of its screen: one with room for the form, or one without.
class ComparisonOnADesktopWithRoom : public ComparisonOnADesktop {};
class ComparisonOnADesktopWithoutRoom : public ComparisonOnADesktop {};

// The frame where the form puts it, the window the form's own size.
TEST_F(ComparisonOnADesktopWithRoom, TheWindowIsTheForm) {
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(327, 22));
    EXPECT_EQ(form->size(), QSize(641, 777));
    EXPECT_EQ(gui::ScreenFit::scrollArea(&*form), nullptr);
}

// The whole window inside the area, caption included, and the conclusion of a new size within
// reach of the wheel.
TEST_F(ComparisonOnADesktopWithoutRoom, TheFramedWindowScrollsInsideTheArea) {
    ASSERT_NE(gui::ScreenFit::scrollArea(&*form), nullptr);
    auto* width = form->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    width->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(width, QStringLiteral("195"));
    const auto* conclusion = form->findChild<QLabel*>(QStringLiteral("Label27"));
    EXPECT_EQ(conclusion->text(), QStringLiteral("Вывод: Ваш Автомобиль станет выше на 42.15 мм."));
    EXPECT_TRUE(screens::scrollIntoViewWithTheWheel(&*form, conclusion));
}

// A page taller than its tab scrolls with the window, to its last line, with no scroll bar of its
// own beside the window's.
TEST_F(ComparisonOnADesktopWithoutRoom, TheWheelsPageScrollsWithTheWindowToItsEnd) {
    form->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(3);
    QCoreApplication::processEvents();
    const auto* page = form->findChild<QScrollArea*>(QStringLiteral("WheelsArea"));
    ASSERT_NE(page, nullptr);
    const auto* last = form->findChild<QLabel*>(QStringLiteral("CaveatSentence"));
    EXPECT_TRUE(screens::scrollIntoViewWithTheWheel(&*form, last));
    EXPECT_FALSE(page->verticalScrollBar()->isVisible());
    EXPECT_EQ(page->verticalScrollBar()->maximum(), 0);
}

}  // namespace
