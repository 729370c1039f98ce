#include "speedometer.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using sizecompare::speedometerReport;
using sizecompare::SpeedometerReport;

enum Direction { kLarger, kSmaller, kSame };

// One size pair with every figure of the page, each taken from the exact value (the sizes' own
// decimals, pi to 36 digits) rounded half away from zero. Separator ",".
struct Figures {
    const char* name;
    std::array<std::string_view, 6> sizes;
    int speed;
    std::vector<std::string> recommended;  // diameter, circumference, revolutions per km
    std::vector<std::string> chosen;
    std::vector<std::string> differences;  // diameter mm and %, circumference, revolutions
    std::string realAtSpeed;
    std::vector<std::string> table;  // real and difference at 60, 90, 110 and 130 km/h
    std::string odometer;            // km really covered while the odometer counts 1000
    std::string percent;             // the difference in the limit's sentence, unsigned
    bool within;                     // at most 3 %
    Direction direction;
};

void PrintTo(const Figures& row, std::ostream* os) { *os << row.name; }

// clang-format off
const Figures kFigures[] = {
    {"StartSizes", {"185", "65", "13", "205", "70", "15"}, 90, {"570,7", "1792,9", "558"}, {"668,0", "2098,6", "477"},
     {"97,3", "17,05", "305,7", "-81"}, "105,3", {"70,2", "10,2", "105,3", "15,3", "128,8", "18,8", "152,2", "22,2"},
     "1170,5", "17,05", false, kLarger},
    {"OneInchLarger", {"195", "65", "15", "205", "65", "16"}, 90, {"634,5", "1993,3", "502"}, {"672,9", "2114,0", "473"},
     {"38,4", "6,05", "120,6", "-29"}, "95,4", {"63,6", "3,6", "95,4", "5,4", "116,7", "6,7", "137,9", "7,9"},
     "1060,5", "6,05", false, kLarger},
    {"OneWidthUp", {"175", "65", "14", "185", "65", "14"}, 100, {"583,1", "1831,9", "546"}, {"596,1", "1872,7", "534"},
     {"13,0", "2,23", "40,8", "-12"}, "102,2", {"61,3", "1,3", "92,0", "2,0", "112,5", "2,5", "132,9", "2,9"},
     "1022,3", "2,23", true, kLarger},
    {"SameSizeTwice", {"185", "65", "14", "185", "65", "14"}, 90, {"596,1", "1872,7", "534"}, {"596,1", "1872,7", "534"},
     {"0,0", "0,00", "0,0", "0"}, "90,0", {"60,0", "0,0", "90,0", "0,0", "110,0", "0,0", "130,0", "0,0"},
     "1000,0", "0,00", true, kSame},
    {"SmallestToLargest", {"115", "25", "10", "365", "95", "28"}, 300, {"311,5", "978,6", "1022"}, {"1404,7", "4413,0", "227"},
     {"1093,2", "350,95", "3434,4", "-795"}, "1352,8", {"270,6", "210,6", "405,9", "315,9", "496,0", "386,0", "586,2", "456,2"},
     "4509,5", "350,95", false, kLarger},
    {"LargestToSmallest", {"365", "95", "28", "115", "25", "10"}, 1, {"1404,7", "4413,0", "227"}, {"311,5", "978,6", "1022"},
     {"-1093,2", "-77,82", "-3434,4", "795"}, "0,2", {"13,3", "-46,7", "20,0", "-70,0", "24,4", "-85,6", "28,8", "-101,2"},
     "221,8", "77,82", false, kSmaller},
    {"EqualDiameters", {"195", "80", "13", "185", "50", "18"}, 90, {"642,2", "2017,5", "496"}, {"642,2", "2017,5", "496"},
     {"0,0", "0,00", "0,0", "0"}, "90,0", {"60,0", "0,0", "90,0", "0,0", "110,0", "0,0", "130,0", "0,0"},
     "1000,0", "0,00", true, kSame},
    {"WithinThreePercent", {"205", "55", "16", "215", "55", "16"}, 130, {"631,9", "1985,2", "504"}, {"642,9", "2019,7", "495"},
     {"11,0", "1,74", "34,6", "-9"}, "132,3", {"61,0", "1,0", "91,6", "1,6", "111,9", "1,9", "132,3", "2,3"},
     "1017,4", "1,74", true, kLarger},
    {"ExactlyThreePercentIsWithin", {"100", "50", "0", "103", "50", "0"}, 90, {"100,0", "314,2", "3183"}, {"103,0", "323,6", "3090"},
     {"3,0", "3,00", "9,4", "-93"}, "92,7", {"61,8", "1,8", "92,7", "2,7", "113,3", "3,3", "133,9", "3,9"},
     "1030,0", "3,00", true, kLarger},
    {"JustOverThreePercent", {"100", "50", "0", "103,1", "50", "0"}, 90, {"100,0", "314,2", "3183"}, {"103,1", "323,9", "3087"},
     {"3,1", "3,10", "9,7", "-96"}, "92,8", {"61,9", "1,9", "92,8", "2,8", "113,4", "3,4", "134,0", "4,0"},
     "1031,0", "3,10", false, kLarger},
};
// clang-format on

