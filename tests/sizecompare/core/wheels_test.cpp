#include "sizecompare/core/wheels.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// A table's row: the page's texts and the report's texts they give, worked out by hand, in the
// order its table checks them.
struct Row {
    const char* name;
    WheelTexts wheels;
    std::array<std::string_view, 6> sizes;
    std::vector<std::string> texts;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// The report's texts that a table checks, in its rows' order.
using Texts = std::vector<std::string> (*)(const WheelsReport&);

void check(const Row& row, Texts texts) {
    const WheelsReport report = reportFor(row.wheels, row.sizes);
    ASSERT_EQ(report.problem, "");
    EXPECT_EQ(report.tyreProblem, "");
    EXPECT_EQ(texts(report), row.texts);
}

// Each shift worked out by hand from the decimals as typed, J x 25,4 / 2 being J x 12,7:
// d = ET2 - spacer - ET1; rim inner (J2 - J1) x 12,7 + d nearer, rim outer (J2 - J1) x 12,7 - d
// farther out; the tyre's the same with (S2 - S1) / 2; the centre plane -d out, the track -2d
// wider.
std::vector<std::string> shifts(const WheelsReport& r) {
    return {r.rimInner, r.rimOuter, r.tyreInner, r.tyreOuter, r.centrePlane, r.track};
}

class WheelShifts : public testing::TestWithParam<Row> {};

TEST_P(WheelShifts, AreExactAndRoundedHalfAwayFromZeroWithTheirDirection) {
    check(GetParam(), shifts);
}

constexpr std::array<std::string_view, 6> kSameTyres = {"185", "65", "13", "185", "65", "13"};

INSTANTIATE_TEST_SUITE_P(
    Table, WheelShifts,
    testing::Values(
        // 12,7 + 5 and 12,7 - 5; tyres 10 + 5 and 10 - 5; d = 5.
        Row{"start values",
            {"5,5", "35", "6,5", "40", "0"},
            kStartSizes,
            {"ближе к подвеске на 17,7\u00A0мм", "дальше наружу на 7,7\u00A0мм",
             "ближе к подвеске на 15,0\u00A0мм", "дальше наружу на 5,0\u00A0мм",
             "внутрь на 5,0\u00A0мм", "уже на 10,0\u00A0мм"}},
        // 2 x 12,7 = 25,4; d = -15.
        Row{"a wider rim with a lower offset",
            {"5,5", "35", "7,5", "20", "0"},
            kStartSizes,
            {"ближе к подвеске на 10,4\u00A0мм", "дальше наружу на 40,4\u00A0мм",
             "дальше от подвески на 5,0\u00A0мм", "дальше наружу на 25,0\u00A0мм",
             "наружу на 15,0\u00A0мм", "шире на 30,0\u00A0мм"}},
        // The same rim 20 mm out: d = -20.
        Row{"a spacer",
            {"5,5", "35", "5,5", "35", "20"},
            kStartSizes,
            {"дальше от подвески на 20,0\u00A0мм", "дальше наружу на 20,0\u00A0мм",
             "дальше от подвески на 10,0\u00A0мм", "дальше наружу на 30,0\u00A0мм",
             "наружу на 20,0\u00A0мм", "шире на 40,0\u00A0мм"}},
        // 2,5 x 12,7 = 31,75; d = -20 - 35 = -55: -23,25 and 86,75, both exact halves.
        Row{"a negative offset",
            {"5,5", "35", "8", "-20", "0"},
            kStartSizes,
            {"дальше от подвески на 23,3\u00A0мм", "дальше наружу на 86,8\u00A0мм",
             "дальше от подвески на 45,0\u00A0мм", "дальше наружу на 65,0\u00A0мм",
             "наружу на 55,0\u00A0мм", "шире на 110,0\u00A0мм"}},
        Row{"the same wheel twice",
            {"6", "40", "6", "40", "0"},
            kSameTyres,
            {"на том же месте", "на том же месте", "на том же месте", "на том же месте",
             "на том же месте", "не изменится"}},
        // Half an inch is 6,35: d = 0,1 makes 6,45 and 6,25, halves that go away from zero (half
        // to even would give 6,4 and 6,2).
        Row{"half an inch wider: halves above zero",
            {"5,5", "35", "6", "35,1", "0"},
            kSameTyres,
            {"ближе к подвеске на 6,5\u00A0мм", "дальше наружу на 6,3\u00A0мм",
             "ближе к подвеске на 0,1\u00A0мм", "глубже внутрь на 0,1\u00A0мм",
             "внутрь на 0,1\u00A0мм", "уже на 0,2\u00A0мм"}},
        Row{"half an inch narrower: halves below zero",
            {"6", "35,1", "5,5", "35", "0"},
            kSameTyres,
            {"дальше от подвески на 6,5\u00A0мм", "глубже внутрь на 6,3\u00A0мм",
             "дальше от подвески на 0,1\u00A0мм", "дальше наружу на 0,1\u00A0мм",
             "наружу на 0,1\u00A0мм", "шире на 0,2\u00A0мм"}},
        // 1,5 x 12,7 = 19,05; d = +-0,05 for the centre plane's halves.
        Row{"an inch and a half wider, 0,05 mm out",
            {"5,5", "35", "7", "34,95", "0"},
            kSameTyres,
            {"ближе к подвеске на 19,0\u00A0мм", "дальше наружу на 19,1\u00A0мм",
             "дальше от подвески на 0,1\u00A0мм", "дальше наружу на 0,1\u00A0мм",
             "наружу на 0,1\u00A0мм", "шире на 0,1\u00A0мм"}},
        Row{"an inch and a half narrower, 0,05 mm in",
            {"7", "34,95", "5,5", "35", "0"},
            kSameTyres,
            {"дальше от подвески на 19,0\u00A0мм", "глубже внутрь на 19,1\u00A0мм",
             "ближе к подвеске на 0,1\u00A0мм", "глубже внутрь на 0,1\u00A0мм",
             "внутрь на 0,1\u00A0мм", "уже на 0,1\u00A0мм"}}));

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

// The sentences against the figures beside them, worked out by hand as the shifts above are and
// judged as shown: the summary names the centre plane and the track, and on each side the edge
// that goes farthest toward the suspension or out toward the arch when it goes farther than the
// centre plane; the advice names every edge that goes toward its side.
const std::string kCheckStrut =
    ": стоит проверить на автомобиле зазоры до стойки, рычагов и суппорта.";
const std::string kCheckArch =
    ": стоит проверить, не задевает ли колесо арку на поворотах и при ходе подвески.";

// An advice that names edges ends in what is worth checking; the rows leave that ending out.
std::string named(const std::string& advice, const std::string& check) {
    const bool ends = advice.size() > check.size() &&
                      advice.compare(advice.size() - check.size(), check.size(), check) == 0;
    return ends ? advice.substr(0, advice.size() - check.size()) : advice;
}

// The summary, the offset advice, the advice for the suspension and for the arch.
std::vector<std::string> sentences(const WheelsReport& r) {
    return {r.summary, r.offsetSentence, named(r.suspensionSentence, kCheckStrut),
            named(r.archSentence, kCheckArch)};
}

class SentencesAgainstFigures : public testing::TestWithParam<Row> {};

TEST_P(SentencesAgainstFigures, SpeakOfTheFiguresAsShown) { check(GetParam(), sentences); }

// A tyre 40 mm wider, and one an inch (25,4 mm) wider.
constexpr std::array<std::string_view, 6> kWiderTyre = {"185", "65", "14", "225", "65", "14"};
constexpr std::array<std::string_view, 6> kInchWiderTyre = {"185", "65", "14", "210,4", "65", "14"};

const std::string kOffsetBy = "Вылет с учётом проставки отличается от рекомендованного на ";
const std::string kWithinAdvice = ": это в пределах обычного совета — не больше 5\u00A0мм.";
const std::string kPastAdvice =
    ", а обычно советуют не больше 5\u00A0мм: стоит проверить колесо на автомобиле.";
const std::string kSameOffset = "Вылет с учётом проставки такой же, как у рекомендованного.";
const std::string kNoneNearer =
    "Ни внутренний край обода, ни внутренняя боковина шины не подойдут к подвеске ближе, чем на "
    "рекомендованном колесе.";
const std::string kNoneOut =
    "Ни наружный край обода, ни наружная боковина шины не выйдут наружу дальше, чем на "
    "рекомендованном колесе.";

INSTANTIATE_TEST_SUITE_P(
    Table, SentencesAgainstFigures,
    testing::Values(
        // 12,7 +- 5 for the rim, 10 +- 5 for the tyre, the centre plane 5 in, the track 10.
        Row{"start values",
            {"5,5", "35", "6,5", "40", "0"},
            kStartSizes,
            {"Средняя плоскость колеса сместится внутрь на 5,0\u00A0мм, колея оси станет уже "
             "на 10,0\u00A0мм; внутренний край обода подойдёт к подвеске на 17,7\u00A0мм, "
             "наружный край обода выйдет наружу на 7,7\u00A0мм.",
             kOffsetBy + "5,0\u00A0мм" + kWithinAdvice,
             "Внутренний край обода подойдёт к подвеске на 17,7\u00A0мм ближе, внутренняя "
             "боковина шины — на 15,0\u00A0мм",
             "Наружный край обода выйдет наружу на 7,7\u00A0мм дальше, наружная боковина шины "
             "— на 5,0\u00A0мм"}},
        // 7 J -> 6 J at the same ET: the rim's edges -12,7 each, d = 0; the tyre (225 - 185) / 2
        // = 20 either side. The tyre reaches the strut though the rim draws back from it.
        Row{"a wide tyre on a narrow rim",
            {"7", "40", "6", "40", "0"},
            kWiderTyre,
            {"Средняя плоскость колеса останется на том же месте, колея оси не изменится; "
             "внутренняя боковина шины подойдёт к подвеске на 20,0\u00A0мм, наружная "
             "боковина шины выйдет наружу на 20,0\u00A0мм.",
             kSameOffset, "Внутренняя боковина шины подойдёт к подвеске на 20,0\u00A0мм ближе",
             "Наружная боковина шины выйдет наружу на 20,0\u00A0мм дальше"}},
        // An inch wider and a tyre 25,4 wider at the same ET: rim and tyre 12,7 either side.
        Row{"rim and tyre go equally far",
            {"6", "40", "7", "40", "0"},
            kInchWiderTyre,
            {"Средняя плоскость колеса останется на том же месте, колея оси не изменится; "
             "внутренний край обода и внутренняя боковина шины подойдут к подвеске на "
             "12,7\u00A0мм, наружный край обода и наружная боковина шины выйдут наружу на "
             "12,7\u00A0мм.",
             kSameOffset,
             "Внутренний край обода подойдёт к подвеске на 12,7\u00A0мм ближе, внутренняя "
             "боковина шины — на 12,7\u00A0мм",
             "Наружный край обода выйдет наружу на 12,7\u00A0мм дальше, наружная боковина "
             "шины — на 12,7\u00A0мм"}},
        // 6 J ET 35 -> 7 J ET 45 on 10 mm: d = 45 - 10 - 35 = 0, the rim 12,7 wider each side.
        Row{"a spacer that keeps the centre plane of a wider rim",
            {"6", "35", "7", "45", "10"},
            kSameTyres,
            {"Средняя плоскость колеса останется на том же месте, колея оси не изменится; "
             "внутренний край обода подойдёт к подвеске на 12,7\u00A0мм, наружный край обода "
             "выйдет наружу на 12,7\u00A0мм.",
             kSameOffset, "Внутренний край обода подойдёт к подвеске на 12,7\u00A0мм ближе",
             "Наружный край обода выйдет наружу на 12,7\u00A0мм дальше"}},
        // d = -15: the centre plane goes out, yet the rim's inner edge comes 25,4 - 15 = 10,4
        // nearer the suspension; the tyre's inner sidewall 10 - 15 = -5 draws back.
        Row{"a wider rim with a lower offset",
            {"5,5", "35", "7,5", "20", "0"},
            kStartSizes,
            {"Средняя плоскость колеса сместится наружу на 15,0\u00A0мм, колея оси станет "
             "шире на 30,0\u00A0мм; внутренний край обода подойдёт к подвеске на "
             "10,4\u00A0мм, наружный край обода выйдет наружу на 40,4\u00A0мм.",
             kOffsetBy + "15,0\u00A0мм" + kPastAdvice,
             "Внутренний край обода подойдёт к подвеске на 10,4\u00A0мм ближе",
             "Наружный край обода выйдет наружу на 40,4\u00A0мм дальше, наружная боковина "
             "шины — на 25,0\u00A0мм"}},
        // d = -20: the rim +-20, the tyre 10 -+ 20; outward the tyre's 30 goes past the centre
        // plane's 20, inward nothing comes nearer.
        Row{"a spacer",
            {"5,5", "35", "5,5", "35", "20"},
            kStartSizes,
            {"Средняя плоскость колеса сместится наружу на 20,0\u00A0мм, колея оси станет "
             "шире на 40,0\u00A0мм; наружная боковина шины выйдет наружу на 30,0\u00A0мм.",
             kOffsetBy + "20,0\u00A0мм" + kPastAdvice, kNoneNearer,
             "Наружная боковина шины выйдет наружу на 30,0\u00A0мм дальше, наружный край "
             "обода — на 20,0\u00A0мм"}},
        // 6,5 J -> 6 J: each rim edge 6,35 toward the middle, shown 6,4; nothing else moves. The
        // wheel does not "stay where it was": only its centre plane does.
        Row{"half an inch narrower at the same offset",
            {"6,5", "40", "6", "40", "0"},
            kSameTyres,
            {"Средняя плоскость колеса останется на том же месте, колея оси не изменится.",
             kSameOffset, kNoneNearer, kNoneOut}},
        // d = 0,03: the centre plane 0,03 in shows 0,0, the track 0,06 narrower shows 0,1.
        Row{"ET 35 -> 35,03",
            {"6", "35", "6", "35,03", "0"},
            kSameTyres,
            {"Средняя плоскость колеса останется на том же месте, колея оси станет уже на "
             "0,1\u00A0мм.",
             kSameOffset, kNoneNearer, kNoneOut}},
        Row{"the same wheel twice",
            {"6", "40", "6", "40", "0"},
            kSameTyres,
            {"Новое колесо встанет на то же место, колея оси не изменится.", kSameOffset,
             kNoneNearer, kNoneOut}}));

// The 5 mm advice at its edge, above and below zero: d = ET2 - 35 of 5,04 shows 5,0 and is
// within it, 5,05 is a half and shows 5,1, past it. The track, -2d, is rounded from its own exact
// value: 10,08 and 10,1 both show 10,1.
TEST(WheelSentences, TheOffsetAdviceJudgesTheShownShift) {
    struct Case {
        std::string_view offset;
        std::string summary;
        std::string advice;
    };
    const Case cases[] = {
        {"40,04",
         "Средняя плоскость колеса сместится внутрь на 5,0\u00A0мм, колея оси станет уже на "
         "10,1\u00A0мм.",
         kOffsetBy + "5,0\u00A0мм" + kWithinAdvice},
        {"40,05",
         "Средняя плоскость колеса сместится внутрь на 5,1\u00A0мм, колея оси станет уже на "
         "10,1\u00A0мм.",
         kOffsetBy + "5,1\u00A0мм" + kPastAdvice},
        {"29,96",
         "Средняя плоскость колеса сместится наружу на 5,0\u00A0мм, колея оси станет шире на "
         "10,1\u00A0мм.",
         kOffsetBy + "5,0\u00A0мм" + kWithinAdvice},
        {"29,95",
         "Средняя плоскость колеса сместится наружу на 5,1\u00A0мм, колея оси станет шире на "
         "10,1\u00A0мм.",
         kOffsetBy + "5,1\u00A0мм" + kPastAdvice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.offset));
        const WheelsReport report = reportFor({"6", "35", "6", c.offset, "0"}, kSameTyres);
        EXPECT_EQ(report.summary, c.summary);
        EXPECT_EQ(report.offsetSentence, c.advice);
    }
}

