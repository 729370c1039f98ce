#include "sizecompare/core/wheels.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using sizecompare::core::WheelsReport;
using sizecompare::core::WheelTexts;

// The first page's start sizes: 185 and 205 mm tyres.
constexpr std::array<std::string_view, 6> kStartSizes = {"185", "65", "13", "205", "70", "15"};

WheelsReport reportFor(const WheelTexts& wheels,
                       const std::array<std::string_view, 6>& sizes = kStartSizes,
                       char32_t separator = U',') {
    return sizecompare::core::wheelsReport(wheels, sizes, separator);
}

// Each shift worked out by hand from the decimals as typed, J x 25,4 / 2 being J x 12,7:
// d = ET2 - spacer - ET1; rim inner (J2 - J1) x 12,7 + d nearer, rim outer (J2 - J1) x 12,7 - d
// farther out; the tyre's the same with (S2 - S1) / 2; the centre plane -d out, the track -2d
// wider.
struct Shifts {
    const char* name;
    WheelTexts wheels;
    std::array<std::string_view, 6> sizes;
    const char* rimInner;
    const char* rimOuter;
    const char* tyreInner;
    const char* tyreOuter;
    const char* centrePlane;
    const char* track;
};

void PrintTo(const Shifts& row, std::ostream* os) { *os << row.name; }

class WheelShifts : public testing::TestWithParam<Shifts> {};

TEST_P(WheelShifts, AreExactAndRoundedHalfAwayFromZeroWithTheirDirection) {
    const Shifts& row = GetParam();
    const WheelsReport report = reportFor(row.wheels, row.sizes);
    ASSERT_EQ(report.problem, "");
    EXPECT_EQ(report.rimInner, row.rimInner);
    EXPECT_EQ(report.rimOuter, row.rimOuter);
    EXPECT_EQ(report.tyreInner, row.tyreInner);
    EXPECT_EQ(report.tyreOuter, row.tyreOuter);
    EXPECT_EQ(report.centrePlane, row.centrePlane);
    EXPECT_EQ(report.track, row.track);
    EXPECT_EQ(report.tyreProblem, "");
}

constexpr std::array<std::string_view, 6> kSameTyres = {"185", "65", "13", "185", "65", "13"};

INSTANTIATE_TEST_SUITE_P(
    Table, WheelShifts,
    testing::Values(
        // 12,7 + 5 and 12,7 - 5; tyres 10 + 5 and 10 - 5; d = 5.
        Shifts{"start values",
               {"5,5", "35", "6,5", "40", "0"},
               kStartSizes,
               "ближе к подвеске на 17,7 мм",
               "дальше наружу на 7,7 мм",
               "ближе к подвеске на 15,0 мм",
               "дальше наружу на 5,0 мм",
               "внутрь на 5,0 мм",
               "уже на 10,0 мм"},
        // 2 x 12,7 = 25,4; d = -15.
        Shifts{"a wider rim with a lower offset",
               {"5,5", "35", "7,5", "20", "0"},
               kStartSizes,
               "ближе к подвеске на 10,4 мм",
               "дальше наружу на 40,4 мм",
               "дальше от подвески на 5,0 мм",
               "дальше наружу на 25,0 мм",
               "наружу на 15,0 мм",
               "шире на 30,0 мм"},
        // The same rim 20 mm out: d = -20.
        Shifts{"a spacer",
               {"5,5", "35", "5,5", "35", "20"},
               kStartSizes,
               "дальше от подвески на 20,0 мм",
               "дальше наружу на 20,0 мм",
               "дальше от подвески на 10,0 мм",
               "дальше наружу на 30,0 мм",
               "наружу на 20,0 мм",
               "шире на 40,0 мм"},
        // 2,5 x 12,7 = 31,75; d = -20 - 35 = -55: -23,25 and 86,75, both exact halves.
        Shifts{"a negative offset",
               {"5,5", "35", "8", "-20", "0"},
               kStartSizes,
               "дальше от подвески на 23,3 мм",
               "дальше наружу на 86,8 мм",
               "дальше от подвески на 45,0 мм",
               "дальше наружу на 65,0 мм",
               "наружу на 55,0 мм",
               "шире на 110,0 мм"},
        Shifts{"the same wheel twice",
               {"6", "40", "6", "40", "0"},
               kSameTyres,
               "на том же месте",
               "на том же месте",
               "на том же месте",
               "на том же месте",
               "на том же месте",
               "не изменится"},
        // Half an inch is 6,35: d = 0,1 makes 6,45 and 6,25, halves that go away from zero (half
        // to even would give 6,4 and 6,2).
        Shifts{"half an inch wider: halves above zero",
               {"5,5", "35", "6", "35,1", "0"},
               kSameTyres,
               "ближе к подвеске на 6,5 мм",
               "дальше наружу на 6,3 мм",
               "ближе к подвеске на 0,1 мм",
               "глубже внутрь на 0,1 мм",
               "внутрь на 0,1 мм",
               "уже на 0,2 мм"},
        Shifts{"half an inch narrower: halves below zero",
               {"6", "35,1", "5,5", "35", "0"},
               kSameTyres,
               "дальше от подвески на 6,5 мм",
               "глубже внутрь на 6,3 мм",
               "дальше от подвески на 0,1 мм",
               "дальше наружу на 0,1 мм",
               "наружу на 0,1 мм",
               "шире на 0,2 мм"},
        // 1,5 x 12,7 = 19,05; d = +-0,05 for the centre plane's halves.
        Shifts{"an inch and a half wider, 0,05 mm out",
               {"5,5", "35", "7", "34,95", "0"},
               kSameTyres,
               "ближе к подвеске на 19,0 мм",
               "дальше наружу на 19,1 мм",
               "дальше от подвески на 0,1 мм",
               "дальше наружу на 0,1 мм",
               "наружу на 0,1 мм",
               "шире на 0,1 мм"},
        Shifts{"an inch and a half narrower, 0,05 mm in",
               {"7", "34,95", "5,5", "35", "0"},
               kSameTyres,
               "дальше от подвески на 19,0 мм",
               "глубже внутрь на 19,1 мм",
               "ближе к подвеске на 0,1 мм",
               "глубже внутрь на 0,1 мм",
               "внутрь на 0,1 мм",
               "уже на 0,1 мм"}));

