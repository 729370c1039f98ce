// The contrast measure that decides whether a text reads, against the figures the WCAG formula
// gives to two decimals, worked out apart from this code and as contrast checkers show them.
#include "gui/legible_colours.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <ostream>
#include <string>

namespace {

struct Pair {
    const char* name;
    QColor text;
    QColor background;
    const char* ratio;  // to two decimals
};

std::ostream& operator<<(std::ostream& out, const Pair& pair) { return out << pair.name; }

class ContrastRatio : public testing::TestWithParam<Pair> {};

TEST_P(ContrastRatio, IsTheWcagFigure) {
    const Pair& pair = GetParam();
    EXPECT_EQ(QString::number(gui::contrastRatio(pair.text, pair.background), 'f', 2).toStdString(),
              pair.ratio);
    EXPECT_EQ(gui::contrastRatio(pair.text, pair.background),
              gui::contrastRatio(pair.background, pair.text));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ContrastRatio,
    testing::Values(
        // The bounds: the most there is, and a colour on itself.
        Pair{"BlackOnWhite", QColor(0x000000u), QColor(0xffffffu), "21.00"},
        Pair{"GreyOnItself", QColor(0x808080u), QColor(0x808080u), "1.00"},
        // What the forms draw: the link blue and the greyed text on the white form, Windows'
        // greyed text on its grey, and on a dark desktop's window its white and the light blue.
        Pair{"LinkBlueOnWhite", QColor(0x0000ffu), QColor(0xffffffu), "8.59"},
        Pair{"GreyedOnWhite", QColor(0x6d6d6du), QColor(0xffffffu), "5.17"},
        Pair{"GreyedOnWindowsGrey", QColor(0x6d6d6du), QColor(0xf0f0f0u), "4.54"},
        Pair{"WhiteOnDark", QColor(0xffffffu), QColor(0x353535u), "12.27"},
        Pair{"LightLinkBlueOnDark", QColor(0xc8dcffu), QColor(0x353535u), "8.84"},
        // Either side of 4.5 : 1: the palest grey that reads on white, and the next one.
        Pair{"PalestReadingGreyOnWhite", QColor(0x767676u), QColor(0xffffffu), "4.54"},
        Pair{"OneStepPalerOnWhite", QColor(0x777777u), QColor(0xffffffu), "4.48"}),
    [](const testing::TestParamInfo<Pair>& row) { return std::string(row.param.name); });

}  // namespace
