#pragma once
// The load index of a tyre's service description and the load it stands for: the most one tyre
// carries, in kilograms, at the pressure and the speed its standard rates it at. The published
// table (ISO 4223-1, ETRTO) from 0 to 257, written once here; the second page's table
// (sizecompare/window/texts/reference.txt) shows 60 to 129 of it. No Qt.
//   0 -> "45"   1 -> "46.2"   94 -> "670"   141 -> "2575"   257 -> "73000"   258 -> ""

#include <string_view>

namespace sizecompare::core {

inline constexpr int kLowestLoadIndex = 0;
inline constexpr int kHighestLoadIndex = 257;

// The load for `index` in kilograms as the table writes it, with a point before a tenth; empty
// outside the table.
std::string_view loadIndexKilograms(int index);

}  // namespace sizecompare::core