// The marks by the picture and its description use the list's figures and names; each mark says
// which way its edge goes as shown, and the description names a spacer.
TEST(WheelPicture, IsDescribedByTheListsNamesAndFigures) {
    const WheelsReport start = reportFor({"5,5", "35", "6,5", "40", "0"});
    EXPECT_EQ(start.innerMark.text, "ближе к подвеске на 17,7\u00A0мм");
    EXPECT_EQ(start.innerMark.toward, 1);
    EXPECT_EQ(start.outerMark.text, "дальше наружу на 5,0\u00A0мм");
    EXPECT_EQ(start.outerMark.toward, 1);
    EXPECT_EQ(start.pictureDescription,
              "Колёса в разрезе, в одном масштабе, от привалочной плоскости ступицы: "
              "рекомендованное контуром, новое закрашено. У нового колеса внутренний край обода "
              "ближе к подвеске на 17,7\u00A0мм, наружная боковина шины дальше наружу на "
              "5,0\u00A0мм.");

    // A 20 mm spacer under ET 40: d = -15, so the rim's inner edge 12,7 - 15 = -2,3 mm toward the
    // suspension, and the tyre's outer sidewall 10 + 15 = 25,0 mm out.
    const WheelsReport spaced = reportFor({"5,5", "35", "6,5", "40", "20"});
    EXPECT_EQ(spaced.innerMark.text, "дальше от подвески на 2,3\u00A0мм");
    EXPECT_EQ(spaced.innerMark.toward, -1);
    EXPECT_EQ(spaced.outerMark.toward, 1);
    EXPECT_EQ(spaced.pictureDescription,
              "Колёса в разрезе, в одном масштабе, от привалочной плоскости ступицы: "
              "рекомендованное контуром, новое закрашено; коричневым — проставка 20,0\u00A0мм "
              "между ступицей и новым колесом. У нового колеса внутренний край обода дальше от "
              "подвески на 2,3\u00A0мм, наружная боковина шины дальше наружу на 25,0\u00A0мм.");
    // ET 35,04 for 35 on the same tyres: the sidewall's 0,04 mm inward is shown as none.
    const WheelsReport still = reportFor({"5,5", "35", "6,5", "35,04", "0"}, kSameTyres);
    EXPECT_EQ(still.outerMark.text, "на том же месте");
    EXPECT_EQ(still.outerMark.toward, 0);
}