// The edges from the hub face, outward positive: the centre plane at spacer - ET, the rim's edges
// J x 12,7 either side, the tyre's half its width; the change is that of the two shown figures.
TEST(WheelEdges, StandFromTheHubFaceAndChangeByTheShownFigures) {
    const WheelsReport start = reportFor({"5,5", "35", "6,5", "40", "0"});
    // -35 -+ 69,85 and -40 -+ 82,55; -35 -+ 92,5 and -40 -+ 102,5.
    EXPECT_EQ(start.rimInnerEdge.recommended, "\u2212104,85");
    EXPECT_EQ(start.rimInnerEdge.chosen, "\u2212122,55");
    EXPECT_EQ(start.rimInnerEdge.change, "\u221217,70");
    EXPECT_EQ(start.rimOuterEdge.recommended, "34,85");
    EXPECT_EQ(start.rimOuterEdge.chosen, "42,55");
    EXPECT_EQ(start.rimOuterEdge.change, "7,70");
    EXPECT_EQ(start.tyreInnerEdge.recommended, "\u2212127,50");
    EXPECT_EQ(start.tyreInnerEdge.chosen, "\u2212142,50");
    EXPECT_EQ(start.tyreInnerEdge.change, "\u221215,00");
    EXPECT_EQ(start.tyreOuterEdge.recommended, "57,50");
    EXPECT_EQ(start.tyreOuterEdge.chosen, "62,50");
    EXPECT_EQ(start.tyreOuterEdge.change, "5,00");

    // The spacer stands between the hub and the wheel: 20 - (-20) = 40 -+ 101,6.
    const WheelsReport spaced = reportFor({"5,5", "35", "8", "-20", "20"});
    EXPECT_EQ(spaced.rimInnerEdge.chosen, "\u221261,60");
    EXPECT_EQ(spaced.rimOuterEdge.chosen, "141,60");
    EXPECT_EQ(spaced.rimOuterEdge.change, "106,75");
    // -0,333333333 - 69,85 = -70,183333333, shown -70,18; the change
    // is that of the shown figures, -70,18 - (-104,85).
    const WheelsReport third = reportFor({"5,5", "35", "5,5", "0,333333333", "0"});
    EXPECT_EQ(third.rimInnerEdge.chosen, "\u221270,18");
    EXPECT_EQ(third.rimInnerEdge.change, "34,67");
}

