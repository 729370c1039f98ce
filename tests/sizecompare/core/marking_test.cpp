#include "sizecompare/core/marking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono;
using sizecompare::core::MarkingPart;
using sizecompare::core::MarkingReading;
using sizecompare::core::MarkingRow;
using sizecompare::core::readMarking;

constexpr year_month_day kToday = year{2025} / March / day{1};

MarkingReading read(std::string_view text, year_month_day today = kToday,
                    const std::vector<std::size_t>& bySound = {}) {
    return readMarking(text, today, U',', bySound);
}

const char* partName(MarkingPart part) {
    constexpr const char* kNames[] = {"prefix",    "diameter",   "width", "aspect",  "construction",
                                      "rim",       "commercial", "size",  "assumed", "nearest",
                                      "load",      "speed",      "mark",  "ply",     "winter",
                                      "snowflake", "tube",       "dot",   "date"};
    return kNames[static_cast<std::size_t>(part)];
}

// A row as the table of cases writes it: "part typed > read = value", the read left out where it
// is the text as typed, the value where there is none, "_" for a no-break space.
std::string shown(std::string text) {
    for (std::size_t at; (at = text.find("\u00A0")) != std::string::npos;) text.replace(at, 2, "_");
    return text;
}
std::string rowText(const MarkingRow& row) {
    std::string text = std::string(partName(row.part)) + " " + row.typed;
    if (row.read != row.typed) text += " > " + row.read;
    if (!row.value.empty()) text += " = " + row.value;
    return shown(text);
}

const MarkingRow* find(const MarkingReading& reading, MarkingPart part) {
    const auto row = std::find_if(reading.rows.begin(), reading.rows.end(),
                                  [&](const MarkingRow& r) { return r.part == part; });
    return row == reading.rows.end() ? nullptr : &*row;
}

// "a b" with a non-breaking space, as every figure stands by its unit.
std::string nb(std::string_view figure, std::string_view unit) {
    return std::string(figure) + "\u00A0" + std::string(unit);
}

// The name of a table's case, for its test's name.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// Whole markings and every row of their reading, from the table of cases (marking_cases.txt),
// each figure worked out by hand.
struct Marking {
    std::string name;
    std::string text;
    std::string standard;
    std::vector<std::string> pickers;  // width, aspect, rim
    std::vector<std::string> rows;     // as rowText writes them
};
void PrintTo(const Marking& c, std::ostream* os) { *os << c.name; }

std::vector<Marking> markingCases() {
    std::ifstream file(MARKING_CASES, std::ios::binary);
    std::vector<Marking> cases;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t keyEnd = line.find(' ');
        const std::string key = line.substr(0, keyEnd);
        const std::string value = line.substr(line.find_first_not_of(' ', keyEnd));
        if (key == "case") {
            cases.push_back({value, "", "", {}, {}});
        } else if (key == "text") {
            cases.back().text = value;
        } else if (key == "standard") {
            cases.back().standard = value;
        } else if (key == "pickers") {
            std::istringstream texts(value);
            for (std::string text; std::getline(texts >> std::ws, text, '|');) {
                cases.back().pickers.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
            }
        } else {
            cases.back().rows.push_back(value);
        }
    }
    return cases;
}

class Markings : public testing::TestWithParam<Marking> {};

TEST_P(Markings, ReadPartByPartWithExactFigures) {
    const MarkingReading reading = read(GetParam().text);
    EXPECT_EQ(shown(reading.standard), GetParam().standard);
    std::vector<std::string> rows;
    for (const MarkingRow& row : reading.rows) rows.push_back(rowText(row));
    EXPECT_EQ(rows, GetParam().rows);
    EXPECT_TRUE(reading.problems.empty()) << reading.problems.front().sentence;
    ASSERT_TRUE(reading.hasSize && reading.pickers.available);
    EXPECT_EQ(std::vector<std::string>(
                  {reading.pickers.width, reading.pickers.aspect, reading.pickers.rim}),
              GetParam().pickers);
}

INSTANTIATE_TEST_SUITE_P(Table, Markings, testing::ValuesIn(markingCases()), caseName<Marking>);

// The table is there and whole: a case lost to a broken line fails here, not silently.
TEST(Marking, TheTableOfCasesIsWhole) {
    const std::vector<Marking> cases = markingCases();
    EXPECT_EQ(cases.size(), 13u);
    for (const Marking& c : cases) {
        EXPECT_FALSE(c.text.empty() || c.standard.empty() || c.rows.empty()) << c.name;
        EXPECT_EQ(c.pickers.size(), 3u) << c.name;
    }
}

