#pragma once
// The number text of a finite double: at most 15 significant digits, shortest form. (No store of
// ours gives an infinity or a NaN; either is a caller's fault, std::invalid_argument.)
//
//   570.7 -> "570.7"    120.25 -> "120.25"   668 -> "668"     -20 -> "-20"
//   0.0001 -> "0.0001"  0.00001 -> "1E-5"    1e20 -> "1E20"   1.3e20 -> "1.3E20"
//   97.29999999999995 -> "97.3"   0 and -0 -> "0"   with ',': 570.7 -> "570,7"
//
// Steps:
//   1. Zero of either sign gives "0".
//   2. |x| = 0.d1..d18 x 10^N: scaled by a power of ten in extended and rounded to an 18-digit
//      integer, ties to even (DecimalDigits).
//   3. If d16 >= 5 the leading 15 digits go up by one in the last place (a carry out of d1 leaves
//      "1" and N + 1); d16..d18 are dropped, then trailing zeros.
//   4. -3 <= N <= 15: positional; otherwise d1[.rest]E[-]|N-1|.
//   5. "-" in front of a negative value; never "+", spaces or grouping.

#include <cstddef>
#include <string>

namespace runtime {

std::string floatToText(double value, char32_t separator);

// The number text written to `out`, which has room for kMaxFloatText bytes; returns its length.
// The same text as floatToText, without a string.
constexpr std::size_t kMaxFloatText = 32;
std::size_t writeFloatText(double value, char32_t separator, char* out);

}  // namespace runtime
