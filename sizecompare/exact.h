#pragma once
// Exact arithmetic for the pages of our own, which compute as a careful person would by hand:
// from the decimal values as typed, exactly, each figure rounded half away from zero at its shown
// place. The numbers are rationals of unbounded integers (Boost.Multiprecision), so "940,5" is
// 1881/2 and 25,4 mm is 127/5 mm, not the binary values nearest to them. No Qt.

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace sizecompare {

using Exact = boost::multiprecision::cpp_rational;

// A number is worked out exactly when, written out in full without an exponent, it has at most
// this many digits (leading and trailing zeros aside): far more than any tyre or wheel needs, and
// few enough that every figure is worked out at once. "1e13" has 14, "0,0001" 4, "1e-50" 50.
inline constexpr int kMostDigits = 40;

// What reading a text gives: its exact value, or why there is none.
enum class Reading {
    kExact,       // the value
    kNotANumber,  // a text rt::textToFloat rejects
    kTooLong,     // a number of more than kMostDigits digits
};

// The exact value of a number text as the size pickers read it, for every text that rt::textToFloat
// accepts (the same reading, rt::scanDecimal, and the same rejections):
//   "185" -> 185   "940,5" -> 1881/2   "1,25e1" -> 25/2   "-,5" -> -1/2
// `value` is set only for Reading::kExact.
Reading readExact(std::string_view text, char32_t separator, Exact& value);

// readExact's value, or nullopt when there is none.
std::optional<Exact> exactDecimal(std::string_view text, char32_t separator);

// The inch, 25,4 mm exactly.
Exact inchMillimetres();

// No figure is shown with more than this many digits: a longer one would not fit its place on the
// page. A figure that would is thrown as TooLarge.
inline constexpr int kMaxShownDigits = 15;
struct TooLarge {};

// x rounded half away from zero to `decimals` places (0..4): the value a reader sees, so that a
// difference of two shown figures can be the difference of these. TooLarge when the rounded value
// has more than kMaxShownDigits digits.
//   rounded(1043.75, 1) = 1043.8   rounded(-1043.75, 1) = -1043.8   rounded(4.375, 2) = 4.38
Exact rounded(const Exact& x, int decimals);

// pi * x and x / pi rounded as rounded() does, with pi taken to as many digits as it takes for
// both ends of an interval around pi to give the same rounded figure, so that no shown digit
// depends on where pi was cut.
Exact roundedPiTimes(const Exact& x, int decimals);
Exact roundedOverPi(const Exact& x, int decimals);

// The text of a value with at most `decimals` places (as rounded() gives): "-" below zero, the
// integer part, the separator and exactly `decimals` digits. "-0,0" never appears.
//   fixedText(-1043.8, 1, ',') = "-1043,8"   fixedText(0, 2, ',') = "0,00"   fixedText(7, 0, ',') =
//   "7"
std::string fixedText(const Exact& shown, int decimals, char32_t separator);

// rounded() and fixedText() in one.
std::string roundedText(const Exact& x, int decimals, char32_t separator);

}  // namespace sizecompare
