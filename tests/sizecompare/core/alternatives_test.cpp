#include "sizecompare/core/alternatives.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/float_to_text.h"
#include "runtime/utf8.h"

namespace {

using sizecompare::core::Alternative;
using sizecompare::core::AlternativeColumn;
using sizecompare::core::alternativesPage;
using sizecompare::core::AlternativesPage;
using sizecompare::core::AlternativesQuery;
using sizecompare::core::Exact;
using sizecompare::core::OffsetRange;

// Every expected figure below was worked out apart from this code, with Python's fractions: each
// series size's D = 2 w a / 100 + 127 r / 5 and the recommended D0 from the decimals as typed,
// listed when 100 |D - D0| <= t D0, ordered by (|D - D0|, rim, width, aspect), each figure rounded
// half away from zero: D and D - D0 shown to 0,1 (the latter as rounded(D) - rounded(D0)),
// 100 (D - D0) / D0 to 0,01, v D / D0 to 0,1, (D - D0) / 2 to 0,01, w - w0 to 0,1.

AlternativesQuery query(std::string_view width, std::string_view aspect, std::string_view rim,
                        Exact tolerance = 3, OffsetRange rims = {-1, 2},
                        OffsetRange widths = {-20, 40}, int speed = 90) {
    AlternativesQuery q;
    q.width = width;
    q.aspect = aspect;
    q.rim = rim;
    q.tolerance = tolerance;
    q.rims = rims;
    q.widths = widths;
    q.speed = speed;
    return q;
}

// Sizes and figures below are written as typed: a hyphen for the minus sign, a plain space where
// the page keeps a size or a figure and its unit on one line, a comma for the separator. shown()
// writes them in the page's characters (the minus sign, the no-break space, the separator), so
// that the page's texts are compared whole. Sentences are written as the page writes them.
std::string shown(std::string_view typed, char32_t separator = U',') {
    std::string text;
    for (const char c : typed) {
        if (c == '-') {
            text += "\u2212";
        } else if (c == ' ') {
            text += "\u00A0";
        } else if (c == ',') {
            runtime::appendUtf8(text, separator);
        } else {
            text += c;
        }
    }
    return text;
}

std::vector<std::string> shown(const std::vector<std::string>& typed, char32_t separator = U',') {
    std::vector<std::string> texts;
    for (const std::string& text : typed) texts.push_back(shown(text, separator));
    return texts;
}

// A row's cells: size, diameter, difference mm and %, real speed, clearance, width change.
std::vector<std::string> cells(const Alternative& row) {
    return {row.size,  row.diameter,  row.difference, row.percent,
            row.speed, row.clearance, row.widthChange};
}

const Alternative* find(const AlternativesPage& page, std::string_view size) {
    for (const Alternative& row : page.rows) {
        if (row.size == shown(size)) return &row;
    }
    return nullptr;
}

// A page's header and the number of its rows; its first rows are those of kFirstRows under its
// list's name. Written as shown() takes them.
struct Listing {
    const char* name;
    const char* list;  // the rows' name in kFirstRows
    AlternativesQuery query;
    char32_t separator;
    std::vector<std::string> header;  // size, D0, band from and to, rims, widths
    std::string countSentence;
    std::size_t count;
};

struct FirstRow {
    const char* list;
    std::vector<std::string> cells;
};

// The start sizes: 185/65 R13, D0 = 2 x 185 x 65 / 100 + 330,2 = 570,7 mm; 3 % of it is 17,121,
// so D from 553,579 to 587,821; rims R12..R15, widths 165..225: 4 x 7 x 13 = 364 sizes, of which
// 50 fit. 215/50 R14: 215 + 355,6 = 570,6; -0,1 / 570,7 = -0,0175 % -> -0,02; 90 x 570,6 / 570,7 =
// 89,984 -> 90,0; -0,05 mm clearance. 165/65 R14 and 195/55 R14 share D = 570,1 (165 x 65 = 195 x
// 55), and lie as far below D0 as 205/65 R12 (571,3) above it: the rim orders them.
//
// 185,25/65 R13, typed with decimals, at 130 km/h: D0 = 2 x 185,25 x 65 / 100 + 330,2 = 571,025,
// shown 571,0; band 553,89425 .. 588,15575; widths 165,25..225,25 take in 175..225, so 4 x 6 x 13
// = 312 sizes. 205/65 R12 (571,3) gives 130 x 571,3 / 571,025 = 130,0626 -> 130,1, and its width
// 205 - 185,25 = 19,75 -> 19,8.
const FirstRow kFirstRows[] = {
    {"start", {"185/65 R13", "570,7", "0,0", "0,00", "90,0", "0,00", "0,0"}},
    {"start", {"215/50 R14", "570,6", "-0,1", "-0,02", "90,0", "-0,05", "30,0"}},
    {"start", {"205/65 R12", "571,3", "0,6", "0,11", "90,1", "0,30", "20,0"}},
    {"start", {"165/65 R14", "570,1", "-0,6", "-0,11", "89,9", "-0,30", "-20,0"}},
    {"start", {"195/55 R14", "570,1", "-0,6", "-0,11", "89,9", "-0,30", "10,0"}},
    {"start", {"165/80 R12", "568,8", "-1,9", "-0,33", "89,7", "-0,95", "-20,0"}},
    {"start", {"175/55 R15", "573,5", "2,8", "0,49", "90,4", "1,40", "-10,0"}},
    {"start", {"175/75 R12", "567,3", "-3,4", "-0,60", "89,5", "-1,70", "-10,0"}},
    {"start", {"215/45 R15", "574,5", "3,8", "0,67", "90,6", "1,90", "30,0"}},
    {"start", {"215/55 R13", "566,7", "-4,0", "-0,70", "89,4", "-2,00", "30,0"}},
    {"start", {"225/60 R12", "574,8", "4,1", "0,72", "90,6", "2,05", "40,0"}},
    {"start", {"175/70 R13", "575,2", "4,5", "0,79", "90,7", "2,25", "-10,0"}},
    {"decimals", {"205/65 R12", "571,3", "0,3", "0,05", "130,1", "0,14", "19,8"}},
    {"decimals", {"185/65 R13", "570,7", "-0,3", "-0,06", "129,9", "-0,16", "-0,3"}},
    {"decimals", {"215/50 R14", "570,6", "-0,4", "-0,07", "129,9", "-0,21", "29,8"}},
    {"decimals", {"195/55 R14", "570,1", "-0,9", "-0,16", "129,8", "-0,46", "9,8"}},
    {"decimals", {"175/55 R15", "573,5", "2,5", "0,43", "130,6", "1,24", "-10,3"}},
    {"decimals", {"215/45 R15", "574,5", "3,5", "0,61", "130,8", "1,74", "29,8"}},
};

TEST(Alternatives, ListsTheSizesThatFit) {
    const std::vector<std::string> decimals = {"185,25/65 R13", "571,0",   "553,9",
                                               "588,2",         "R12–R15", "175–225 мм"};
    const std::string decimalCount =
        "Подходящих размеров стандартного ряда: 41 из 312 в выбранных диапазонах.";
    const AlternativesQuery at130 = query("", "65", "13", Exact(3), {-1, 2}, {-20, 40}, 130);
    const auto typed = [&at130](std::string_view width, std::string_view rim) {
        AlternativesQuery q = at130;
        q.width = width;
        q.rim = rim;
        return q;
    };
    const Listing listings[] = {
        {"the start sizes",
         "start",
         query("185", "65", "13"),
         U',',
         {"185/65 R13", "570,7", "553,6", "587,8", "R12–R15", "165–225 мм"},
         "Подходящих размеров стандартного ряда: 50 из 364 в выбранных диапазонах.",
         50},
        {"typed with decimals", "decimals", typed("185,25", "13,0"), U',', decimals, decimalCount,
         41},
        {"typed with a full stop and an exponent", "decimals", typed("1.8525e2", "13"), U'.',
         decimals, decimalCount, 41},
        {"typed with a separator of two bytes", "decimals", typed("185\u066B25", "13"), U'\u066B',
         decimals, decimalCount, 41},
    };
    for (const Listing& listing : listings) {
        SCOPED_TRACE(listing.name);
        const AlternativesPage page = alternativesPage(listing.query, listing.separator);
        ASSERT_EQ(page.problem, "");
        EXPECT_EQ(
            std::vector<std::string>({page.recommendedSize, page.recommendedDiameter, page.bandFrom,
                                      page.bandTo, page.rimRange, page.widthRange}),
            shown(listing.header, listing.separator));
        EXPECT_EQ(page.countSentence, listing.countSentence);
        ASSERT_EQ(page.rows.size(), listing.count);
        std::size_t i = 0;
        for (const FirstRow& row : kFirstRows) {
            if (std::string_view(row.list) != listing.list) continue;
            EXPECT_EQ(cells(page.rows[i]), shown(row.cells, listing.separator)) << "row " << i;
            ++i;
        }
        EXPECT_GT(i, 0u);
    }
}

// The rest of the start page: the band in a sentence, the farthest row, a row's exact numbers and
// the advice.
TEST(Alternatives, TheStartPage) {
    const AlternativesPage page = alternativesPage(query("185", "65", "13"), U',');
    ASSERT_EQ(page.rows.size(), 50u);
    EXPECT_EQ(
        page.bandSentence,
        "Подходят внешние диаметры от 553,6 до 587,8\u00A0мм: 570,7\u00A0мм ±\u00A03\u00A0%.");
    EXPECT_EQ(page.inRanges, 364);
    // The farthest: 165/60 R14, 198 + 355,6 = 553,6 mm, -17,1 mm = -2,996 % -> -3,00.
    EXPECT_EQ(cells(page.rows.back()),
              shown({"165/60 R14", "553,6", "-17,1", "-3,00", "87,3", "-8,55", "-20,0"}));
    const Alternative& second = page.rows[1];
    EXPECT_EQ(second.width, 215);
    EXPECT_EQ(second.aspect, 50);
    EXPECT_EQ(second.rim, 14);
    EXPECT_EQ(second.outerFiftieths, 28530);  // 215 x 50 + 1270 x 14; 28530 / 50 = 570,6
    EXPECT_EQ(page.adviceSentence,
              "Список составлен по стандартному ряду размеров, а выпускается не каждый из них. "
              "Перед покупкой стоит проверить, что размер есть среди разрешённых производителем "
              "автомобиля, что индекс нагрузки и индекс скорости шины не ниже, чем у "
              "рекомендованной (таблицы — на второй странице), что ширина обода диска подходит "
              "для этой шины и что колесо поместится в колёсной арке (страница «Диски»).");
    EXPECT_FALSE(alternativesPage(query("185,25", "65", "13"), U',').rows[1].recommended)
        << "185/65 R13 is not the car's 185,25/65 R13";
}

// 219/50 R15 has D0 = 219 + 381 = 600 mm exactly; at 2 % the band is 588..612, and the series
// holds a size at each end: 165/70 R15 (231 + 381 = 612) and 345/30 R15 (207 + 381 = 588). A
// recommended width a ten-millionth off moves D0 by as much and puts one end a hair outside.
TEST(Alternatives, ListsSizesExactlyAtTheToleranceAndNotBeyond) {
    struct Case {
        const char* name;
        std::string_view width;
        Exact tolerance;
        std::size_t count;
        bool upper;  // 165/70 R15 listed
        bool lower;  // 345/30 R15 listed
    };
    const Case cases[] = {
        {"both ends exactly at 2 %", "219", Exact(2), 19, true, true},
        {"D0 a hair larger: 588 is beyond", "219,0000001", Exact(2), 18, true, false},
        {"D0 a hair smaller: 612 is beyond", "218,9999999", Exact(2), 18, false, true},
        {"at 1,5 % neither", "219", Exact(3, 2), 16, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AlternativesPage page =
            alternativesPage(query(c.width, "50", "15", c.tolerance, {0, 0}, {-60, 130}), U',');
        ASSERT_EQ(page.problem, "");
        EXPECT_EQ(page.rows.size(), c.count);
        const Alternative* upper = find(page, "165/70 R15");
        const Alternative* lower = find(page, "345/30 R15");
        EXPECT_EQ(upper != nullptr, c.upper);
        EXPECT_EQ(lower != nullptr, c.lower);
        if (upper) {
            EXPECT_EQ(upper->percent, "2,00");
        }
        if (lower) {
            EXPECT_EQ(lower->percent, shown("-2,00"));
        }
    }
    // Both at the end of the list, 12 mm away each: the rims tie, and the narrower goes first.
    const AlternativesPage page =
        alternativesPage(query("219", "50", "15", Exact(2), {0, 0}, {-60, 130}), U',');
    ASSERT_EQ(page.rows.size(), 19u);
    EXPECT_EQ(page.rows[17].size, shown("165/70 R15"));
    EXPECT_EQ(page.rows[18].size, shown("345/30 R15"));
    EXPECT_EQ(
        page.bandSentence,
        "Подходят внешние диаметры от 588,0 до 612,0\u00A0мм: 600,0\u00A0мм ±\u00A02\u00A0%.");
}

// The ranges take in the series' values from the recommended size plus "from" to plus "to", both
// ends included, and never a size outside the series.
TEST(Alternatives, RangesTakeInTheSeriesValuesUpToTheirEdges) {
    struct Case {
        const char* name;
        std::string_view width, rim;
        OffsetRange rims, widths;
        std::string rimRange, widthRange;
        int inRanges;  // rims x widths x 13 aspect ratios
    };
    const std::string none(sizecompare::core::kNoSeriesSizes);
    const Case cases[] = {
        {"the start ranges", "185", "13", {-1, 2}, {-20, 40}, "R12–R15", "165–225\u00A0мм", 364},
        {"both ends on the recommended size",
         "185",
         "13",
         {0, 0},
         {-20, -20},
         "R13",
         "165\u00A0мм",
         13},
        {"decimals: 12,5..15,5 and 165,5..225,5",
         "185,5",
         "13,5",
         {-1, 2},
         {-20, 40},
         "R13–R15",
         "175–225\u00A0мм",
         234},
        {"165 a hair below the range",
         "185,0000001",
         "13",
         {-1, 2},
         {-20, 40},
         "R12–R15",
         "175–225\u00A0мм",
         312},
        {"225 a hair beyond the range",
         "184,9999999",
         "13",
         {-1, 2},
         {-20, 40},
         "R12–R15",
         "165–215\u00A0мм",
         312},
        {"wider than the series",
         "185",
         "13",
         {-12, 12},
         {-230, 230},
         "R12–R24",
         "125–355\u00A0мм",
         4056},
        {"far beyond the series",
         "185",
         "13",
         {-1000, 1000},
         {-100000, 100000},
         "R12–R24",
         "125–355\u00A0мм",
         4056},
        {"rims only above the series",
         "185",
         "13",
         {12, 12},
         {-20, 40},
         none,
         "165–225\u00A0мм",
         0},
        {"widths between two steps", "185", "13", {-1, 2}, {-19, -11}, "R12–R15", none, 0},
        {"a rim of zero", "100", "0", {12, 12}, {25, 25}, "R12", "125\u00A0мм", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AlternativesPage page =
            alternativesPage(query(c.width, "65", c.rim, Exact(10), c.rims, c.widths), U',');
        ASSERT_EQ(page.problem, "");
        EXPECT_EQ(page.rimRange, c.rimRange);
        EXPECT_EQ(page.widthRange, c.widthRange);
        EXPECT_EQ(page.inRanges, c.inRanges);
        EXPECT_LE(static_cast<int>(page.rows.size()), c.inRanges);
    }
    // 165/x R13 alone: 165/75 (247,5 + 330,2 = 577,7, 7,0 above) and 165/70 (231 + 330,2 = 561,2,
    // 9,5 below) fit within 3 %; 165/80 (594,2) and 165/65 (544,7) do not.
    const AlternativesPage edge =
        alternativesPage(query("185", "65", "13", Exact(3), {0, 0}, {-20, -20}), U',');
    ASSERT_EQ(edge.rows.size(), 2u);
    EXPECT_EQ(edge.rows[0].size, shown("165/75 R13"));
    EXPECT_EQ(edge.rows[1].size, shown("165/70 R13"));
}

TEST(Alternatives, MarksTheCarsOwnSize) {
    struct Case {
        const char* name;
        std::string_view width, aspect, rim;
        OffsetRange rims;
        const char* own;  // the marked row, or nullptr for none
    };
    const Case cases[] = {
        {"the start size", "185", "65", "13", {-1, 2}, "185/65 R13"},
        {"the same size typed otherwise", "185,00", "6,5e1", "13,0", {-1, 2}, "185/65 R13"},
        {"a width off the series' steps", "187", "65", "13", {-1, 2}, nullptr},
        {"a rim between the series' inches", "185", "65", "13,5", {-1, 2}, nullptr},
        {"the own rim left out of the range", "185", "65", "13", {1, 2}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AlternativesPage page =
            alternativesPage(query(c.width, c.aspect, c.rim, Exact(3), c.rims), U',');
        ASSERT_EQ(page.problem, "");
        std::vector<std::string> marked;
        for (const Alternative& row : page.rows) {
            if (row.recommended) marked.push_back(row.size);
        }
        EXPECT_EQ(marked,
                  c.own ? std::vector<std::string>{shown(c.own)} : std::vector<std::string>{});
    }
}

// 205/70 R18 (744,2 mm) and 345/60 R13 have the same diameter (14350 + 22860 = 20700 + 16510
// fiftieths): the smaller rim goes first, the car's own size second. In the start list 205/65 R12
// lies as far above D0 as 165/65 R14 and 195/55 R14 below, and 175/65 R13 (557,7) as far below as
// 195/65 R13 (583,7) above: the rim, then the width orders them.
TEST(Alternatives, OrdersByDistanceThenRimWidthAndAspect) {
    const AlternativesPage widest =
        alternativesPage(query("205", "70", "18", Exact(10), {-12, 12}, {-230, 230}), U',');
    ASSERT_EQ(widest.rows.size(), 1438u);
    EXPECT_EQ(widest.rows[0].size, shown("345/60 R13"));
    EXPECT_FALSE(widest.rows[0].recommended);
    EXPECT_EQ(widest.rows[1].size, shown("205/70 R18"));
    EXPECT_TRUE(widest.rows[1].recommended);
    EXPECT_EQ(widest.rows[2].size, shown("265/35 R22"));  // 744,3 mm

    const AlternativesPage start = alternativesPage(query("185", "65", "13"), U',');
    ASSERT_EQ(start.rows.size(), 50u);
    for (std::size_t i = 0; i < start.rows.size(); ++i) {
        EXPECT_EQ(start.rows[i].closeness, static_cast<int>(i));
    }
    EXPECT_EQ(start.rows[37].size, shown("175/65 R13"));
    EXPECT_EQ(start.rows[38].size, shown("195/65 R13"));
}

// Each column sorts by its exact value either way; rows that tie keep the page's order. In the
// start list 165/65 R14 and 195/55 R14 tie at 570,1 mm, 165/75 R13 and 225/55 R13 at 577,7.
TEST(Alternatives, SortsByAnyColumnWithTiesInThePagesOrder) {
    const AlternativesPage page = alternativesPage(query("185", "65", "13"), U',');
    ASSERT_EQ(page.rows.size(), 50u);
    const auto sortedSizes = [&page](AlternativeColumn column, bool descending) {
        std::vector<Alternative> rows = page.rows;
        sizecompare::core::sortAlternatives(rows, column, descending);
        std::vector<std::string> sizes;
        for (const Alternative& row : rows) sizes.push_back(row.size);
        return sizes;
    };
    const auto position = [](const std::vector<std::string>& sizes, std::string_view size) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (sizes[i] == shown(size)) return i;
        }
        return sizes.size();
    };
    for (const AlternativeColumn column :
         {AlternativeColumn::kDiameter, AlternativeColumn::kDifference, AlternativeColumn::kPercent,
          AlternativeColumn::kSpeed, AlternativeColumn::kClearance}) {
        for (const bool descending : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(column)) + (descending ? " down" : " up"));
            const std::vector<std::string> sizes = sortedSizes(column, descending);
            const std::vector<std::string> ends = {sizes[0], sizes[1], sizes[48], sizes[49]};
            const std::vector<std::string> up = {"165/60 R14", "225/50 R13", "205/50 R15",
                                                 "165/70 R14"};
            const std::vector<std::string> down(up.rbegin(), up.rend());
            EXPECT_EQ(ends, shown(descending ? down : up));
            EXPECT_EQ(position(sizes, "165/65 R14") + 1, position(sizes, "195/55 R14"));
            EXPECT_EQ(position(sizes, "165/75 R13") + 1, position(sizes, "225/55 R13"));
        }
    }
    const std::vector<std::string> bySize = sortedSizes(AlternativeColumn::kSize, false);
    EXPECT_EQ(std::vector<std::string>(bySize.begin(), bySize.begin() + 4),
              shown({"165/55 R15", "165/60 R14", "165/60 R15", "165/65 R14"}));
    EXPECT_EQ(sortedSizes(AlternativeColumn::kSize, true).front(), shown("225/60 R12"));
    // By the width's change: the 165s first, among them the page's order (165/65 R14 is the
    // closest of them, 165/60 R14 the farthest); descending, the 225s first in the page's order.
    const std::vector<std::string> byWidth = sortedSizes(AlternativeColumn::kWidthChange, false);
    EXPECT_EQ(byWidth.front(), shown("165/65 R14"));
    EXPECT_EQ(position(byWidth, "165/60 R14") + 1, position(byWidth, "175/55 R15"));
    EXPECT_EQ(sortedSizes(AlternativeColumn::kWidthChange, true).front(), shown("225/60 R12"));
}

