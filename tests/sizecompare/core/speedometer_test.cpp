#include "sizecompare/core/speedometer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using sizecompare::core::speedometerReport;
using sizecompare::core::SpeedometerReport;

enum Direction { kLarger, kSmaller, kSame };

// One size pair with every figure of the page, each worked out by hand from the sizes' decimals
// (pi to 60 digits) and rounded half away from zero; each difference is that of the two figures
// shown beside it. Separator ",".
struct Figures {
    const char* name;
    std::array<std::string_view, 6> sizes;
    int speed;
    std::vector<std::string> recommended;  // diameter, circumference, revolutions per km
    std::vector<std::string> chosen;
    std::vector<std::string> differences;  // diameter mm and %, circumference, revolutions
    std::string realAtSpeed;
    std::string holdForSpeed;        // to really drive the box's speed
    std::vector<std::string> table;  // real and difference at 60, 90, 110 and 130 km/h
    std::string odometer;            // km really covered while the odometer counts 1000
    std::string clearance;           // half the diameters' difference, unsigned
    std::string percent;             // the difference in the advice's sentence, unsigned
    bool within;                     // at most 3 %
    Direction direction;
};

void PrintTo(const Figures& row, std::ostream* os) { *os << row.name; }

// clang-format off
const Figures kFigures[] = {
    {"StartSizes", {"185", "65", "13", "205", "70", "15"}, 90, {"570,7", "1792,9", "558"}, {"668,0", "2098,6", "477"},
     {"97,3", "17,05", "305,7", "\u221281"}, "105,3", "76,9", {"70,2", "10,2", "105,3", "15,3", "128,8", "18,8", "152,2", "22,2"},
     "1170,5", "48,65", "17,05", false, kLarger},
    // 2114,0 - 1993,3 = 120,7, though the exact circumferences differ by 120,63.
    {"OneInchLarger", {"195", "65", "15", "205", "65", "16"}, 90, {"634,5", "1993,3", "502"}, {"672,9", "2114,0", "473"},
     {"38,4", "6,05", "120,7", "\u221229"}, "95,4", "84,9", {"63,6", "3,6", "95,4", "5,4", "116,7", "6,7", "137,9", "7,9"},
     "1060,5", "19,20", "6,05", false, kLarger},
    {"OneWidthUp", {"175", "65", "14", "185", "65", "14"}, 100, {"583,1", "1831,9", "546"}, {"596,1", "1872,7", "534"},
     {"13,0", "2,23", "40,8", "\u221212"}, "102,2", "97,8", {"61,3", "1,3", "92,0", "2,0", "112,5", "2,5", "132,9", "2,9"},
     "1022,3", "6,50", "2,23", true, kLarger},
    {"SameSizeTwice", {"185", "65", "14", "185", "65", "14"}, 90, {"596,1", "1872,7", "534"}, {"596,1", "1872,7", "534"},
     {"0,0", "0,00", "0,0", "0"}, "90,0", "90,0", {"60,0", "0,0", "90,0", "0,0", "110,0", "0,0", "130,0", "0,0"},
     "1000,0", "0,00", "0,00", true, kSame},
    {"SmallestToLargest", {"115", "25", "10", "365", "95", "28"}, 300, {"311,5", "978,6", "1022"}, {"1404,7", "4413,0", "227"},
     {"1093,2", "350,95", "3434,4", "\u2212795"}, "1352,8", "66,5", {"270,6", "210,6", "405,9", "315,9", "496,0", "386,0", "586,2", "456,2"},
     "4509,5", "546,60", "350,95", false, kLarger},
    {"LargestToSmallest", {"365", "95", "28", "115", "25", "10"}, 1, {"1404,7", "4413,0", "227"}, {"311,5", "978,6", "1022"},
     {"\u22121093,2", "\u221277,82", "\u22123434,4", "795"}, "0,2", "4,5", {"13,3", "\u221246,7", "20,0", "\u221270,0", "24,4", "\u221285,6", "28,8", "\u2212101,2"},
     "221,8", "546,60", "77,82", false, kSmaller},
    {"EqualDiameters", {"195", "80", "13", "185", "50", "18"}, 90, {"642,2", "2017,5", "496"}, {"642,2", "2017,5", "496"},
     {"0,0", "0,00", "0,0", "0"}, "90,0", "90,0", {"60,0", "0,0", "90,0", "0,0", "110,0", "0,0", "130,0", "0,0"},
     "1000,0", "0,00", "0,00", true, kSame},
    {"WithinThreePercent", {"205", "55", "16", "215", "55", "16"}, 130, {"631,9", "1985,2", "504"}, {"642,9", "2019,7", "495"},
     {"11,0", "1,74", "34,5", "\u22129"}, "132,3", "127,8", {"61,0", "1,0", "91,6", "1,6", "111,9", "1,9", "132,3", "2,3"},
     "1017,4", "5,50", "1,74", true, kLarger},
    {"ExactlyThreePercentIsWithin", {"100", "50", "0", "103", "50", "0"}, 90, {"100,0", "314,2", "3183"}, {"103,0", "323,6", "3090"},
     {"3,0", "3,00", "9,4", "\u221293"}, "92,7", "87,4", {"61,8", "1,8", "92,7", "2,7", "113,3", "3,3", "133,9", "3,9"},
     "1030,0", "1,50", "3,00", true, kLarger},
    {"JustOverThreePercent", {"100", "50", "0", "103,1", "50", "0"}, 90, {"100,0", "314,2", "3183"}, {"103,1", "323,9", "3087"},
     {"3,1", "3,10", "9,7", "\u221296"}, "92,8", "87,3", {"61,9", "1,9", "92,8", "2,8", "113,4", "3,4", "134,0", "4,0"},
     "1031,0", "1,55", "3,10", false, kLarger},
    // 640 -> 612 mm: -4,375 % and 956,25 km, halves below and above zero.
    {"SmallerByExactHalves", {"185", "70", "15", "165", "70", "15"}, 40, {"640,0", "2010,6", "497"}, {"612,0", "1922,7", "520"},
     {"\u221228,0", "\u22124,38", "\u221287,9", "23"}, "38,3", "41,8", {"57,4", "\u22122,6", "86,1", "\u22123,9", "105,2", "\u22124,8", "124,3", "\u22125,7"},
     "956,3", "14,00", "4,38", false, kSmaller},
};
// clang-format on

