#include "sizecompare/exact.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "decimal_scan.h"
#include "float_to_text.h"
#include "text_to_float.h"

namespace sizecompare {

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

Reading readExact(std::string_view text, char32_t separator, Exact& value) {
    const rt::DecimalScan number = rt::scanDecimal(text, separator);
    // The texts that the first page reads, and no others.
    if (number.result != rt::DecimalScan::kNumber || !rt::withinExtendedRange(number)) {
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

Exact rounded(const Exact& x, int decimals) {
    const cpp_int scale = powerOfTen(static_cast<unsigned>(decimals));
    const Exact scaled = x * scale;
    const cpp_int numerator = boost::multiprecision::numerator(scaled);
    const cpp_int denominator = boost::multiprecision::denominator(scaled);  // above zero
    // floor(|n| / d + 1/2): a half goes up, away from zero
    cpp_int units = (2 * boost::multiprecision::abs(numerator) + denominator) / (2 * denominator);
    if (units >= powerOfTen(kMaxShownDigits)) throw TooLarge{};
    if (numerator < 0) units = -units;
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

std::string fixedText(const Exact& shown, int decimals, char32_t separator) {
    const cpp_int units = wholeNumber(shown * powerOfTen(static_cast<unsigned>(decimals)));
    std::string digits = cpp_int(boost::multiprecision::abs(units)).str();
    const auto places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string text = units < 0 ? "-" : "";
    text.append(digits, 0, digits.size() - places);
    if (decimals > 0) {
        rt::appendUtf8(text, separator);
        text.append(digits, digits.size() - places, places);
    }
    return text;
}

std::string roundedText(const Exact& x, int decimals, char32_t separator) {
    return fixedText(rounded(x, decimals), decimals, separator);
}

}  // namespace sizecompare
