#pragma once
// Text to number, as the size pickers' texts are read.
//
// Accepted (separator '.'):         value
//   "185"  " 185 "  "+185"          185
//   "12.5" "1.25e1" "125E-1"        12.5
//   "."  "-."  "0"                  0 ("-." and "-0" give a negative zero)
//   "1e"  "5E+"                     1, 5 (an exponent with no digits counts as 0)
//   "1e500"                         1e500 (the range is the extended one, up to about 1.19e4932)
//   "1e-4999"                       0 (too small: zero or subnormal, no error)
// Rejected with EConvertError "'<text>' is not a valid floating point value":
//   ""  "-"  "+"  "e5"  "1 5"  "- 5"  "\t5"  "1,5" (with '.')  "1.5.0"  "1e5000"  "1e4999"
//
// Steps:
//   1. The text's parts as decimal_scan.h reads them; a text that is no number there, for
//      whatever reason, is rejected.
//   2. All digits, whole then fraction, form one integer in extended: for each, value = value *
//      10 + digit, each operation rounded (exact while the value fits in 64 bits).
//   3. The integer is multiplied by 10^p, or divided by 10^-p when p < 0, p = exponent - number
//      of digits after the separator, rounded once (see PowerOfTen for the powers).
//   4. A "-" sign negates. A step beyond the extended range rejects the text.

#include <string_view>

#include "runtime/decimal_scan.h"
#include "runtime/extended.h"

namespace runtime {

Extended textToFloat(std::string_view text, char32_t separator);

// The same conversion taken strictly step by step, without the one rounding of common texts
// that textToFloat tries first; kept callable so that tests can hold the two side by side.
Extended textToFloatStepwise(std::string_view text, char32_t separator);

// Whether textToFloat accepts the text of a number scanned as kNumber: false when a step goes
// beyond the extended range. The counts of digits decide, except where the value, or the integer
// of its digits (step 2), lies within a factor of ten of the range's top: there the steps decide.
//   "9e4931"  "0.001e4934"  "1e-4999"  -> true      "2e4932"  "1e4933"  "1" + 4933 zeros -> false
bool withinExtendedRange(const DecimalScan& number);

}  // namespace runtime