using P = MarkingPart;

// A maker's and a model's name are not read and stop nothing; before the size, "4S" is a name's
// part, not a service description. Places count from 1 in the sentences, from 0 in the spans.
TEST(Marking, NamesAreNotReadAndStopNothing) {
    const MarkingReading reading = read("Nokian Hakkapeliitta 9 205/55R16 94T XL");
    EXPECT_EQ(reading.standard, "205/55\u00A0R16 94T XL");
    ASSERT_EQ(reading.unread.size(), 3u);
    EXPECT_EQ(reading.unread[1].typed, "Hakkapeliitta");
    EXPECT_EQ(reading.unread[1].span.begin, 7u);
    EXPECT_EQ(reading.unread[1].span.length, 13u);
    EXPECT_EQ(reading.unreadSentence,
              "Не прочитано: «Nokian» (знаки 1–6), «Hakkapeliitta» (знаки 8–20), «9» (знак 22). "
              "Таких слов (например, названия производителя или модели) страница не "
              "расшифровывает.");
    EXPECT_TRUE(reading.problems.empty());

    const MarkingReading model = read("Pilot Sport 4S 225/45ZR17 94Y");
    EXPECT_EQ(model.standard, "225/45\u00A0ZR17 94Y");
    ASSERT_EQ(model.unread.size(), 3u);
    EXPECT_EQ(model.unread[2].typed, "4S");
    // Without a size a service description stands for itself.
    EXPECT_EQ(read("94V").standard, "94V");
}

// A letter that reads as two speed symbols is read as the Latin letter it looks like, the other
// offered; asked for, the reading takes the other, which is offered back.
TEST(Marking, CyrillicSpeedSymbolsOfferTheLetterTheySoundLike) {
    struct Case {
        const char* letter;
        char look;
        int lookKmh;
        char sound;
        int soundKmh;
    };
    const Case cases[] = {{"Н", 'H', 210, 'N', 140}, {"В", 'B', 50, 'V', 240},
                          {"С", 'C', 60, 'S', 180},  {"У", 'Y', 300, 'U', 200},
                          {"Р", 'P', 150, 'R', 170}, {"н", 'H', 210, 'N', 140}};
    for (const Case& c : cases) {
        const std::string text = std::string("205/55 R16 94") + c.letter;
        const MarkingReading first = read(text);
        ASSERT_EQ(first.choices.size(), 1u) << c.letter;
        const sizecompare::core::LetterChoice& choice = first.choices[0];
        EXPECT_EQ(choice.position, 13u);
        EXPECT_EQ(choice.typed, c.letter);
        EXPECT_EQ(choice.reading, c.look);
        EXPECT_EQ(choice.other, c.sound);
        EXPECT_FALSE(choice.bySound);
        EXPECT_EQ(choice.otherText,
                  std::string(1, c.sound) + " — до " + nb(std::to_string(c.soundKmh), "км/ч"));
        EXPECT_EQ(find(first, P::kSpeedSymbol)->value,
                  "до " + nb(std::to_string(c.lookKmh), "км/ч"));
        EXPECT_EQ(first.standard, std::string("205/55\u00A0R16 94") + c.look);

        const MarkingReading second = read(text, kToday, {choice.position});
        ASSERT_EQ(second.choices.size(), 1u);
        EXPECT_EQ(second.choices[0].reading, c.sound);
        EXPECT_EQ(second.choices[0].other, c.look);
        EXPECT_TRUE(second.choices[0].bySound);
        EXPECT_EQ(find(second, P::kSpeedSymbol)->value,
                  "до " + nb(std::to_string(c.soundKmh), "км/ч"));
        EXPECT_EQ(second.standard, std::string("205/55\u00A0R16 94") + c.sound);
    }
    // Letters with one reading offer nothing: Т looks and sounds like T, Д only sounds like D.
    for (const auto& [letter, kmh] : {std::pair{"Т", "190"}, std::pair{"Д", "65"}}) {
        const MarkingReading reading = read(std::string("94") + letter);
        EXPECT_TRUE(reading.choices.empty()) << letter;
        EXPECT_EQ(find(reading, P::kSpeedSymbol)->value, "до " + nb(kmh, "км/ч"));
    }
}

TEST(Marking, CyrillicLettersWhereThePlaceLeavesOneReading) {
    const MarkingReading reading = read("Р205/55Р16 ХL М+С ТL");
    EXPECT_EQ(reading.standard, "P205/55\u00A0R16 XL M+S TL");
    EXPECT_TRUE(reading.choices.empty());
    // В sounds like V where an old size's speed letter stands.
    EXPECT_EQ(read("205/60 ВR 15").standard, "205/60\u00A0VR15");
    EXPECT_EQ(find(read("205/60 ВR 15"), P::kConstruction)->value, "свыше " + nb("210", "км/ч"));
}