TEST(WheelSentences, SayWhereTheWheelGoesAndAdviseAsAdvice) {
    const WheelsReport start = reportFor({"5,5", "35", "6,5", "40", "0"});
    EXPECT_EQ(start.summary,
              "Новое колесо сместится внутрь на 5,0 мм, колея оси станет уже на 10,0 мм.");
    EXPECT_EQ(start.offsetSentence,
              "Вылет с учётом проставки отличается от рекомендованного на 5,0 мм: это в пределах "
              "обычного совета — не больше 5 мм.");
    EXPECT_EQ(start.suspensionSentence,
              "Обод подойдёт к подвеске на 17,7 мм ближе: стоит проверить на автомобиле зазоры "
              "до стойки, рычагов и суппорта.");
    EXPECT_EQ(start.archSentence,
              "Шина выйдет наружу на 5,0 мм дальше: стоит проверить, не задевает ли колесо арку "
              "на поворотах и при ходе подвески.");
    EXPECT_EQ(start.innerMark, "17,7 мм");
    EXPECT_EQ(start.outerMark, "5,0 мм");

    // 5,05 mm is past the advice's 5 however it is rounded for the eye.
    const WheelsReport past = reportFor({"5,5", "35", "5,5", "40,05", "0"}, kSameTyres);
    EXPECT_EQ(past.offsetSentence,
              "Вылет с учётом проставки отличается от рекомендованного на 5,1 мм, а обычно "
              "советуют не больше 5 мм: стоит проверить колесо на автомобиле.");
    EXPECT_EQ(past.suspensionSentence,
              "Обод подойдёт к подвеске на 5,1 мм ближе: стоит проверить на автомобиле зазоры до "
              "стойки, рычагов и суппорта.");
    EXPECT_EQ(past.archSentence, "Шина не выйдет наружу дальше, чем на рекомендованном колесе.");

    const WheelsReport same = reportFor({"6", "40", "6", "40", "0"}, kSameTyres);
    EXPECT_EQ(same.summary, "Новое колесо встанет на то же место, колея оси не изменится.");
    EXPECT_EQ(same.suspensionSentence, "Обод не подойдёт к подвеске ближе, чем рекомендованный.");
    for (const std::string& sentence :
         {start.summary, start.offsetSentence, start.suspensionSentence, start.archSentence,
          start.caveatSentence, same.suspensionSentence}) {
        EXPECT_EQ(sentence.back(), '.') << sentence;
    }
}

TEST(WheelSentences, FollowTheDecimalSeparator) {
    const WheelsReport report =
        sizecompare::core::wheelsReport({"5.5", "35", "6.5", "40", "0"}, kStartSizes, U'.');
    EXPECT_EQ(report.rimInner, "ближе к подвеске на 17.7 мм");
    EXPECT_EQ(report.rimInnerEdge.recommended, "\u2212104.85");
    // A comma is no separator then.
    EXPECT_NE(
        sizecompare::core::wheelsReport({"5,5", "35", "6.5", "40", "0"}, kStartSizes, U'.').problem,
        "");
}

// A wheel's text that gives no wheel: one sentence, naming its box, and no figure.
struct BadWheel {
    const char* name;
    WheelTexts wheels;
    const char* problem;
};

void PrintTo(const BadWheel& row, std::ostream* os) { *os << row.name; }

class BadWheels : public testing::TestWithParam<BadWheel> {};

