#include "sizecompare/core/exact.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "runtime/decimal_scan.h"
#include "runtime/float_to_text.h"
#include "runtime/text_to_float.h"
#include "runtime/utf8.h"

namespace sizecompare::core {

using boost::multiprecision::cpp_int;

namespace {

cpp_int powerOfTen(unsigned n) { return boost::multiprecision::pow(cpp_int(10), n); }

// Its numerator, for a value known to be a whole number.
cpp_int wholeNumber(const Exact& x) {
    if (boost::multiprecision::denominator(x) != 1) throw std::logic_error("not a whole number");
    return boost::multiprecision::numerator(x);
}

// Lower and upper bounds of pi with `digits` decimals and a few units in the last: Machin's
// pi = 16 atan(1/5) - 4 atan(1/239), each arctangent's series summed in integers scaled by
// 10^(digits + guard), with the error of every truncated term counted into the bounds.
struct PiBounds {
    Exact low;
    Exact high;
};

PiBounds piBounds(unsigned digits) {
    constexpr unsigned kGuard = 10;
    const cpp_int unity = powerOfTen(digits + kGuard);
    // unity * atan(1/x), and how far the sum may be from it: each term floor(floor(unity /
    // x^(2k+1)) / (2k+1)) is less than 2 below its exact value, and the terms left out once the
    // power reaches zero add up to less than 1.
    const auto arctanOfInverse = [&unity](unsigned x, cpp_int& error) {
        cpp_int sum = 0;
        cpp_int power = unity / x;
        const unsigned square = x * x;
        for (unsigned k = 0; power != 0; ++k) {
            const cpp_int term = power / (2 * k + 1);
            if (k % 2 == 0) {
                sum += term;
            } else {
                sum -= term;
            }
            power /= square;
            error += 2;
        }
        error += 1;
        return sum;
    };
    cpp_int error5 = 0;
    cpp_int error239 = 0;
    const cpp_int a = arctanOfInverse(5, error5);
    const cpp_int b = arctanOfInverse(239, error239);
    const cpp_int scaledPi = 16 * a - 4 * b;
    const cpp_int error = 16 * error5 + 4 * error239;
    return {Exact(scaledPi - error, unity), Exact(scaledPi + error, unity)};
}

// Enough for any figure of numbers of at most kMostDigits digits: pi's irrationality measure
// (below 7.11) keeps such a figure hundreds of digits clear of a half, far inside 4096. Should the
// ends still disagree here, the lower end's figure stands, at most one unit off in its last place.
constexpr unsigned kMostPiDigits = 4096;

template <class Figure>
Exact roundedWithPi(Figure figure, const Exact& x, int decimals) {
    if (x == 0) return rounded(figure(Exact(3), x), decimals);  // pi plays no part
    for (unsigned digits = 32;; digits *= 2) {
        const PiBounds pi = piBounds(digits);
        const Exact low = rounded(figure(pi.low, x), decimals);
        if (digits >= kMostPiDigits || low == rounded(figure(pi.high, x), decimals)) return low;
    }
}

}  // namespace

std::string otherSeparatorSentence(char32_t separator) {
    // Only '.' and ',' have another one (runtime::scanDecimal).
    return separator == U','
               ? "число записано с точкой, а десятичный разделитель здесь — запятая (например, 7,5)"
               : "число записано с запятой, а десятичный разделитель здесь — точка (например, 7.5)";
}

Reading readExact(std::string_view text, char32_t separator, Exact& value) {
    const runtime::DecimalScan number = runtime::scanDecimal(text, separator);
    if (number.result == runtime::DecimalScan::kOtherSeparator) return Reading::kOtherSeparator;
    // The texts that the first page reads, and no others.
    if (number.result != runtime::DecimalScan::kNumber || !runtime::withinExtendedRange(number)) {
        return Reading::kNotANumber;
    }
    // value = the digits from `first` to `last` (without leading and trailing zeros) x 10^power;
    // written out in full it has as many digits as those and power more when power >= 0, and
    // otherwise the more of those and -power (0,0001 has four).
    const std::size_t count = number.digitCount();
    std::size_t first = 0;
    while (first < count && number.digit(first) == '0') ++first;
    if (first == count) {
        value = 0;
        return Reading::kExact;
    }
    std::size_t last = count;
    while (number.digit(last - 1) == '0') --last;
    const std::int64_t power = number.exponent - static_cast<std::int64_t>(number.fraction.size()) +
                               static_cast<std::int64_t>(count - last);
    const auto significant = static_cast<std::int64_t>(last - first);
    const std::int64_t writtenOut =
        power >= 0 ? significant + power : std::max(significant, -power);
    if (writtenOut > kMostDigits) return Reading::kTooLong;

    std::string digits;  // at most kMostDigits of them
    for (std::size_t i = first; i < last; ++i) digits += number.digit(i);
    value = Exact(cpp_int(digits));  // no leading zero, which the integer's reading takes as octal
    if (power >= 0) {
        value *= powerOfTen(static_cast<unsigned>(power));
    } else {
        value /= powerOfTen(static_cast<unsigned>(-power));
    }
    if (number.negative) value = -value;
    return Reading::kExact;
}

std::optional<Exact> exactDecimal(std::string_view text, char32_t separator) {
    Exact value;
    if (readExact(text, separator, value) != Reading::kExact) return std::nullopt;
    return value;
}

Exact inchMillimetres() { return Exact(127, 5); }

cpp_int roundedQuotient(const cpp_int& n, const cpp_int& d) {
    // floor(|n| / d + 1/2): a half goes up, away from zero
    cpp_int units = (2 * boost::multiprecision::abs(n) + d) / (2 * d);
    if (n < 0) units = -units;
    return units;
}

Exact rounded(const Exact& x, int decimals) {
    const cpp_int scale = powerOfTen(static_cast<unsigned>(decimals));
    const Exact scaled = x * scale;
    // A rational's denominator is above zero.
    const cpp_int units = roundedQuotient(boost::multiprecision::numerator(scaled),
                                          boost::multiprecision::denominator(scaled));
    if (boost::multiprecision::abs(units) >= powerOfTen(kMaxShownDigits)) throw TooLarge{};
    return Exact(units, scale);
}

Exact roundedPiTimes(const Exact& x, int decimals) {
    return roundedWithPi([](const Exact& pi, const Exact& value) { return pi * value; }, x,
                         decimals);
}

Exact roundedOverPi(const Exact& x, int decimals) {
    return roundedWithPi([](const Exact& pi, const Exact& value) { return value / pi; }, x,
                         decimals);
}

std::string unitsText(const cpp_int& units, int decimals, char32_t separator) {
    std::string digits = cpp_int(boost::multiprecision::abs(units)).str();
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string text = units < 0 ? std::string(kMinusSign) : std::string();
    text.append(digits, 0, digits.size() - places);
    if (decimals > 0) {
        runtime::appendUtf8(text, separator);
        text.append(digits, digits.size() - places, places);
    }
    return text;
}

std::string fixedText(const Exact& shown, int decimals, char32_t separator) {
    return unitsText(wholeNumber(shown * powerOfTen(static_cast<unsigned>(decimals))), decimals,
                     separator);
}

std::string decimalText(const Exact& decimal, char32_t separator) {
    // The places it has: the fewest that make it a whole number. One read from a text of at most
    // kMostDigits digits has at most that many; more than kMaxShownDigits would not be shown.
    int places = 0;
    Exact units = decimal;
    while (boost::multiprecision::denominator(units) != 1) {
        if (++places > kMaxShownDigits) throw TooLarge{};
        units *= 10;
    }
    const cpp_int whole = boost::multiprecision::numerator(units);
    // Its digits as written: those of the units, and a zero before the separator below one.
    const std::size_t digits = std::max(cpp_int(boost::multiprecision::abs(whole)).str().size(),
                                        static_cast<std::size_t>(places) + 1);
    if (digits > static_cast<std::size_t>(kMaxShownDigits)) throw TooLarge{};
    return unitsText(whole, places, separator);
}

std::string roundedText(const Exact& x, int decimals, char32_t separator) {
    return Figure(x, decimals).text(separator);
}

Figure::Figure(const Exact& exact, int decimals)
    : shown_(rounded(exact, decimals)), decimals_(decimals) {}

int Figure::sign() const { return shown_ > 0 ? 1 : shown_ < 0 ? -1 : 0; }

Figure Figure::magnitude() const { return Figure(abs(shown_), decimals_); }

std::string Figure::text(char32_t separator) const {
    return fixedText(shown_, decimals_, separator);
}

std::string Figure::text(char32_t separator, std::string_view unit) const {
    return withUnit(text(separator), unit);
}

Figure operator-(const Figure& a, const Figure& b) {
    // Both are whole numbers of units at the finer place, so is their difference: no rounding.
    return Figure(a.shown_ - b.shown_, std::max(a.decimals_, b.decimals_));
}

std::string withUnit(std::string_view number, std::string_view unit) {
    std::string text(number);
    text += kNoBreakSpace;
    text += unit;
    return text;
}

}  // namespace sizecompare::core
