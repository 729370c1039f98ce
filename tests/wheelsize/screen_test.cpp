// The wheelsize window on the screen CTest describes: centred and untouched where it fits,
// reachable where it does not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <memory>

#include "application.h"
#include "screen_checks.h"
#include "start_up.h"

namespace {

const QSize kFormSize(353, 153);

TEST(WheelsizeOnThisScreen, TheWindowIsTheFormWhereItFitsAndFitsTheScreenWhereNot) {
    ui::Application::setErrorBox([](const QString&, const QString&) { ADD_FAILURE(); });
    const std::unique_ptr<QWidget> form = wheelsize::createForm1();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    QRect centred(QPoint(0, 0), kFormSize);
    centred.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    screens::expectFitsItsScreen(form.get(), kFormSize, centred.topLeft());
    // Only the tiny screen has no room for this small window.
    EXPECT_EQ(screens::formFits(form.get(), kFormSize), !form->screen()->name().contains("tiny"));

    // Every box that Tab reaches is in view; Enter then writes the three results.
    for (int step = 0; step < 6; ++step) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(screens::asMuchInViewAsFits(form.get(), focus))
            << focus->objectName().toStdString();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->findChild<QLineEdit*>("Edit4")->text(), QStringLiteral(" 22.6"));
    ui::Application::setErrorBox({});
}

}  // namespace
