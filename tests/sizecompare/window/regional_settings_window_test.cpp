// The comparison window with the decimal symbol from the Windows regional settings: the symbol the
// user has when the program starts, and a new one once Windows announces it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include "gui/regional_settings.h"
#include "sizecompare/window/tform1.h"
#include "support/error_boxes.h"
#include "support/qt_printers.h"
#include "support/user_locale_windows.h"

namespace {

TEST(Form1, ReadsWithTheUsersDecimalSymbolAndItsAnnouncedChanges) {
    const UserDecimalSymbol restore;
    ASSERT_TRUE(UserDecimalSymbol::set(","));
    gui::RegionalSettings::watch();  // as the program's start does
    const error_boxes::Recorder boxes;

    sizecompare::window::TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* width = form.findChild<QComboBox*>("ComboBox1");
    ASSERT_NE(width, nullptr);
    const auto paste = [width](const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(width, Qt::Key_V, Qt::ControlModifier);
    };

    paste("12,5");
    EXPECT_EQ(form.findChild<QLabel*>("Label8")->text(), "12,5");
    EXPECT_EQ(form.findChild<QLabel*>("Label10")->text(), "346,45");

    // The user picks "." while the window is open; the next run reads with it.
    ASSERT_TRUE(UserDecimalSymbol::set("."));
    UserDecimalSymbol::announce();
    paste("12.5");
    EXPECT_EQ(form.findChild<QLabel*>("Label10")->text(), "346.45");
    paste("12,5");
    EXPECT_EQ(boxes.texts(), QStringList{"'12,5' is not a valid floating point value."});
}

// The wheels page writes its figures and its rim widths' lists in the user's symbol, and follows
// its announced change at once.
TEST(WheelsPage, FollowsTheUsersDecimalSymbolWhenItsChangeIsAnnounced) {
    const UserDecimalSymbol restore;
    ASSERT_TRUE(UserDecimalSymbol::set(","));
    gui::RegionalSettings::watch();
    const error_boxes::Recorder boxes;

    sizecompare::window::TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(3);
    auto* width = form.findChild<QComboBox*>("RecommendedWidth");
    const auto* shift = form.findChild<QLabel*>("RimInnerShift");
    ASSERT_NE(width, nullptr);
    ASSERT_NE(shift, nullptr);
    EXPECT_EQ(width->currentText(), "5,5");
    EXPECT_EQ(shift->text(), "ближе к подвеске на 17,7\u00A0мм");

    ASSERT_TRUE(UserDecimalSymbol::set("."));
    UserDecimalSymbol::announce();
    EXPECT_EQ(width->currentText(), "5.5");
    EXPECT_EQ(width->itemText(0), "3.5");
    EXPECT_EQ(shift->text(), "ближе к подвеске на 17.7\u00A0мм");
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
