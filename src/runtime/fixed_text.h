#pragma once
// The 5.1 text of a finite double: one decimal, right-aligned in 5 characters, cut to 5. (An
// infinity or a NaN is a caller's fault, std::invalid_argument.)
//
//   22.6 -> " 22.6"   6.9 -> "  6.9"   -17.5 -> "-17.5"   -0.04 -> " -0.0"   0 -> "  0.0"
//   95.25 -> " 95.3"  1009.6 -> "1009."  14033.0 -> "14033"  -123.4 -> "-123."
//
// Steps:
//   1. "-" for a negative value, even when its digits round to zero; exact zero has none.
//   2. |x| to 18 significant digits (DecimalDigits), then rounded to one decimal, halves up.
//   3. Integer part without leading zeros ("0" below 1), ".", one digit; the sign right before.
//   4. Padded on the left with spaces to 5 characters, then cut to the first 5.

#include <string>

namespace runtime {

std::string fixedText51(double value);

}  // namespace runtime
