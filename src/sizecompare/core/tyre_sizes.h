#pragma once
// The entries of the size lists, as the six combo boxes offer them: the form fills its boxes from
// these, and the census and the sweep test go through every size made of them. Widths in
// millimetres, aspect ratios in percent of the width, rim diameters in inches. No Qt.

#include <array>
#include <string_view>

namespace sizecompare::core {

inline constexpr std::array<std::string_view, 26> kWidths = {
    "115", "125", "135", "145", "155", "165", "175", "185", "195", "205", "215", "225", "235",
    "245", "255", "265", "275", "285", "295", "305", "315", "325", "335", "345", "355", "365"};

inline constexpr std::array<std::string_view, 15> kAspectRatios = {
    "25", "30", "35", "40", "45", "50", "55", "60", "65", "70", "75", "80", "85", "90", "95"};

inline constexpr std::array<std::string_view, 19> kRims = {"10", "11", "12", "13", "14", "15", "16",
                                                           "17", "18", "19", "20", "21", "22", "23",
                                                           "24", "25", "26", "27", "28"};

// The recommended size's width list (the upper row) ends with one more entry, a single space: not
// a number, so picking it brings up the error box. The new size's list has no such entry.
inline constexpr std::string_view kRecommendedWidthExtra = " ";

// The number an entry above stands for ("185" -> 185).
constexpr int entryValue(std::string_view entry) {
    int value = 0;
    for (const char digit : entry) value = value * 10 + (digit - '0');
    return value;
}

}  // namespace sizecompare::core