class SpeedometerFigures : public testing::TestWithParam<Figures> {};

TEST_P(SpeedometerFigures, AreTheExactValuesRounded) {
    const Figures& row = GetParam();
    const SpeedometerReport report = speedometerReport(row.sizes, row.speed, U',');
    ASSERT_EQ(report.problem, "");
    const auto figures = [](const sizecompare::core::WheelFigures& wheel) {
        return std::vector<std::string>{wheel.diameter, wheel.circumference, wheel.revolutions};
    };
    EXPECT_EQ(figures(report.recommended), row.recommended);
    EXPECT_EQ(figures(report.chosen), row.chosen);
    EXPECT_EQ(
        std::vector<std::string>({report.diameterDifference, report.diameterPercent,
                                  report.circumferenceDifference, report.revolutionsDifference}),
        row.differences);
    const std::string speed = std::to_string(row.speed);
    EXPECT_EQ(report.speedSentence, "При " + speed +
                                        "\u00A0км/ч на спидометре реальная скорость будет " +
                                        row.realAtSpeed + "\u00A0км/ч.");
    EXPECT_EQ(report.reverseSentence, "Чтобы на самом деле ехать " + speed +
                                          "\u00A0км/ч, держите на спидометре " + row.holdForSpeed +
                                          "\u00A0км/ч.");
    std::vector<std::string> table;
    for (std::size_t i = 0; i < report.speeds.size(); ++i) {
        EXPECT_EQ(report.speeds[i].shown, sizecompare::core::kTableSpeeds[i]);
        table.push_back(report.speeds[i].real);
        table.push_back(report.speeds[i].difference);
    }
    EXPECT_EQ(table, row.table);
    EXPECT_EQ(report.odometerSentence,
              "За 1000\u00A0км по одометру автомобиль на самом деле проедет " + row.odometer +
                  "\u00A0км.");
    const char* const clearances[] = {"Дорожный просвет (клиренс) увеличится на ",
                                      "Дорожный просвет (клиренс) уменьшится на ",
                                      "Дорожный просвет (клиренс) не изменится."};
    EXPECT_EQ(report.clearanceSentence.rfind(clearances[row.direction], 0), 0u)
        << report.clearanceSentence;
    if (row.direction != kSame) {
        EXPECT_NE(report.clearanceSentence.find(" на " + row.clearance + "\u00A0мм: "),
                  std::string::npos)
            << report.clearanceSentence;
    }
    EXPECT_EQ(
        report.limitSentence,
        "Обычно советуют, чтобы внешний диаметр отличался от рекомендованного не больше чем "
        "на 3\u00A0%; здесь разница " +
            row.percent +
            (row.within ? "\u00A0%, в пределах этого совета." : "\u00A0%, больше, чем советуют.") +
            " Совет не заменяет размеров, разрешённых производителем автомобиля, и проверки "
            "зазоров в колёсных арках.");
    const char* const directions[] = {"Новое колесо больше: спидометр будет показывать меньше",
                                      "Новое колесо меньше: спидометр будет показывать больше",
                                      "Спидометр и одометр будут показывать так же"};
    EXPECT_EQ(report.directionSentence.rfind(directions[row.direction], 0), 0u)
        << report.directionSentence;
}