class SpeedometerFigures : public testing::TestWithParam<Figures> {};

TEST_P(SpeedometerFigures, AreTheExactValuesRounded) {
    const Figures& row = GetParam();
    const SpeedometerReport report = speedometerReport(row.sizes, row.speed, U',');
    ASSERT_EQ(report.problem, "");
    const auto figures = [](const sizecompare::WheelFigures& wheel) {
        return std::vector<std::string>{wheel.diameter, wheel.circumference, wheel.revolutions};
    };
    EXPECT_EQ(figures(report.recommended), row.recommended);
    EXPECT_EQ(figures(report.chosen), row.chosen);
    EXPECT_EQ(
        std::vector<std::string>({report.diameterDifference, report.diameterPercent,
                                  report.circumferenceDifference, report.revolutionsDifference}),
        row.differences);
    EXPECT_EQ(report.speedSentence, "При " + std::to_string(row.speed) +
                                        " км/ч на спидометре реальная скорость будет " +
                                        row.realAtSpeed + " км/ч");
    std::vector<std::string> table;
    for (std::size_t i = 0; i < report.speeds.size(); ++i) {
        EXPECT_EQ(report.speeds[i].shown, sizecompare::kTableSpeeds[i]);
        table.push_back(report.speeds[i].real);
        table.push_back(report.speeds[i].difference);
    }
    EXPECT_EQ(table, row.table);
    EXPECT_EQ(report.odometerSentence,
              "За 1000 км по одометру автомобиль на самом деле проедет " + row.odometer + " км.");
    EXPECT_EQ(report.limitSentence,
              "Обычно советуют, чтобы наружный диаметр отличался от рекомендованного не больше чем "
              "на 3 %. Здесь разница " +
                  row.percent + (row.within ? " % — в этих пределах." : " % — больше этого."));
    const char* const directions[] = {"Новое колесо больше: спидометр покажет меньше",
                                      "Новое колесо меньше: спидометр покажет больше",
                                      "Спидометр и одометр будут показывать так же"};
    EXPECT_EQ(report.directionSentence.rfind(directions[row.direction], 0), 0u)
        << report.directionSentence;
}

INSTANTIATE_TEST_SUITE_P(SizePairs, SpeedometerFigures, testing::ValuesIn(kFigures),
                         [](const testing::TestParamInfo<Figures>& p) {
                             return std::string(p.param.name);
                         });

