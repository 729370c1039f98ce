#include "sizecompare/core/speed_symbol.h"

#include <array>
#include <utility>

namespace sizecompare::core {

namespace {

// In the order of their speeds; H stands between U and V.
constexpr std::array<std::pair<std::string_view, int>, 29> kSymbols = {{
    {"A1", 5},  {"A2", 10}, {"A3", 15}, {"A4", 20}, {"A5", 25}, {"A6", 30}, {"A7", 35}, {"A8", 40},
    {"B", 50},  {"C", 60},  {"D", 65},  {"E", 70},  {"F", 80},  {"G", 90},  {"J", 100}, {"K", 110},
    {"L", 120}, {"M", 130}, {"N", 140}, {"P", 150}, {"Q", 160}, {"R", 170}, {"S", 180}, {"T", 190},
    {"U", 200}, {"H", 210}, {"V", 240}, {"W", 270}, {"Y", 300},
}};

}  // namespace

std::optional<int> speedSymbolKmh(std::string_view symbol) {
    for (const auto& [name, kmh] : kSymbols) {
        if (name == symbol) return kmh;
    }
    return std::nullopt;
}

bool speedLetter(char letter) { return speedSymbolKmh(std::string_view(&letter, 1)).has_value(); }

}  // namespace sizecompare::core