INSTANTIATE_TEST_SUITE_P(SizePairs, SpeedometerFigures, testing::ValuesIn(kFigures),
                         [](const testing::TestParamInfo<Figures>& p) {
                             return std::string(p.param.name);
                         });

// Every kind of figure that can fall exactly on a half at its last shown place, each such half
// above zero and, where the figure can be negative, below: a half goes away from zero. (Pi keeps
// circumferences and revolutions off halves; a difference is one of two shown figures.)
TEST(Speedometer, RoundsExactHalvesAwayFromZero) {
    using Figure = std::function<std::string(const SpeedometerReport&)>;
    const Figure diameter = [](const SpeedometerReport& r) { return r.recommended.diameter; };
    const Figure speed = [](const SpeedometerReport& r) { return r.speedSentence; };
    const Figure hold = [](const SpeedometerReport& r) { return r.reverseSentence; };
    const Figure odometer = [](const SpeedometerReport& r) { return r.odometerSentence; };
    const Figure percent = [](const SpeedometerReport& r) { return r.diameterPercent; };
    const Figure clearance = [](const SpeedometerReport& r) { return r.clearanceSentence; };
    const Figure at90 = [](const SpeedometerReport& r) { return r.speeds[1].real; };
    const Figure at110 = [](const SpeedometerReport& r) { return r.speeds[2].real; };
    struct Case {
        const char* name;
        std::array<std::string_view, 6> sizes;
        int speed;
        Figure figure;
        std::string expected;  // the figure, or a part of its sentence
    };
    const std::array<std::string_view, 6> grows = {"185", "70", "15",
                                                   "205", "70", "15"};  // 640 -> 668 mm
    const std::array<std::string_view, 6> shrinks = {"185", "70", "15",
                                                     "165", "70", "15"};  // -> 612 mm
    const std::array<std::string_view, 6> lower = {"265", "70", "15",
                                                   "255", "65", "16"};  // 752 -> 737,9 mm
    const Case cases[] = {
        {"a typed diameter of 1872,75",
         {"940,5", "55", "33", "205", "70", "15"},
         90,
         diameter,
         "1872,8"},
        {"41,75 km/h at 40", grows, 40, speed, " 41,8\u00A0км/ч."},
        {"208,75 km/h at 200", grows, 200, speed, " 208,8\u00A0км/ч."},
        {"38,25 km/h at 40 on a smaller wheel", shrinks, 40, speed, " 38,3\u00A0км/ч."},
        {"hold 41,75 km/h to drive 40",
         {"205", "70", "15", "185", "70", "15"},
         40,
         hold,
         " 41,8\u00A0км/ч."},
        {"1043,75 km for 1000", grows, 90, odometer, " 1043,8\u00A0км."},
        {"956,25 km for 1000", shrinks, 90, odometer, " 956,3\u00A0км."},
        // 1000 x 737,9 / 752, where the binary 737,9 lies a hair below.
        {"981,25 km for 1000", lower, 90, odometer, " 981,3\u00A0км."},
        {"4,375 %", grows, 90, percent, "4,38"},
        {"-4,375 %", shrinks, 90, percent, "\u22124,38"},
        {"112,75 km/h at 110", {"165", "30", "15", "185", "30", "15"}, 90, at110, "112,8"},
        {"92,25 km/h at 90", {"165", "30", "15", "185", "30", "15"}, 90, at90, "92,3"},
        {"a clearance of 0,005 mm",
         {"185", "50", "15", "185,01", "50", "15"},
         90,
         clearance,
         "увеличится на 0,01\u00A0мм"},
        {"a clearance of -0,005 mm",
         {"185", "50", "15", "184,99", "50", "15"},
         90,
         clearance,
         "уменьшится на 0,01\u00A0мм"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpeedometerReport report = speedometerReport(c.sizes, c.speed, U',');
        ASSERT_EQ(report.problem, "");
        const std::string figure = c.figure(report);
        EXPECT_NE(figure.find(c.expected), std::string::npos) << figure;
    }
}

// The 3 % advice judges the difference as the page shows it. 100/50 R0 is 100 mm across, so a new
// width w/50 R0 differs by w - 100 per cent: 3,004 shows 3,00 and is within the advice, 3,005 is
// a half and shows 3,01, past it; below zero the same.
TEST(Speedometer, TheAdviceJudgesThePercentAsShown) {
    struct Case {
        std::string_view width;
        const char* percent;
        const char* verdict;
    };
    const Case cases[] = {
        {"103,004", "3,00", "в пределах этого совета."},
        {"103,005", "3,01", "больше, чем советуют."},
        {"96,996", "3,00", "в пределах этого совета."},
        {"96,995", "3,01", "больше, чем советуют."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width));
        const SpeedometerReport report =
            speedometerReport({"100", "50", "0", c.width, "50", "0"}, 90, U',');
        EXPECT_NE(report.limitSentence.find("здесь разница " + std::string(c.percent) +
                                            "\u00A0%, " + c.verdict),
                  std::string::npos)
            << report.limitSentence;
    }
}

