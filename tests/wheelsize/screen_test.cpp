// The wheelsize window on the screen CTest describes: centred and untouched where it fits,
// reachable where it does not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <memory>

#include "support/error_boxes.h"
#include "support/screen_checks.h"
#include "wheelsize/start_up.h"

namespace {

const QSize kFormSize(353, 153);

TEST(WheelsizeOnThisScreen, TheWindowIsTheFormWhereItFitsAndFitsTheScreenWhereNot) {
    const error_boxes::Forbidden noBoxes;
    const std::unique_ptr<wheelsize::TForm1> form = wheelsize::createForm1();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    QRect centred(QPoint(0, 0), kFormSize);
    centred.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    screens::expectFitsItsScreen(form.get(), kFormSize, centred.topLeft(),
                                 screens::roomFor(form->screen(), "wheelsize"));

    // Every box that Tab reaches is in view; Enter then writes the three results.
    screens::expectTabBringsEachControlIntoView(form.get(), 6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->findChild<QLineEdit*>("Edit4")->text(), QStringLiteral(" 22.6"));
}

}  // namespace