TEST(Marking, MarksAndWhatTheyMean) {
    const MarkingReading reading =
        read("m+s M&S M S MS M.S 3pmsf tubeless TT 8PR reinforced extra load");
    EXPECT_EQ(reading.standard, "REINFORCED EXTRA LOAD 8PR M+S M&S M S M+S M+S 3PMSF TUBELESS TT");
    EXPECT_TRUE(reading.unread.empty());
    const MarkingRow& named = reading.rows[0];
    const MarkingRow& loose = reading.rows[3];
    EXPECT_EQ(named.read, "M+S");
    EXPECT_NE(named.meaning.find("ТР ТС 018/2011"), std::string::npos) << named.meaning;
    EXPECT_NE(named.meaning.find("«M+S», «M&S» и «M S»"), std::string::npos);
    EXPECT_NE(named.meaning.find("Шипованная ли шина, маркировка не говорит."), std::string::npos);
    EXPECT_EQ(loose.typed, "MS");
    EXPECT_EQ(loose.read, "M+S");
    EXPECT_EQ(loose.meaning.rfind("Прочитано как M+S", 0), 0u) << loose.meaning;
    EXPECT_NE(reading.rows[5].meaning.find("ТР ТС 018/2011"), std::string::npos);  // 3PMSF
}

// Above the table's speeds: ZR alone is over 240, a bracketed Y over 300, both up to the maker.
TEST(Marking, ZrAndBracketedYSpeakOfTheMaker) {
    const MarkingReading alone = read("225/40 ZR18");
    EXPECT_NE(find(alone, P::kConstruction)->meaning.find("сообщает производитель"),
              std::string::npos);
    const MarkingReading bracketed = read("225/40 ZR18 (Y)");
    EXPECT_EQ(find(bracketed, P::kConstruction)->value, "");
    const MarkingRow* speed = find(bracketed, P::kSpeedSymbol);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->value, "свыше " + nb("300", "км/ч"));
    EXPECT_NE(speed->meaning.find("сообщает производитель"), std::string::npos);
    EXPECT_EQ(bracketed.standard, "225/40\u00A0ZR18 (Y)");
}

// P and LT tyres' loads are rated at other pressures; the load row says so.
TEST(Marking, AmericanLoadsSayTheMakersTablesHold) {
    for (const char* text : {"P215/65R15 95H", "LT265/75R16 123/120Q", "31x10.50R15 LT 109Q"}) {
        const MarkingReading reading = read(text);
        const MarkingRow* load = find(reading, P::kLoadIndex);
        ASSERT_NE(load, nullptr) << text;
        EXPECT_NE(load->meaning.find("таблицы производителя"), std::string::npos) << text;
    }
    EXPECT_EQ(find(read("205/55R16 94V"), P::kLoadIndex)->meaning.find("таблицы"),
              std::string::npos);
}

// The nearest metric size says how far its diameter is from the nominal one, as the difference
// of the two figures shown.
TEST(Marking, TheNearestMetricSizeSaysItsDifference) {
    const MarkingReading reading = read("31x10.50R15");
    const MarkingRow* nearest = find(reading, P::kNearestMetric);
    ASSERT_NE(nearest, nullptr);
    EXPECT_NE(nearest->meaning.find("Его внешний диаметр " + nb("778,5", "мм") + " против " +
                                    nb("787,4", "мм") + ", разница \u22128,9\u00A0мм."),
              std::string::npos)
        << nearest->meaning;
}

// What goes to the pickers where the marking has no metric size, and why.
TEST(Marking, PickersSaySoWhereTheSizeIsNotTheMarkingsOwn) {
    EXPECT_EQ(read("205/55R16").pickers.sentence, "");
    EXPECT_EQ(read("185R14C").pickers.sentence,
              "Профиля в маркировке нет: для сравнения взят обычный для таких шин профиль " +
                  nb("82", "%") + ".");
    EXPECT_EQ(
        read("31x10.50R15").pickers.sentence,
        "Для сравнения взят ближайший размер стандартного метрического ряда 265/75\u00A0R15: у "
        "31x10.50\u00A0R15 диаметр и ширина в дюймах.");
    // No metric size has a 22,5" rim.
    const MarkingReading truck = read("11R22.5 148/145M");
    EXPECT_FALSE(truck.pickers.available);
    EXPECT_EQ(truck.pickers.sentence,
              "Размер 11\u00A0R22.5 не сравнить: в стандартном метрическом ряду диски от 12 до 24 "
              "целых дюймов.");
    EXPECT_FALSE(read("94V XL").hasSize);
}