TEST_P(BadWheels, GiveOneSentenceAndNoFigure) {
    const BadWheel& row = GetParam();
    const WheelsReport report = reportFor(row.wheels);
    EXPECT_EQ(report.problem, row.problem);
    for (const std::string& figure :
         {report.summary, report.rimInner, report.track, report.rimInnerEdge.chosen,
          report.tyreOuter, report.offsetSentence, report.innerMark, report.pictureDescription}) {
        EXPECT_EQ(figure, "");
    }
    EXPECT_EQ(report.chosenWheel.rimOuter, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadWheels,
    testing::Values(
        BadWheel{"recommended width not a number",
                 {"abc", "35", "6,5", "40", "0"},
                 "Не удаётся прочитать ширину обода (J) рекомендованного диска: в этом поле "
                 "должно быть число."},
        BadWheel{"recommended offset empty",
                 {"5,5", "", "6,5", "40", "0"},
                 "Не удаётся прочитать вылет (ET) рекомендованного диска: в этом поле должно быть "
                 "число."},
        BadWheel{"new width with its unit",
                 {"5,5", "35", "6,5J", "40", "0"},
                 "Не удаётся прочитать ширину обода (J) нового диска: в этом поле должно быть "
                 "число."},
        BadWheel{"new offset with a point for the comma",
                 {"5,5", "35", "6,5", "40.5", "0"},
                 "Не удаётся прочитать вылет (ET) нового диска: в этом поле должно быть число."},
        BadWheel{"spacer not a number",
                 {"5,5", "35", "6,5", "40", "пять"},
                 "Не удаётся прочитать толщину проставки: в этом поле должно быть число."},
        BadWheel{"the first bad box is named",
                 {"5,5", "x", "y", "40", "0"},
                 "Не удаётся прочитать вылет (ET) рекомендованного диска: в этом поле должно быть "
                 "число."},
        BadWheel{"a spacer of 41 digits written out",
                 {"5,5", "35", "6,5", "40", "1e40"},
                 "Не удаётся посчитать толщину проставки: страница считает с числами до 40 цифр, "
                 "если записать их полностью."},
        BadWheel{"recommended width zero",
                 {"0", "35", "6,5", "40", "0"},
                 "Ширина обода (J) рекомендованного диска должна быть больше нуля."},
        BadWheel{"new width below zero",
                 {"5,5", "35", "-6,5", "40", "0"},
                 "Ширина обода (J) нового диска должна быть больше нуля."},
        BadWheel{"both widths zero",
                 {"0", "35", "-0", "40", "0"},
                 "Ширина обода (J) обоих дисков должна быть больше нуля."},
        BadWheel{"spacer below zero",
                 {"5,5", "35", "6,5", "40", "-0,1"},
                 "Толщина проставки не может быть меньше нуля: проставка только отодвигает колесо "
                 "наружу."},
        BadWheel{"a rim too wide to show",
                 {"5,5", "35", "1e13", "40", "0"},
                 "Для этих дисков числа получаются слишком большими, чтобы их показать."},
        // The track, twice the spacer's 5000004,975 less 5, is 9999999,95 and shows as 10 km.
        BadWheel{"a track that shows as ten kilometres",
                 {"5,5", "35", "5,5", "40", "5000004,975"},
                 "Для этих дисков числа получаются слишком большими, чтобы их показать."}));

// Figures up to ten kilometres less a tenth of a millimetre are shown.
TEST(WheelLimits, TheLargestFiguresThatFitAreShown) {
    // 2 x (4999999,97 - 5) = 9999989,94; the new rim's outer edge 4999999,97 - 40 + 82,55.
    const WheelsReport report = reportFor({"5,5", "35", "6,5", "40", "4999999,97"});
    EXPECT_EQ(report.problem, "");
    EXPECT_EQ(report.track, "шире на 9999989,9 мм");
    EXPECT_EQ(report.rimOuterEdge.chosen, "5000042,52");
    const WheelsReport widest = reportFor({"5,5", "35", "5,5", "40", "5000004,95"});
    EXPECT_EQ(widest.track, "шире на 9999999,9 мм");
}

// A zero spacer, an offset of zero and the widest list values are wheels like any other.
TEST(WheelLimits, ZeroSpacerAndOffsetAreWheels) {
    const WheelsReport report = reportFor({"12", "0", "3,5", "-50", "0"});
    EXPECT_EQ(report.problem, "");
    // (3,5 - 12) x 12,7 = -107,95; d = -50: -157,95 and -57,95.
    EXPECT_EQ(report.rimInner, "дальше от подвески на 158,0 мм");
    EXPECT_EQ(report.rimOuter, "глубже внутрь на 58,0 мм");
}

// A tyre size that cannot be read, or is no tyre: the rim's figures stay, the tyre's give way.
TEST(UnreadableTyres, LeaveTheRimFiguresAndGiveASentenceForTheTyre) {
    for (const std::array<std::string_view, 6>& sizes :
         {std::array<std::string_view, 6>{"abc", "65", "13", "205", "70", "15"},
          std::array<std::string_view, 6>{"185", "65", "13", "205", "", "15"},
          std::array<std::string_view, 6>{"185", "65", "13", "0", "70", "15"},
          std::array<std::string_view, 6>{"185", "65", "-13", "205", "70", "15"}}) {
        SCOPED_TRACE(std::string(sizes[0]) + " " + std::string(sizes[2]) + " " +
                     std::string(sizes[3]) + " " + std::string(sizes[4]));
        const WheelsReport report = reportFor({"5,5", "35", "6,5", "40", "0"}, sizes);
        EXPECT_EQ(report.problem, "");
        EXPECT_EQ(report.rimInner, "ближе к подвеске на 17,7 мм");
        EXPECT_EQ(report.rimOuterEdge.change, "7,70");
        EXPECT_EQ(report.track, "уже на 10,0 мм");
        EXPECT_EQ(report.tyreInner, "");
        EXPECT_EQ(report.tyreOuterEdge.chosen, "");
        EXPECT_EQ(report.tyreProblem,
                  "Размер шины на первой странице не удаётся прочитать как шину, поэтому показаны "
                  "только края обода: ширина и профиль должны быть числами больше нуля, диаметр "
                  "диска — не меньше нуля.");
        EXPECT_EQ(report.outerMark, "7,7 мм");  // the rim's outer edge instead
        EXPECT_EQ(report.chosenWheel.tyreRadius, 0);
    }
    // Tyres whose figures cannot be shown give way as well.
    const WheelsReport huge =
        reportFor({"5,5", "35", "6,5", "40", "0"}, {"1e13", "65", "13", "205", "70", "15"});
    EXPECT_EQ(huge.problem, "");
    EXPECT_EQ(huge.rimOuter, "дальше наружу на 7,7 мм");
    EXPECT_EQ(huge.tyreOuter, "");
    EXPECT_EQ(huge.tyreInnerEdge.change, "");
    EXPECT_EQ(huge.tyreProblem,
              "Для этих шин числа получаются слишком большими, чтобы их показать, поэтому "
              "показаны только края обода.");
}

}  // namespace
