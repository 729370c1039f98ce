#pragma once
// Exact arithmetic for the pages of our own, which compute as a careful person would by hand:
// from the decimal values as typed, exactly, each figure rounded half away from zero at its shown
// place. The numbers are rationals of unbounded integers (Boost.Multiprecision), so "940,5" is
// 1881/2 and 25,4 mm is 127/5 mm, not the binary values nearest to them. No Qt.

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace sizecompare::core {

using Exact = boost::multiprecision::cpp_rational;

// A number is worked out exactly when, written out in full without an exponent, it has at most
// this many digits (leading and trailing zeros aside): far more than any tyre or wheel needs, and
// few enough that every figure is worked out at once. "1e13" has 14, "0,0001" 4, "1e-50" 50.
inline constexpr int kMostDigits = 40;

// What reading a text gives: its exact value, or why there is none.
enum class Reading {
    kExact,           // the value
    kNotANumber,      // a text runtime::textToFloat rejects, and not one of the next
    kOtherSeparator,  // a number written with the other of '.' and ',' ("7.5" where ',' is used)
    kTooLong,         // a number of more than kMostDigits digits
};

// What a number written with the other separator is told, as the end of a sentence:
//   U',' -> "число записано с точкой, а десятичный разделитель здесь — запятая (например, 7,5)"
std::string otherSeparatorSentence(char32_t separator);

// The exact value of a number text as the size pickers read it, for every text that
// runtime::textToFloat accepts (the same reading, runtime::scanDecimal, and the same rejections):
//   "185" -> 185   "940,5" -> 1881/2   "1,25e1" -> 25/2   "-,5" -> -1/2
// `value` is set only for Reading::kExact.
Reading readExact(std::string_view text, char32_t separator, Exact& value);

// readExact's value, or nullopt when there is none.
std::optional<Exact> exactDecimal(std::string_view text, char32_t separator);

// The inch, 25,4 mm exactly.
Exact inchMillimetres();

// A value as a picture draws it, in a double: a picture's pixels need no more, while every figure
// shown as a number is worked out exactly.
inline double drawn(const Exact& x) { return x.convert_to<double>(); }

// No figure is shown with more than this many digits: a longer one would not fit its place on the
// page. A figure that would is thrown as TooLarge.
inline constexpr int kMaxShownDigits = 15;
struct TooLarge {};

// n / d rounded half away from zero to a whole number; d above zero. The one rounding of every
// figure below, and of a page that works a figure out in whole units of its last place.
//   roundedQuotient(7, 2) = 4   roundedQuotient(-7, 2) = -4   roundedQuotient(-5, 4) = -1
boost::multiprecision::cpp_int roundedQuotient(const boost::multiprecision::cpp_int& n,
                                               const boost::multiprecision::cpp_int& d);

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

// The two characters of small type in the figures of our pages: the minus sign (not the hyphen,
// which a figure's minus would read as), and the no-break space that keeps a figure beside its
// unit ("17,7 мм", "90 км/ч", "3 %").
inline constexpr std::string_view kMinusSign = "\u2212";
inline constexpr std::string_view kNoBreakSpace = "\u00A0";

// The text of a figure with at most `decimals` places (as rounded() gives): the minus sign below
// zero, the integer part, the separator and exactly `decimals` digits. "−0,0" never appears. A
// text to be read back (a picker's entry) is never below zero, so it stays a number that
// runtime::textToFloat reads.
//   fixedText(-1043.8, 1, ',') = "−1043,8"   fixedText(0, 2, ',') = "0,00"   fixedText(7, 0, ',') =
//   "7"
std::string fixedText(const Exact& shown, int decimals, char32_t separator);

// The text of `units` units of the last of `decimals` places, as fixedText() writes it:
//   unitsText(-10438, 1, ',') = "−1043,8"   unitsText(5, 2, ',') = "0,05"
std::string unitsText(const boost::multiprecision::cpp_int& units, int decimals,
                      char32_t separator);

// The text of a decimal as read (readExact), with as many places as it has and no more: its
// digits as typed, without leading or trailing zeros. TooLarge when that text would have more
// than kMaxShownDigits digits.
//   decimalText(1881/2, ',') = "940,5"   decimalText(13, ',') = "13"   decimalText(1/20, '.') =
//   "0.05"
std::string decimalText(const Exact& decimal, char32_t separator);

// rounded() and fixedText() in one.
std::string roundedText(const Exact& x, int decimals, char32_t separator);

// A figure of our pages as the reader sees it: its exact value rounded once, half away from zero,
// at its shown place. Its text, its sign and every comparison a sentence makes of it come from
// this shown value, never from the exact one, so that no sentence says other than the figure it
// speaks of: a change shown as 0,1 is a change, and advice of at most 5 takes in 5,0 and not 5,1.
class Figure {
  public:
    // rounded(exact, decimals); TooLarge as rounded() throws it.
    Figure(const Exact& exact, int decimals);

    const Exact& shown() const { return shown_; }
    int sign() const;          // of the shown value: 0 for a figure shown as zero
    Figure magnitude() const;  // the figure without its sign

    // "−1043,8"; with a unit, kept beside it: "1043,8 мм" (a no-break space).
    std::string text(char32_t separator) const;
    std::string text(char32_t separator, std::string_view unit) const;

    // The difference of two shown figures, exact at the finer of their places: what the reader
    // gets by subtracting the one from the other.
    friend Figure operator-(const Figure& a, const Figure& b);

  private:
    Exact shown_;
    int decimals_;
};

// A number and its unit, kept together: "90 км/ч".
std::string withUnit(std::string_view number, std::string_view unit);

}  // namespace sizecompare::core
