#pragma once
// Text to 32-bit integer, as the marking boxes are read.
//
// Accepted:  "175"  "  175"  "+70"  "-175"  "013"  "$AF"  "x46"  "X46"  "0xD"  "0XD"
//            "-2147483648"  "$FFFFFFFF" (-1)  "$000000001" (1)
// Rejected with EConvertError "'<text>' is not a valid integer value":
//   ""  "-"  "$"  "0x"  "175 "  "17.5"  "1 75"  "\t5"  "- 5"  "+-5"  "2147483648"  "$100000000"
//
// Steps: leading spaces (U+0020 only); an optional sign; decimal digits, or a hexadecimal prefix
// ("$", "x", "X", "0x", "0X") and hex digits; the end of the text. Decimal values must lie in the
// 32-bit range; hexadecimal values have at most 8 significant digits and are read as a two's
// complement pattern; "-" negates the 32-bit value.

#include <cstdint>
#include <string_view>

namespace runtime {

std::int32_t textToInt(std::string_view text);

}  // namespace runtime