// The DOT date: its week's days, the age from the week's first day on the date given, and the
// advice; weeks at a year's edges.
struct DotCase {
    const char* name;
    std::string text;
    year_month_day today;
    std::string week;  // in the meaning
    std::string age;   // the value
    std::string advice;
};
void PrintTo(const DotCase& c, std::ostream* os) { *os << c.name; }

class DotDates : public testing::TestWithParam<DotCase> {};

const char* const kCheck = "Шине больше 5 лет";
const char* const kReplace = "Шине больше 10 лет";

TEST_P(DotDates, GiveTheWeekTheAgeAndTheAdvice) {
    const DotCase& c = GetParam();
    const MarkingReading reading = read(c.text, c.today);
    ASSERT_TRUE(reading.problems.empty()) << reading.problems.front().sentence;
    const MarkingRow* date = find(reading, P::kDotDate);
    ASSERT_NE(date, nullptr);
    EXPECT_NE(date->meaning.find(c.week), std::string::npos) << date->meaning;
    EXPECT_EQ(date->value, c.age);
    for (const char* advice : {kCheck, kReplace}) {
        EXPECT_EQ(date->meaning.find(advice) != std::string::npos, c.advice == advice)
            << date->meaning;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DotDates,
    testing::Values(
        DotCase{"WithPlantAndSizeCodes", "DOT EX2R X3T 2319", kToday,
                "неделя 23 2019 года: 9–15 июня", "5 лет 8 месяцев", kCheck},
        DotCase{"OnItsFirstDay", "DOT 2319", year{2019} / June / day{9},
                "неделя 23 2019 года: 9–15 июня", "меньше месяца", ""},
        DotCase{"FiveYearsOnTheDay", "DOT 2319", year{2024} / June / day{9}, "9–15 июня", "5 лет",
                ""},
        DotCase{"FiveYearsAndADay", "DOT 2319", year{2024} / June / day{10}, "9–15 июня", "5 лет",
                kCheck},
        DotCase{"TenYearsOnTheDay", "DOT 2319", year{2029} / June / day{9}, "9–15 июня", "10 лет",
                kCheck},
        DotCase{"TenYearsAndADay", "DOT 2319", year{2029} / June / day{10}, "9–15 июня", "10 лет",
                kReplace},
        DotCase{"Week53Of2023", "DOT 5323", kToday,
                "неделя 53 2023 года: 31 декабря 2023 – 6 января 2024", "1 год 2 месяца", ""},
        DotCase{"FirstWeekStartsOnNewYearsDay", "DOT 0123", kToday,
                "неделя 01 2023 года: 1–7 января", "2 года 2 месяца", ""},
        DotCase{"TheYearsFirstDaysBelongToTheYearBefore", "DOT 5218", kToday,
                "неделя 52 2018 года: 30 декабря 2018 – 5 января 2019", "6 лет 2 месяца", kCheck},
        DotCase{"FirstWeekAfterTheFirstDays", "DOT 0119", kToday,
                "неделя 01 2019 года: 6–12 января", "6 лет 1 месяц", kCheck},
        DotCase{"TypedLettersForDigits", "dot 23I9", kToday, "Буквы O и I в дате прочитаны",
                "5 лет 8 месяцев", kCheck},
        DotCase{"CyrillicO", "DOT О119", kToday, "неделя 01 2019 года", "6 лет 1 месяц", kCheck},
        DotCase{"BeforeTwoThousand", "DOT XX 239", kToday,
                "до 2000 года, неделя 23 года, который оканчивается на 9; десятилетие в "
                "маркировке не указано",
                "", kReplace}),
    caseName<DotCase>);

// Texts that cannot be read in part: each part at fault gets its sentence with its place, and
// the rest is read all the same.
struct BadText {
    const char* name;
    std::string text;
    std::string standard;  // what is still read
    std::vector<std::string> problems;
};
void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }

class BadTexts : public testing::TestWithParam<BadText> {};

