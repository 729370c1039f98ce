#include "gui/decimal_spin_box.h"

#include <gtest/gtest.h>

#include <QString>
#include <QValidator>

#include "support/qt_printers.h"

namespace {

// The tolerance box: 0,5 to 10 % in halves, "3,0 %" at start; and an offset box, -230 to +230.
struct Boxes {
    gui::DecimalSpinBox halves;
    gui::DecimalSpinBox offsets;

    Boxes() {
        halves.setUnits(2, 1);
        halves.setRange(1, 20);
        halves.setValue(6);
        halves.setSuffix(QStringLiteral("\u00A0%"));
        halves.setSeparator(U',');
        offsets.setSignedAbove(true);
        offsets.setRange(-230, 230);
        offsets.setValue(-20);
    }
};

TEST(DecimalSpinBox, ShowsEachValueWithItsPlacesSignAndSeparator) {
    Boxes b;
    EXPECT_EQ(b.halves.text(), "3,0\u00A0%");
    EXPECT_EQ(b.halves.textOf(1), "0,5");
    EXPECT_EQ(b.halves.textOf(20), "10,0");
    EXPECT_EQ(b.offsets.text(), "\u221220");
    EXPECT_EQ(b.offsets.textOf(0), "0");
    EXPECT_EQ(b.offsets.textOf(230), "+230");
    b.halves.setSeparator(U'.');  // the regional settings change: the shown value follows
    EXPECT_EQ(b.halves.text(), "3.0\u00A0%");
    EXPECT_EQ(b.halves.value(), 6);
}

// What a keystroke or a paste may leave in the box: a value, the start of one, or nothing it takes.
TEST(DecimalSpinBox, TakesWhatCanBecomeAValueInItsRange) {
    struct Case {
        const char* name;
        bool offsets;  // else the halves
        const char* typed;
        QValidator::State state;
        int value;  // when acceptable
    };
    const Case cases[] = {
        {"a half", false, "2,5", QValidator::Acceptable, 5},
        {"with its unit", false, "2,5\u00A0%", QValidator::Acceptable, 5},
        {"a point as the separator", false, "2.5", QValidator::Acceptable, 5},
        {"a whole per cent", false, "4", QValidator::Acceptable, 8},
        {"the separator last", false, "4,", QValidator::Acceptable, 8},
        {"the lowest", false, "0,5", QValidator::Acceptable, 1},
        {"the highest", false, "10", QValidator::Acceptable, 20},
        {"just above the highest", false, "10,5", QValidator::Invalid, 0},
        {"a zero, on the way to 0,5", false, "0", QValidator::Intermediate, 0},
        {"no half: a tenth more cannot be", false, "2,3", QValidator::Invalid, 0},
        {"a second place", false, "2,50", QValidator::Invalid, 0},
        {"empty", false, "", QValidator::Intermediate, 0},
        {"a letter", false, "3a", QValidator::Invalid, 0},
        {"below zero", false, "-1", QValidator::Invalid, 0},
        {"a minus sign", true, "\u221240", QValidator::Acceptable, -40},
        {"a hyphen", true, "-40", QValidator::Acceptable, -40},
        {"a plus sign", true, "+230", QValidator::Acceptable, 230},
        {"one past the edge", true, "231", QValidator::Invalid, 0},
        {"one past the other edge", true, "-231", QValidator::Invalid, 0},
        {"a sign alone", true, "-", QValidator::Intermediate, 0},
        {"no places in whole numbers", true, "2,0", QValidator::Invalid, 0},
        {"more digits than any range", true, "0000000001", QValidator::Invalid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes b;
        gui::DecimalSpinBox& box = c.offsets ? b.offsets : b.halves;
        QString text = QString::fromUtf8(c.typed);
        int position = static_cast<int>(text.size());
        EXPECT_EQ(box.validate(text, position), c.state);
        if (c.state == QValidator::Acceptable) {
            EXPECT_EQ(box.valueFromText(text), c.value);
        }
    }
}

}  // namespace