TEST(Speedometer, WritesTheRegionalSeparatorAndDescribesThePicture) {
    const SpeedometerReport report =
        speedometerReport({"185", "65", "13", "205", "70", "15"}, 90, U'.');
    EXPECT_EQ(report.recommended.circumference, "1792.9");
    EXPECT_EQ(report.speedSentence,
              "При 90\u00A0км/ч на спидометре реальная скорость будет 105.3\u00A0км/ч.");
    // The same 48,65 mm as the first page's conclusion.
    EXPECT_EQ(
        report.clearanceSentence,
        "Дорожный просвет (клиренс) увеличится на 48.65\u00A0мм: ось колеса, а с ней и кузов, "
        "поднимется на половину разницы диаметров.");
    EXPECT_EQ(report.topOfWheel, "Верх нового колеса выше на 97.3\u00A0мм");
    EXPECT_EQ(report.topStep, 1);
    EXPECT_EQ(report.pictureDescription,
              "Колёса в одном масштабе: рекомендованное высотой 570.7\u00A0мм, новое высотой "
              "668.0\u00A0мм; верх нового колеса выше на 97.3\u00A0мм.");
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
    EXPECT_EQ(lower.topOfWheel, "Верх нового колеса ниже на 97\u066B3\u00A0мм");
    EXPECT_EQ(lower.topStep, -1);
    // Diameters of 570,74 and 570,66 mm, both shown 570,7: the tops stand level.
    const SpeedometerReport level =
        speedometerReport({"185", "65", "13,0016", "185", "65", "12,9984"}, 90, U',');
    EXPECT_EQ(level.topOfWheel, "Верх нового колеса на той же высоте");
    EXPECT_EQ(level.topStep, 0);
}