// Every figure of a row that can fall exactly on a half at its last shown place, above and below
// zero: a half goes away from zero.
TEST(Alternatives, RoundsExactHalvesAwayFromZero) {
    using Figure = std::function<std::string(const Alternative&)>;
    const Figure percent = [](const Alternative& row) { return row.percent; };
    const Figure speed = [](const Alternative& row) { return row.speed; };
    const Figure clearance = [](const Alternative& row) { return row.clearance; };
    const Figure width = [](const Alternative& row) { return row.widthChange; };
    const Figure difference = [](const Alternative& row) { return row.difference; };
    struct Case {
        const char* name;
        AlternativesQuery query;
        std::string_view size;
        Figure figure;
        std::string expected;
    };
    // 185/70 R15: D0 = 259 + 381 = 640 mm. 240,51/50 R13: D0 = 570,71, so every clearance
    // (D - 570,71) / 2 ends in a half hundredth. 185,25/65 R13: the width changes end in 0,25 and
    // 0,75. 240,55/50 R13: D0 = 570,75, shown 570,8.
    const AlternativesQuery d640 = query("185", "70", "15", Exact(3), {-3, 4}, {-40, 180});
    const AlternativesQuery d57071 = query("240,51", "50", "13", Exact(3), {-1, 2}, {-100, 0});
    const AlternativesQuery w18525 = query("185,25", "65", "13");
    const Case cases[] = {
        // 295/40 R16: 236 + 406,4 = 642,4; 2,4 / 640 = 0,375 %.
        {"0,375 %", d640, "295/40 R16", percent, "0,38"},
        // 155/50 R19: 155 + 482,6 = 637,6; -0,375 %.
        {"-0,375 %", d640, "155/50 R19", percent, "-0,38"},
        // 155/60 R18: 186 + 457,2 = 643,2; 90 x 643,2 / 640 = 90,45.
        {"90,45 km/h", d640, "155/60 R18", speed, "90,5"},
        // 205/50 R17: 205 + 431,8 = 636,8; 90 x 636,8 / 640 = 89,55.
        {"89,55 km/h", d640, "205/50 R17", speed, "89,6"},
        {"a clearance of 0,295 mm", d57071, "205/65 R12", clearance, "0,30"},    // 571,3
        {"a clearance of -0,055 mm", d57071, "215/50 R14", clearance, "-0,06"},  // 570,6
        {"a clearance of -0,005 mm", d57071, "185/65 R13", clearance, "-0,01"},  // 570,7
        {"a width 9,75 mm wider", w18525, "195/55 R14", width, "9,8"},
        {"a width 0,25 mm narrower", w18525, "185/65 R13", width, "-0,3"},
        // 205/65 R12: 571,3 - 570,8, though the exact diameters differ by 0,55.
        {"the difference of the shown diameters",
         query("240,55", "50", "13", Exact(3), {-1, 2}, {-100, 0}), "205/65 R12", difference,
         "0,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AlternativesPage page = alternativesPage(c.query, U',');
        ASSERT_EQ(page.problem, "");
        const Alternative* row = find(page, c.size);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(c.figure(*row), shown(c.expected));
    }
    // 240,55/50 R13: 570,75 -> 570,8. 229/50 R15: D0 = 610, and at 0,5 % the band is 606,95 to
    // 613,05.
    EXPECT_EQ(alternativesPage(query("240,55", "50", "13"), U',').recommendedDiameter, "570,8");
    const AlternativesPage band =
        alternativesPage(query("229", "50", "15", Exact(1, 2), {-3, 3}, {-100, 100}), U',');
    EXPECT_EQ(band.bandFrom, "607,0");
    EXPECT_EQ(band.bandTo, "613,1");
    EXPECT_EQ(
        band.bandSentence,
        "Подходят внешние диаметры от 607,0 до 613,1\u00A0мм: 610,0\u00A0мм ±\u00A00,5\u00A0%.");
}

// An empty list says why, and which of the tolerance and the ranges would give sizes: each that
// would on its own, else two that would together, else that none would.
TEST(Alternatives, AnEmptyListSaysWhatToWiden) {
    const std::string noneFit = "Ни один из размеров стандартного ряда в выбранных диапазонах (их ";
    const std::string noneInRanges =
        "В выбранных диапазонах нет ни одного размера стандартного ряда: в нём диски от R12 до "
        "R24 и ширина от 125 до 355\u00A0мм.";
    const std::string widen = " Чтобы размеры нашлись, ";
    struct Case {
        const char* name;
        AlternativesQuery query;
        std::string sentence;
    };
    const Case cases[] = {
        // 185/x R14 at 0,5 % (567,8465..573,5535 mm): no aspect ratio fits; 185/60 R14
        // (577,6) does at 10 %, 185/65 R13 itself with the rims widened, 215/50 R14 (570,6)
        // with the widths.
        {"each would do", query("185", "65", "13", Exact(1, 2), {1, 1}, {0, 0}),
         noneFit + "13) не укладывается в допуск 0,5\u00A0% по внешнему диаметру." + widen +
             "увеличьте допуск или расширьте диапазон дисков или ширины."},
        {"only the rims", query("185", "65", "13", Exact(1, 2), {10, 11}, {0, 0}),
         noneFit + "26) не укладывается в допуск 0,5\u00A0% по внешнему диаметру." + widen +
             "расширьте диапазон дисков."},
        {"the tolerance or the rims", query("185", "65", "13", Exact(1, 2), {8, 11}, {0, 10}),
         noneFit + "104) не укладывается в допуск 0,5\u00A0% по внешнему диаметру." + widen +
             "увеличьте допуск или расширьте диапазон дисков."},
        {"both ranges together", query("185", "65", "13", Exact(3), {-12, -6}, {-230, -200}),
         noneInRanges + widen + "расширьте диапазоны дисков и ширины."},
        {"nothing: a tyre far smaller than the series",
         query("100", "30", "0", Exact(10), {0, 0}, {0, 0}),
         noneInRanges +
             " Даже с допуском 10\u00A0% по всему ряду не подходит ни один размер: рекомендованный "
             "размер слишком далёк от стандартного ряда."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AlternativesPage page = alternativesPage(c.query, U',');
        ASSERT_EQ(page.problem, "");
        EXPECT_TRUE(page.rows.empty());
        EXPECT_EQ(page.countSentence, c.sentence);
        EXPECT_NE(page.adviceSentence, "");
    }
}

// Inputs that give no list: one sentence instead, naming what is at fault, and nothing else.
TEST(Alternatives, InputsThatGiveNoListAreToldInOneSentence) {
    const std::string tolerance =
        "Допуск по внешнему диаметру должен быть от 0,5 до 10\u00A0% с шагом 0,5\u00A0%.";
    const std::string tooLong =
        "Числа рекомендованного размера слишком длинные, чтобы их показать: в каждом из них и во "
        "внешнем диаметре должно быть не больше 15 цифр.";
    struct Case {
        const char* name;
        AlternativesQuery query;
        std::string problem;
    };
    const Case cases[] = {
        {"a word for the width", query("abc", "65", "13"),
         "Не удаётся прочитать рекомендованный размер: ширина, профиль и диаметр диска должны "
         "быть числами."},
        {"a number of 41 digits", query("185", "65", "1e40"),
         "В рекомендованном размере слишком длинное число: страница считает с числами до 40 цифр, "
         "если записать их полностью."},
        {"no tyre", query("185", "0", "13"),
         "Рекомендованный размер не описывает шину: ширина и профиль должны быть больше нуля, а "
         "диаметр диска — не меньше нуля."},
        {"the size before the tolerance", query("", "65", "13", Exact(0)),
         "Не удаётся прочитать рекомендованный размер: ширина, профиль и диаметр диска должны "
         "быть числами."},
        {"a tolerance of zero", query("185", "65", "13", Exact(0)), tolerance},
        {"a tolerance below its box", query("185", "65", "13", Exact(1, 4)), tolerance},
        {"a tolerance above its box", query("185", "65", "13", Exact(21, 2)), tolerance},
        {"a tolerance off its steps", query("185", "65", "13", Exact(9, 4)), tolerance},
        {"a tolerance that is no decimal", query("185", "65", "13", Exact(1, 3)), tolerance},
        {"a negative tolerance", query("185", "65", "13", Exact(-3)), tolerance},
        {"rims from above to", query("185", "65", "13", Exact(3), {2, 1}),
         "В диапазоне дисков «от» больше, чем «до»."},
        {"widths from above to", query("185", "65", "13", Exact(3), {-1, 2}, {10, 0}),
         "В диапазоне ширины «от» больше, чем «до»."},
        {"a speed of 0", query("185", "65", "13", Exact(3), {-1, 2}, {-20, 40}, 0),
         "Скорость на спидометре должна быть от 1 до 300\u00A0км/ч."},
        {"a speed of 301", query("185", "65", "13", Exact(3), {-1, 2}, {-20, 40}, 301),
         "Скорость на спидометре должна быть от 1 до 300\u00A0км/ч."},
        {"a diameter of 16 digits", query("1e15", "50", "0"), tooLong},
        {"a width of 16 digits", query("0,000000000000001", "50", "13"), tooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AlternativesPage page = alternativesPage(c.query, U',');
        EXPECT_EQ(page.problem, c.problem);
        EXPECT_EQ(page.recommendedSize, "");
        EXPECT_EQ(page.bandSentence, "");
        EXPECT_EQ(page.rimRange, "");
        EXPECT_TRUE(page.rows.empty());
        EXPECT_EQ(page.countSentence, "");
        EXPECT_EQ(page.adviceSentence, "");
    }
    // The edges of the boxes give a list.
    for (const AlternativesQuery& q :
         {query("185", "65", "13", Exact(1, 2)), query("185", "65", "13", Exact(10)),
          query("185", "65", "13", Exact(3), {2, 2}, {40, 40}, 1),
          query("185", "65", "13", Exact(3), {-1, 2}, {-20, 40}, 300),
          query("99999999999,9", "50", "0")}) {
        EXPECT_EQ(alternativesPage(q, U',').problem, "");
    }
}

}  // namespace
