#include "sizecompare/core/comparison.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "runtime/errors.h"

namespace {

using sizecompare::core::compareSizes;
using sizecompare::core::ComparisonRun;
using sizecompare::core::ReportFigure;

// The label order of a full run.
// The report's figures in the order in which a full run writes them.
using F = ReportFigure;
const F kOrder[13] = {F::kRecommendedWidth,
                      F::kRecommendedOuterDiameter,
                      F::kRecommendedRimDiameter,
                      F::kRecommendedProfileHeight,
                      F::kNewWidth,
                      F::kNewOuterDiameter,
                      F::kNewRimDiameter,
                      F::kNewProfileHeight,
                      F::kWidthDifference,
                      F::kOuterDiameterDifference,
                      F::kRimDiameterDifference,
                      F::kProfileHeightDifference,
                      F::kConclusion};

std::vector<std::string> texts(const ComparisonRun& run) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < run.count; ++i) out.push_back(run.writes[i].text);
    return out;
}

// The failure's message, or "" when the run completed.
std::string failureMessage(const ComparisonRun& run) {
    if (!run.failure) return "";
    try {
        std::rethrow_exception(run.failure);
    } catch (const runtime::Exception& e) {
        return e.what();
    }
}

struct FullRun {
    const char* name;
    std::array<std::string_view, 6> sizes;
    char32_t separator;
    // Old A, D, C, B; new A, D, C, B; differences A, D, C, B; conclusion.
    std::vector<std::string> expected;
};

void PrintTo(const FullRun& row, std::ostream* os) { *os << row.name; }

class FullRunTest : public testing::TestWithParam<FullRun> {};

TEST_P(FullRunTest, WritesAllLabelsInOrder) {
    const FullRun& row = GetParam();
    const ComparisonRun run = compareSizes(row.sizes, row.separator);
    EXPECT_EQ(failureMessage(run), "");
    ASSERT_EQ(run.count, 13u);
    for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(run.writes[i].figure, kOrder[i]) << i;
    EXPECT_EQ(texts(run), row.expected);
}

const std::string kHigher = "Вывод: Ваш Автомобиль станет выше на ";
const std::string kLower = "Вывод: Ваш Автомобиль станет ниже на ";
const std::string kSame = "Вывод: Высота Вашего Автомобиля осталось прежней";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Reports, FullRunTest,
    testing::Values(
        FullRun{"StartUpSizes", {"185", "65", "13", "205", "70", "15"}, U'.',
                {"185", "570.7", "330.2", "120.25", "205", "668", "381", "143.5", "20", "97.3",
                 "50.8", "23.25", kHigher + "48.65 мм."}},
        FullRun{"CommaSeparator", {"185", "65", "13", "205", "70", "15"}, U',',
                {"185", "570,7", "330,2", "120,25", "205", "668", "381", "143,5", "20", "97,3",
                 "50,8", "23,25", kHigher + "48,65 мм."}},
        FullRun{"Reversed", {"205", "70", "15", "185", "65", "13"}, U'.',
                {"205", "668", "381", "143.5", "185", "570.7", "330.2", "120.25", "-20", "-97.3",
                 "-50.8", "-23.25", kLower + "48.65 мм."}},
        FullRun{"EqualOuterDiameters", {"195", "80", "13", "185", "50", "18"}, U'.',
                {"195", "642.2", "330.2", "156", "185", "642.2", "457.2", "92.5", "-10", "0",
                 "127", "-63.5", kSame}},
        FullRun{"SameSize", {"185", "65", "14", "185", "65", "14"}, U'.',
                {"185", "596.1", "355.6", "120.25", "185", "596.1", "355.6", "120.25", "0", "0",
                 "0", "0", kSame}},
        FullRun{"TailInOuterDifference", {"155", "45", "13", "155", "60", "13"}, U'.',
                {"155", "469.7", "330.2", "69.75", "155", "516.2", "330.2", "93", "0",
                 "46.5000000000001", "0", "23.25", kHigher + "23.25 мм."}},
        FullRun{"TailInConclusion", {"155", "45", "14", "165", "50", "13"}, U'.',
                {"155", "495.1", "355.6", "69.75", "165", "495.2", "330.2", "82.5", "10",
                 "0.0999999999999659", "-25.4", "12.75", kHigher + "0.0499999999999829 мм."}},
        FullRun{"TailInRimDifference", {"205", "55", "22", "205", "55", "23"}, U'.',
                {"205", "784.3", "558.8", "112.75", "205", "809.7", "584.2", "112.75", "0",
                 "25.4000000000001", "25.4000000000001", "0", kHigher + "12.7 мм."}},
        FullRun{"NoTailInRimDifference", {"185", "65", "14", "185", "65", "15"}, U'.',
                {"185", "596.1", "355.6", "120.25", "185", "621.5", "381", "120.25", "0", "25.4",
                 "25.4", "0", kHigher + "12.7 мм."}},
        FullRun{"AcceptedSpellings", {" 185 ", "+65", "1.3e1", "205", "70", "15"}, U'.',
                {"185", "570.7", "330.2", "120.25", "205", "668", "381", "143.5", "20", "97.3",
                 "50.8", "23.25", kHigher + "48.65 мм."}},
        FullRun{"WidthInExponentForm", {"1e20", "65", "13", "205", "70", "15"}, U'.',
                {"1E20", "1.3E20", "330.2", "6.5E19", "205", "668", "381", "143.5", "-1E20",
                 "-1.3E20", "50.8", "-6.5E19", kLower + "6.5E19 мм."}}),
    [](const testing::TestParamInfo<FullRun>& p) { return std::string(p.param.name); });
// clang-format on

