// Both programs' windows in one program: their classes, forms and start-up share names
// (TForm1, Form1, createForm1), kept apart by each program's namespace. Were they not, the link
// would fail, or, worse, one window would be built from the other's form.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "sizecompare/window/start_up.h"
#include "sizecompare/window/tform1.h"
#include "wheelsize/start_up.h"
#include "wheelsize/tform1.h"

namespace {

TEST(BothWindows, EachIsBuiltFromItsOwnForm) {
    const std::unique_ptr<sizecompare::window::TForm1> comparison =
        sizecompare::window::createForm1();
    const std::unique_ptr<wheelsize::TForm1> marking = wheelsize::createForm1();
    ASSERT_NE(comparison, nullptr);
    ASSERT_NE(marking, nullptr);
    EXPECT_EQ(comparison->objectName(), "Form1");
    EXPECT_EQ(marking->objectName(), "Form1");
    // The comparison's size pickers are combo boxes; the marking is typed into a line edit.
    EXPECT_NE(comparison->findChild<QComboBox*>("ComboBox1"), nullptr);
    EXPECT_EQ(marking->findChild<QComboBox*>("ComboBox1"), nullptr);
    EXPECT_NE(marking->findChild<QLineEdit*>("Edit1"), nullptr);
    EXPECT_EQ(comparison->findChild<QLineEdit*>("Edit1"), nullptr);
    EXPECT_NE(comparison->windowTitle(), marking->windowTitle());
}

}  // namespace