// Texts a picker can hold that give no figures: a sentence instead, and nothing else.
TEST(Speedometer, ASizeThatGivesNoWheelIsToldInOneSentence) {
    const std::string unreadable = ": ширина, профиль и диаметр диска должны быть числами.";
    const std::string noTyre =
        " шину: ширина и профиль должны быть больше нуля, а диаметр диска — не меньше нуля.";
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
         {"185", "65", "1 3", "2 05", "70", "15"},
         "Не удаётся прочитать ни рекомендованный, ни новый размер" + unreadable},
        {"a rim typed with the other separator",
         {"185", "65", "13.5", "205", "70", "15"},
         "В рекомендованном размере число записано с точкой, а десятичный разделитель здесь — "
         "запятая (например, 7,5)."},
        {"an unreadable size before a size that is no tyre",
         {"0", "0", "0", "x", "70", "15"},
         "Не удаётся прочитать новый размер" + unreadable},
        {"all zero",
         {"0", "0", "0", "205", "70", "15"},
         "Рекомендованный размер не описывает" + noTyre},
        {"a negative width",
         {"185", "65", "13", "-225", "45", "17"},
         "Новый размер не описывает" + noTyre},
        {"a zero aspect",
         {"185", "65", "13", "205", "0", "15"},
         "Новый размер не описывает" + noTyre},
        {"a rim below zero",
         {"185", "65", "-0,1", "205", "70", "15"},
         "Рекомендованный размер не описывает" + noTyre},
        {"both no tyre",
         {"-0", "65", "0", "185", "65", "-10"},
         "Ни рекомендованный, ни новый размер не описывает" + noTyre},
        {"a number of 41 digits",
         {"185", "65", "13", "1e40", "70", "15"},
         "В новом размере слишком длинное число: страница считает с числами до 40 цифр, если "
         "записать их полностью."},
        {"a number of 41 digits before one that is no tyre",
         {"0,00000000000000000000000000000000000000001", "65", "13", "-205", "70", "15"},
         "В рекомендованном размере слишком длинное число: страница считает с числами до 40 "
         "цифр, если записать их полностью."},
        {"a diameter beyond the doubles", {"1e39", "65", "13", "205", "70", "15"}, tooLarge},
        {"a diameter of 16 digits", {"1e15", "50", "0", "205", "70", "15"}, tooLarge},
        {"a circumference of 16 digits", {"5e13", "50", "0", "205", "70", "15"}, tooLarge},
        {"a speed far beyond the table's digits", {"1e-30", "1", "0", "205", "70", "15"}, tooLarge},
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

// A speed outside the box's range, as the box holds one while it is typed in ("0"), is told in one
// sentence in place of the figures; the range's ends give figures. A size that cannot be read is
// told first.
TEST(Speedometer, ASpeedOutsideTheBoxsRangeIsToldInOneSentence) {
    const std::array<std::string_view, 6> sizes = {"185", "65", "13", "205", "70", "15"};
    for (const int speed : {0, -1, 301}) {
        SCOPED_TRACE(speed);
        const SpeedometerReport report = speedometerReport(sizes, speed, U',');
        EXPECT_EQ(report.problem, "Скорость на спидометре должна быть от 1 до 300\u00A0км/ч.");
        EXPECT_EQ(report.speedSentence, "");
        EXPECT_EQ(report.speeds[0].real, "");
        EXPECT_EQ(report.chosenOuter, 0.0);
    }
    for (const int speed : {1, 300}) {
        SCOPED_TRACE(speed);
        EXPECT_EQ(speedometerReport(sizes, speed, U',').problem, "");
    }
    EXPECT_EQ(speedometerReport({"185", "65", "13", "x", "70", "15"}, 0, U',').problem,
              "Не удаётся прочитать новый размер: ширина, профиль и диаметр диска должны быть "
              "числами.");
}

// Typed sizes far from any list still give figures while each has at most 15 digits; a rim of
// zero or a profile of no height gives a wheel without a rim drawn.
TEST(Speedometer, LargeAndFractionalTypedSizesStillGiveFigures) {
    const SpeedometerReport report =
        speedometerReport({"185,6", "65", "13", "1e13", "50", "0"}, 300, U',');
    ASSERT_EQ(report.problem, "");
    EXPECT_EQ(report.recommended.diameter, "571,5");  // 185,6 x 65 / 50 + 330,2 = 571,48
    EXPECT_EQ(report.chosen.diameter, "10000000000000,0");
    EXPECT_EQ(report.chosen.revolutions, "0");
    EXPECT_EQ(report.chosenRim, 0.0);

    // A width of 0,0001: the tyre is all but gone, and only its rim would be left to draw.
    const SpeedometerReport thin =
        speedometerReport({"0,0001", "65", "13", "205", "70", "15"}, 90, U',');
    ASSERT_EQ(thin.problem, "");
    EXPECT_EQ(thin.recommended.diameter, "330,2");  // 330,20013
    EXPECT_EQ(thin.recommendedRim, 330.2);
}

}  // namespace