struct PartialRun {
    const char* name;
    std::array<std::string_view, 6> sizes;
    char32_t separator;
    std::vector<ReportFigure> expectedFigures;  // figures written before the failure
    std::string message;
};

void PrintTo(const PartialRun& row, std::ostream* os) { *os << row.name; }

class PartialRunTest : public testing::TestWithParam<PartialRun> {};

TEST_P(PartialRunTest, StopsAfterThePrefix) {
    const PartialRun& row = GetParam();
    const ComparisonRun run = compareSizes(row.sizes, row.separator);
    std::vector<ReportFigure> figures;
    for (std::size_t i = 0; i < run.count; ++i) figures.push_back(run.writes[i].figure);
    EXPECT_EQ(figures, row.expectedFigures);
    EXPECT_EQ(failureMessage(run), row.message);
}

const std::vector<ReportFigure> kOldSize(kOrder, kOrder + 4);
const std::vector<ReportFigure> kOldSizeAndNewWidth(kOrder, kOrder + 5);
const std::vector<ReportFigure> kAllSizes(kOrder, kOrder + 8);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Failures, PartialRunTest,
    testing::Values(
        PartialRun{"SingleSpaceWidth", {" ", "65", "13", "205", "70", "15"}, U'.', {},
                   "' ' is not a valid floating point value"},
        PartialRun{"EmptyOldAspect", {"185", "", "13", "205", "70", "15"}, U'.', {F::kRecommendedWidth},
                   "'' is not a valid floating point value"},
        PartialRun{"BadOldRim", {"185", "65", "1 3", "205", "70", "15"}, U'.', {F::kRecommendedWidth},
                   "'1 3' is not a valid floating point value"},
        PartialRun{"BadNewWidth", {"185", "65", "13", "abc", "70", "15"}, U'.', kOldSize,
                   "'abc' is not a valid floating point value"},
        PartialRun{"EmptyNewAspect", {"185", "65", "13", "205", "", "15"}, U'.',
                   kOldSizeAndNewWidth, "'' is not a valid floating point value"},
        PartialRun{"FirstOfTwoBadBoxesNamed", {"185", "65", "13", "205", "abc", "xyz"}, U'.',
                   kOldSizeAndNewWidth, "'abc' is not a valid floating point value"},
        PartialRun{"PointWithCommaSeparator", {"12.5", "65", "13", "205", "70", "15"}, U',', {},
                   "'12.5' is not a valid floating point value"},
        PartialRun{"CommaWithPointSeparator", {"1,85", "65", "13", "205", "70", "15"}, U'.', {},
                   "'1,85' is not a valid floating point value"},
        PartialRun{"SpaceInsideNumber", {"18 5", "65", "13", "205", "70", "15"}, U'.', {},
                   "'18 5' is not a valid floating point value"},
        PartialRun{"WidthBeyondDouble", {"1e309", "65", "13", "205", "70", "15"}, U'.', {},
                   "Floating point overflow"},
        PartialRun{"WidthBeyondDoubleInExtended", {"1e400", "65", "13", "205", "70", "15"}, U'.',
                   {}, "Floating point overflow"},
        PartialRun{"OuterDiameterOverflows", {"1e300", "1e10", "13", "205", "70", "15"}, U'.',
                   {F::kRecommendedWidth}, "Floating point overflow"},
        PartialRun{"DifferenceOverflows", {"1e306", "8500", "13", "-1e306", "8500", "15"}, U'.',
                   kAllSizes, "Floating point overflow"},
        PartialRun{"ExponentBeyondExtended", {"185", "65", "13", "1e5000", "70", "15"}, U'.',
                   kOldSize, "'1e5000' is not a valid floating point value"}),
    [](const testing::TestParamInfo<PartialRun>& p) { return std::string(p.param.name); });
// clang-format on

TEST(ComparisonTest, CommaSeparatorReadsDecimalComma) {
    const ComparisonRun run = compareSizes({"12,5", "65", "13", "205", "70", "15"}, U',');
    ASSERT_EQ(run.count, 13u);
    EXPECT_EQ(run.writes[0].text, "12,5");
    EXPECT_EQ(run.writes[1].text, "346,45");
    EXPECT_EQ(run.writes[3].text, "8,125");
}

TEST(ComparisonTest, LongRimShowsFifteenDigits) {
    const ComparisonRun run =
        compareSizes({"185", "65", "13", "205", "70", "13,000000000001"}, U',');
    ASSERT_EQ(run.count, 13u);
    EXPECT_EQ(run.writes[5].text, "617,200000000025");       // the new D
    EXPECT_EQ(run.writes[10].text, "2,54090082307812E-11");  // the difference of C
}

TEST(ComparisonTest, OddValuesReadAsNumbers) {
    // "." is zero, "-0" a negative zero shown as "0", "1e" is 1, and a tiny width counts as 0,
    // also when it is a pasted text of 20,000 zeros.
    const std::string pasted = "0." + std::string(20000, '0') + "1";
    for (std::string_view width : {std::string_view("."), std::string_view("-0"),
                                   std::string_view("1e-400"), std::string_view(pasted)}) {
        const ComparisonRun run = compareSizes({width, "65", "13", "205", "70", "15"}, U'.');
        ASSERT_EQ(run.count, 13u) << width.substr(0, 10);
        EXPECT_EQ(run.writes[0].text, "0") << width.substr(0, 10);
        EXPECT_EQ(run.writes[3].text, "0") << width.substr(0, 10);
    }
    const ComparisonRun one = compareSizes({"1e", "65", "13", "205", "70", "15"}, U'.');
    EXPECT_EQ(one.writes[0].text, "1");
}

}  // namespace
