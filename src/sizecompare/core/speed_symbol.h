#pragma once
// The speed symbol of a tyre's service description and the speed it stands for: the most the tyre
// is rated for, in km/h, carrying the load of its load index. The published table (ECE
// Regulations 30 and 54, ETRTO), written once here; the second page's table
// (sizecompare/window/texts/reference.txt) shows N to Y of it. No Qt.
//   "A1" -> 5   "A8" -> 40   "B" -> 50   "P" -> 150   "H" -> 210   "Y" -> 300   "Z", "I", "A" ->
//   none

#include <optional>
#include <string_view>

namespace sizecompare::core {

// The speed for `symbol` (upper case Latin letters and digits), or nullopt when it is none.
std::optional<int> speedSymbolKmh(std::string_view symbol);

// Whether `letter` alone is a speed symbol: B to Y without I, O, X (A is one only with a digit).
bool speedLetter(char letter);

}  // namespace sizecompare::core