TEST(Speedometer, WritesTheRegionalSeparatorAndDescribesThePicture) {
    const SpeedometerReport report =
        speedometerReport({"185", "65", "13", "205", "70", "15"}, 90, U'.');
    EXPECT_EQ(report.recommended.circumference, "1792.9");
    EXPECT_EQ(report.speedSentence, "При 90 км/ч на спидометре реальная скорость будет 105.3 км/ч");
    EXPECT_EQ(report.pictureDescription,
              "Колёса в одном масштабе: рекомендованное высотой 570.7 мм, новое высотой 668.0 мм, "
              "новое выше на 97.3 мм.");
    EXPECT_EQ(report.recommendedOuter, 570.7);
    EXPECT_EQ(report.chosenRim, 381.0);

    // The same diameters, read with a comma and a one-character separator of more than one byte.
    const SpeedometerReport arabic =
        speedometerReport({"185", "65", "13", "185", "65", "13,5"}, 60, U'\u066B');
    EXPECT_EQ(arabic.problem,
              "Не удаётся прочитать новый размер: ширина, профиль и диаметр диска "
              "должны быть числами.");
    const SpeedometerReport lower =
        speedometerReport({"205", "70", "15", "185", "65", "13\u066B0"}, 90, U'\u066B');
    EXPECT_EQ(lower.heightDifference, "ниже на 97\u066B3 мм");
}

// Texts a picker can hold that give no figures: a sentence instead, and nothing else.
TEST(Speedometer, ASizeThatGivesNoWheelIsToldInOneSentence) {
    const std::string unreadable = ": ширина, профиль и диаметр диска должны быть числами.";
    const std::string noWheel =
        " наружный диаметр получается не больше нуля: такого колеса не бывает.";
    const std::string tooLarge =
        "Для этих размеров числа получаются слишком большими, чтобы их показать.";
    struct Case {
        const char* name;
        std::array<std::string_view, 6> sizes;
        std::string problem;
    };
    const Case cases[] = {
        {"a word in the recommended aspect ratio",
         {"185", "abc", "13", "205", "70", "15"},
         "Не удаётся прочитать рекомендованный размер" + unreadable},
        {"the single-space entry of the first list",
         {" ", "65", "13", "205", "70", "15"},
         "Не удаётся прочитать рекомендованный размер" + unreadable},
        {"an empty new rim",
         {"185", "65", "13", "205", "70", ""},
         "Не удаётся прочитать новый размер" + unreadable},
        {"both",
         {"185", "65", "1.3", "2 05", "70", "15"},
         "Не удаётся прочитать ни рекомендованный, ни новый размер" + unreadable},
        {"an unreadable size before a size of no wheel",
         {"0", "0", "0", "x", "70", "15"},
         "Не удаётся прочитать новый размер" + unreadable},
        {"all zero", {"0", "0", "0", "205", "70", "15"}, "У рекомендованного размера" + noWheel},
        {"a negative width", {"185", "65", "13", "-500", "100", "0"}, "У нового размера" + noWheel},
        {"both of no wheel", {"-0", "65", "0", "185", "65", "-10"}, "У обоих размеров" + noWheel},
        {"a diameter beyond the doubles", {"1e309", "65", "13", "205", "70", "15"}, tooLarge},
        {"a diameter beyond the extended range",
         {"1e4000", "1e4000", "13", "205", "70", "15"},
         tooLarge},
        {"a circumference of more than 15 digits",
         {"1e300", "1", "0", "205", "70", "15"},
         tooLarge},
        {"a speed far beyond the table's digits",
         {"1e-300", "1", "0", "205", "70", "15"},
         tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpeedometerReport report = speedometerReport(c.sizes, 90, U',');
        EXPECT_EQ(report.problem, c.problem);
        EXPECT_EQ(report.recommended.diameter, "");
        EXPECT_EQ(report.speedSentence, "");
        EXPECT_EQ(report.limitSentence, "");
        EXPECT_EQ(report.pictureDescription, "");
        EXPECT_EQ(report.chosenOuter, 0.0);
    }
}

// Typed sizes far from any list still give figures while each has at most 15 digits.
TEST(Speedometer, LargeAndFractionalTypedSizesStillGiveFigures) {
    const SpeedometerReport report =
        speedometerReport({"185,6", "65", "13", "1e9", "50", "0"}, 300, U',');
    ASSERT_EQ(report.problem, "");
    EXPECT_EQ(report.recommended.diameter, "571,5");  // 185.6 * 65 / 50 + 330.2 = 571.48
    EXPECT_EQ(report.chosen.diameter, "1000000000,0");
    EXPECT_EQ(report.chosen.revolutions, "0");
}

}  // namespace
