#include "wheelsize/dimensions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "runtime/errors.h"

namespace {

using wheelsize::computeDimensions;
using wheelsize::DimensionTexts;
using wheelsize::Unit;

struct Row {
    const char* name;
    const char* width;
    const char* aspect;
    const char* rim;
    Unit unit;
    const char* height;
    const char* sectionWidth;
    const char* sidewall;
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name << " (" << row.width << ", " << row.aspect << ", " << row.rim << ")";
}

class DimensionsTest : public testing::TestWithParam<Row> {};

TEST_P(DimensionsTest, GivesThreeTexts) {
    const Row& row = GetParam();
    const DimensionTexts out = computeDimensions(row.width, row.aspect, row.rim, row.unit);
    EXPECT_EQ(out.height, row.height);
    EXPECT_EQ(out.width, row.sectionWidth);
    EXPECT_EQ(out.sidewall, row.sidewall);
}

constexpr Unit in = Unit::Inches;
constexpr Unit cm = Unit::Centimetres;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Markings, DimensionsTest,
    testing::Values(
        Row{"StartUpInches", "175", "70", "13", in, " 22.6", "  6.9", "  4.8"},
        Row{"SidewallTieToEvenDown", "175", "70", "13", cm, " 57.4", " 17.5", " 12.2"},
        Row{"SidewallTieToEvenUp", "185", "70", "14", cm, " 61.5", " 18.5", " 13.0"},
        Row{"WidthExactOnlyInExtended", "105", "50", "13", cm, " 43.4", " 10.5", "  5.2"},
        Row{"FormatRoundsHalfUp", "125", "25", "10", cm, " 31.8", " 12.5", "  3.1"},
        Row{"SidewallHalfTenthToZero", "127", "1", "13", in, " 13.1", "  5.0", "  0.0"},
        Row{"ZeroWidthInches", "0", "70", "13", in, " 13.0", "  0.0", "  0.0"},
        Row{"ZeroWidthCentimetres", "0", "70", "13", cm, " 33.0", "  0.0", "  0.0"},
        Row{"NegativeWidthInches", "-175", "70", "13", in, "  3.4", " -6.9", " -4.8"},
        Row{"NegativeFillsFiveCharacters", "-175", "70", "13", cm, "  8.6", "-17.5", "-12.2"},
        Row{"NegativeRoundingToZeroKeepsSign", "-1", "70", "13", in, " 12.9", " -0.0", "  0.0"},
        Row{"HeightCutToFive", "175", "70", "1000", in, "1009.", "  6.9", "  4.8"},
        Row{"HeightCutToFiveCentimetres", "175", "70", "1000", cm, "2564.", " 17.5", " 12.2"},
        Row{"AllCut", "100000", "70", "13", cm, "14033", "10000", "7000."},
        Row{"ProductBeyond32Bits", "100000", "20000", "13", in, "15748", "3937.", "78740"},
        Row{"HexadecimalForms", "$AF", "x46", "0xD", in, " 22.6", "  6.9", "  4.8"},
        Row{"BlanksSignAndZeros", " 175", "+70", "013", in, " 22.6", "  6.9", "  4.8"}),
    [](const testing::TestParamInfo<Row>& p) { return std::string(p.param.name); });
// clang-format on

struct Rejected {
    const char* name;
    const char* width;
    const char* aspect;
    const char* rim;
    const char* message;
};

void PrintTo(const Rejected& row, std::ostream* os) { *os << row.name; }

class RejectedTest : public testing::TestWithParam<Rejected> {};

TEST_P(RejectedTest, NamesTheFirstBadText) {
    const Rejected& row = GetParam();
    try {
        computeDimensions(row.width, row.aspect, row.rim, Unit::Inches);
        ADD_FAILURE() << "no error";
    } catch (const runtime::EConvertError& e) {
        EXPECT_STREQ(e.what(), row.message);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, RejectedTest,
    testing::Values(Rejected{"TrailingBlank", "175 ", "70", "13", "'175 ' is not a valid integer value"},
                    Rejected{"OnlyFirstOfTwo", "abc", "", "13", "'abc' is not a valid integer value"},
                    Rejected{"EmptyRim", "175", "70", "", "'' is not a valid integer value"},
                    Rejected{"DecimalPoint", "175", "17.5", "13", "'17.5' is not a valid integer value"}),
    [](const testing::TestParamInfo<Rejected>& p) { return std::string(p.param.name); });
// clang-format on

}  // namespace