TEST_P(BadTexts, NameEachPartAtFaultAndReadTheRest) {
    const BadText& c = GetParam();
    const MarkingReading reading = read(c.text, year{2022} / June / day{1});
    EXPECT_EQ(reading.standard, c.standard);
    std::vector<std::string> problems;
    for (const auto& problem : reading.problems) problems.push_back(problem.sentence);
    EXPECT_EQ(problems, c.problems);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadTexts,
    testing::Values(
        BadText{"Empty", "", "", {}},
        BadText{"NoRim",
                "205/55R XL",
                "XL",
                {"«205/55R» (знаки 1–7): нет посадочного диаметра диска."}},
        BadText{"NoConstruction",
                "Nokian 205/55Q16 91V",
                "91V",
                {"«205/55Q16» (знаки 8–16): после ширины и профиля ждём букву конструкции (R, "
                 "ZR, D…) и посадочный диаметр диска."}},
        BadText{"RimNeitherWholeNorHalf",
                "205/55R16.3 91V",
                "91V",
                {"«16.3» (знаки 8–11): диаметр диска бывает целым или с половиной дюйма, как "
                 "17.5."}},
        BadText{"NoSpeedSymbol",
                "205/55R16 94X",
                "205/55\u00A0R16",
                {"«X» (знак 13): не индекс скорости; индексы скорости — A1–A8 и буквы B–Y, кроме "
                 "I, O и X."}},
        BadText{"IndexOutsideTheTable",
                "205/55R16 258V",
                "205/55\u00A0R16",
                {"«258» (знаки 11–13): индекса нагрузки 258 нет в таблице, она от 0 до 257."}},
        BadText{"WeekZero",
                "DOT 0021",
                "",
                {"«0021» (знаки 5–8): недели 00 не бывает; недели DOT считаются с 01."}},
        BadText{"Week53WhereThereIsNone",
                "DOT 5322",
                "",
                {"«5322» (знаки 5–8): в 2022 году 52 недели DOT, недели 53 в нём нет."}},
        BadText{"WeekAboveAnyYears",
                "DOT 549",
                "",
                {"«549» (знаки 5–7): недели 54 не бывает; в году не больше 53 недель DOT."}},
        BadText{"DateStillToCome",
                "DOT 2322",
                "",
                {"«2322» (знаки 5–8): неделя 23 2022 года (5–11 июня) ещё не наступила."}},
        BadText{"DotWithoutADate",
                "DOT EX2R 94V",
                "94V",
                {"«DOT EX2R» (знаки 1–8): в коде DOT нет даты изготовления — четырёх цифр недели "
                 "и года."}},
        BadText{"ZeroWidth",
                "00/55R16 91V",
                "91V",
                {"«00/55R16» (знаки 1–8): ширина и профиль должны быть больше нуля."}},
        BadText{"BytesThatAreNoUtf8", "\xff\xfe 205/55R16 \xe2\x82", "205/55\u00A0R16", {}}),
    caseName<BadText>);

// The reading stops after so many parts, and says where.
TEST(Marking, StopsAfterTheMostParts) {
    std::string text;
    for (std::size_t k = 0; k < sizecompare::core::kMostParts + 10; ++k) text += "XL ";
    const MarkingReading reading = read(text);
    EXPECT_EQ(reading.rows.size(), sizecompare::core::kMostParts);
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_EQ(reading.problems[0].span.begin, 3 * sizecompare::core::kMostParts);
    EXPECT_NE(reading.problems[0].sentence.find("не бывает больше 64 частей"), std::string::npos);
}

// Spans count characters and UTF-16 code units: an emoji is one character and two units.
TEST(Marking, SpansCountCharactersAndUtf16Units) {
    const MarkingReading reading = read("😀 Шина 205/55R16");
    const MarkingRow* width = find(reading, P::kWidth);
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->span.begin, 7u);
    EXPECT_EQ(width->span.utf16Begin, 8u);
    EXPECT_EQ(width->span.length, 3u);
    EXPECT_EQ(width->span.utf16Length, 3u);
    ASSERT_EQ(reading.unread.size(), 2u);
    EXPECT_EQ(reading.unread[0].span.utf16Length, 2u);
}

// The reading of the whole marking reads back as itself.
TEST(Marking, TheStandardFormReadsBackAsItself) {
    for (const char* text :
         {"205/55R16 94V XL", "185R14C 102/100R", "31х10,50R15LT 109Q", "225/45 ZR17 (94Y)",
          "6.00-16 8PR TT", "195/70 HR 14", "205-55-16", "245/35 ZR19 93(Y)",
          "LT265/75R16 123/120Q m.s 3PMSF DOT EX2R 2319", "7.50R16C", "94Р"}) {
        const MarkingReading first = read(text);
        const MarkingReading again = read(first.standard);
        EXPECT_EQ(again.standard, first.standard) << text;
        EXPECT_TRUE(again.problems.empty()) << text;
        EXPECT_TRUE(again.unread.empty()) << text;
        EXPECT_EQ(again.rows.size(), first.rows.size()) << text;
    }
}

}  // namespace
