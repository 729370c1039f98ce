#include "sizecompare/core/load_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sizecompare/core/marking.h"
#include "sizecompare/core/speed_symbol.h"

namespace {

using sizecompare::core::loadIndexKilograms;
using sizecompare::core::speedSymbolKmh;

std::vector<std::string> referenceLines() {
    std::ifstream file(REFERENCE_TEXT, std::ios::binary);
    EXPECT_TRUE(file) << REFERENCE_TEXT;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The second page's load table is the same table: every cell "index......kilograms" of it.
TEST(LoadIndex, TheSecondPagesTableAgrees) {
    const std::vector<std::string> lines = referenceLines();
    int cells = 0;
    for (const std::string& line : lines) {
        if (line.empty() || line[0] < '0' || line[0] > '9') continue;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) {
            const std::size_t dots = cell.find('.');
            const std::size_t load = cell.find_first_not_of('.', dots);
            ASSERT_NE(dots, std::string::npos) << cell;
            EXPECT_EQ(loadIndexKilograms(std::stoi(cell.substr(0, dots))), cell.substr(load))
                << cell;
            ++cells;
        }
    }
    EXPECT_EQ(cells, 70);  // 60 to 129
}

// Its speed table reads the same through the marking reader, the Cyrillic Р and Т included,
// and its "ZR свыше 240" is the reading of a ZR size without a speed symbol.
TEST(SpeedSymbol, TheSecondPagesTableAgrees) {
    const std::vector<std::string> lines = referenceLines();
    const auto heading = std::find(lines.begin(), lines.end(), "Таблица индексов скорости");
    ASSERT_NE(heading, lines.end());
    const std::chrono::year_month_day today{std::chrono::year{2025}, std::chrono::March,
                                            std::chrono::day{1}};
    int rows = 0;
    for (auto line = heading + 1; line != lines.end(); ++line, ++rows) {
        const std::size_t tab = line->find('\t');
        ASSERT_NE(tab, std::string::npos) << *line;
        const std::string symbol = line->substr(0, tab);
        const std::string speed = line->substr(tab + 1);
        const sizecompare::core::MarkingReading reading = sizecompare::core::readMarking(
            symbol == "ZR" ? "225/45 ZR17" : "94" + symbol, today, U',');
        const auto row = std::find_if(reading.rows.begin(), reading.rows.end(), [&](const auto& r) {
            return r.part == (symbol == "ZR" ? sizecompare::core::MarkingPart::kConstruction
                                             : sizecompare::core::MarkingPart::kSpeedSymbol);
        });
        ASSERT_NE(row, reading.rows.end()) << *line;
        EXPECT_EQ(row->value, (symbol == "ZR" ? "" : "до ") + speed + "\u00A0км/ч") << *line;
    }
    EXPECT_EQ(rows, 12);
}

// Values of the published tables outside the second page's rows, at the table's ends and where
// its figures are cut (46,25 written 46.2, 121,5 written 121).
TEST(LoadIndex, PublishedValuesAndTheTablesEnds) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "45"},     {1, "46.2"},    {3, "48.7"},    {19, "77.5"},  {35, "121"},   {53, "206"},
        {59, "243"},   {130, "1900"},  {141, "2575"},  {142, "2650"}, {157, "4125"}, {165, "5150"},
        {168, "5600"}, {200, "14000"}, {257, "73000"}, {-1, ""},      {258, ""},
    };
    for (const auto& [index, kilograms] : cases) {
        EXPECT_EQ(loadIndexKilograms(index), kilograms) << index;
    }
}

TEST(SpeedSymbol, PublishedSpeedsAndLettersThatAreNone) {
    const std::pair<std::string_view, int> speeds[] = {
        {"A1", 5},  {"A8", 40}, {"B", 50},  {"C", 60},  {"D", 65},  {"E", 70},
        {"F", 80},  {"G", 90},  {"J", 100}, {"K", 110}, {"L", 120}, {"M", 130},
        {"N", 140}, {"P", 150}, {"Q", 160}, {"R", 170}, {"S", 180}, {"T", 190},
        {"U", 200}, {"H", 210}, {"V", 240}, {"W", 270}, {"Y", 300},
    };
    for (const auto& [symbol, kmh] : speeds) EXPECT_EQ(speedSymbolKmh(symbol), kmh) << symbol;
    for (const std::string_view none : {"A", "A0", "A9", "I", "O", "X", "Z", "ZR", "", "v"}) {
        EXPECT_EQ(speedSymbolKmh(none), std::nullopt) << none;
    }
}

}  // namespace