TEST(WheelSentences, FollowTheDecimalSeparator) {
    const WheelsReport report =
        sizecompare::core::wheelsReport({"5.5", "35", "6.5", "40", "0"}, kStartSizes, U'.');
    EXPECT_EQ(report.rimInner, "ближе к подвеске на 17.7\u00A0мм");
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
          report.tyreOuter, report.offsetSentence, report.innerMark.text,
          report.pictureDescription}) {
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
                 "Не удаётся прочитать вылет (ET) нового диска: число записано с точкой, а "
                 "десятичный разделитель здесь — запятая (например, 7,5)."},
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
        BadWheel{"a rim width of 50 digits",
                 {"5,5", "35", "12345678901234567890123456789012345678901234567890", "40", "0"},
                 "Не удаётся посчитать ширину обода (J) нового диска: страница считает с числами "
                 "до 40 цифр, если записать их полностью."},
        // 1e13 x 12,7 either side of the centre plane: far beyond ten kilometres.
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
    EXPECT_EQ(report.track, "шире на 9999989,9\u00A0мм");
    EXPECT_EQ(report.rimOuterEdge.chosen, "5000042,52");
    const WheelsReport widest = reportFor({"5,5", "35", "5,5", "40", "5000004,95"});
    EXPECT_EQ(widest.track, "шире на 9999999,9\u00A0мм");
}

