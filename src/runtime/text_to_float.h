#pragma once
// Text to number, as the size pickers' texts are read.
//
// Accepted (separator '.'):         value
//   "185"  " 185 "  "+185"          185
//   "12.5" "1.25e1" "125E-1"        12.5
//   "."  "-."  "0"                  0 ("-." and "-0" give a negative zero)
//   "1e"  "5E+"                     1, 5 (an exponent with no digits counts as 0)
//   "1e500"                         1e500 (the range is the extended one, up to about 1.19e4932)
//   "1e-5000"                       0 (too small: zero or subnormal, no error)
// Rejected with EConvertError "'<text>' is not a valid floating point value":
//   ""  "-"  "+"  "e5"  "1 5"  "- 5"  "\t5"  "1,5" (with '.')  "1.5.0"  "1e5000"  "1e4999"
//
// Steps:
//   1. Skip spaces (U+0020 only).
//   2. Optional sign.
//   3. Digits, optionally the separator and more digits; at least one digit or the separator.
//      All digits form one integer in extended: for each, value = value * 10 + digit, each
//      operation rounded (exact while the value fits in 64 bits).
//   4. Optional 'E'/'e', optional sign, digits: digits are taken while the exponent read so far
//      is below 500; the digit that brings it to 500 or more is the last one taken.
//   5. Trailing spaces, then the end of the text.
//   6. The integer is multiplied by 10^p, or divided by 10^-p when p < 0, p = exponent - number
//      of digits after the separator, rounded once (see PowerOfTen for the powers).
//   7. A "-" sign negates. A step beyond the extended range rejects the text.

#include <string_view>

#include "runtime/extended.h"

namespace runtime {

Extended textToFloat(std::string_view text, char32_t separator);

// The same conversion taken strictly step by step, without the one-pass reading of common texts
// that textToFloat tries first; kept callable so that tests can hold the two side by side.
Extended textToFloatStepwise(std::string_view text, char32_t separator);

}  // namespace runtime