// A zero spacer, an offset of zero and the widest list values are wheels like any other.
TEST(WheelLimits, ZeroSpacerAndOffsetAreWheels) {
    const WheelsReport report = reportFor({"12", "0", "3,5", "-50", "0"});
    EXPECT_EQ(report.problem, "");
    // (3,5 - 12) x 12,7 = -107,95; d = -50: -157,95 and -57,95.
    EXPECT_EQ(report.rimInner, "дальше от подвески на 158,0\u00A0мм");
    EXPECT_EQ(report.rimOuter, "глубже внутрь на 58,0\u00A0мм");
}

// A tyre size that gives no tyre: the rim's figures stay, the tyre's give way to a sentence that
// says why, and the sentences speak of the rim alone.
TEST(UnreadableTyres, LeaveTheRimFiguresAndSayWhyTheTyresAreMissing) {
    // Each names its reason, as the speedometer page does; the first shows the whole sentence.
    const std::pair<std::array<std::string_view, 6>, const char*> cases[] = {
        {{"185", "65", "13", "12345678901234567890123456789012345678901234567890", "70", "15"},
         "Шины — с первой страницы. В новом размере слишком длинное число: страница считает с "
         "числами до 40 цифр, если записать их полностью. Поэтому показаны только края обода."},
        {{"abc", "65", "13", "205", "70", "15"},
         "Не удаётся прочитать рекомендованный размер: ширина, профиль и диаметр диска должны "
         "быть числами."},
        {{"185", "65", "13", "205", "", "15"}, "Не удаётся прочитать новый размер:"},
        {{"185", "65", "13", "0", "70", "15"}, "Новый размер не описывает шину:"},
        {{"185", "65", "-13", "205", "70", "15"}, "Рекомендованный размер не описывает шину:"},
        // Edges 5 000 000 000 000 mm either side: beyond the ten kilometres a figure may have.
        {{"1e13", "65", "13", "205", "70", "15"},
         "Для этих шин числа получаются слишком большими, чтобы их показать, поэтому показаны "
         "только края обода."},
    };
    for (const auto& [sizes, reason] : cases) {
        SCOPED_TRACE(reason);
        const WheelsReport report = reportFor({"5,5", "35", "6,5", "40", "0"}, sizes);
        EXPECT_EQ(report.problem, "");
        EXPECT_NE(report.tyreProblem.find(reason), std::string::npos) << report.tyreProblem;
        EXPECT_EQ(report.tyreNote, "");
        EXPECT_EQ(report.rimInner, "ближе к подвеске на 17,7\u00A0мм");
        EXPECT_EQ(report.rimOuterEdge.change, "7,70");
        EXPECT_EQ(report.track, "уже на 10,0\u00A0мм");
        EXPECT_EQ(report.tyreInner, "");
        EXPECT_EQ(report.tyreOuter, "");
        EXPECT_EQ(report.tyreInnerEdge.change, "");
        EXPECT_EQ(report.tyreOuterEdge.chosen, "");
        EXPECT_EQ(report.summary,
                  "Средняя плоскость колеса сместится внутрь на 5,0\u00A0мм, колея оси станет уже "
                  "на 10,0\u00A0мм; внутренний край обода подойдёт к подвеске на 17,7\u00A0мм, "
                  "наружный край обода выйдет наружу на 7,7\u00A0мм.");
        EXPECT_EQ(report.suspensionSentence,
                  "Внутренний край обода подойдёт к подвеске на 17,7\u00A0мм ближе: стоит "
                  "проверить на автомобиле зазоры до стойки, рычагов и суппорта.");
        EXPECT_EQ(report.archSentence,
                  "Наружный край обода выйдет наружу на 7,7\u00A0мм дальше: стоит проверить, не "
                  "задевает ли колесо арку на поворотах и при ходе подвески.");
        EXPECT_EQ(report.outerMark.text, "дальше наружу на 7,7\u00A0мм");  // the rim's outer edge
        EXPECT_EQ(report.pictureDescription.find("боковина"), std::string::npos);
        EXPECT_EQ(report.chosenWheel.tyreRadius, 0);
    }
    // Without tyres, a rim that does not move is no wheel that stays, and says nothing of tyres.
    const WheelsReport still =
        reportFor({"6", "40", "6", "40", "0"}, {"185", "65", "13", "x", "70", "15"});
    EXPECT_EQ(still.summary, "Новый диск встанет на то же место, колея оси не изменится.");
    EXPECT_EQ(still.suspensionSentence,
              "Внутренний край обода не подойдёт к подвеске ближе, чем на рекомендованном колесе.");
    EXPECT_EQ(still.archSentence,
              "Наружный край обода не выйдет наружу дальше, чем на рекомендованном колесе.");
}

}  // namespace
