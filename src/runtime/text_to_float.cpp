#include "runtime/text_to_float.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "runtime/errors.h"
#include "runtime/power_of_ten.h"

namespace runtime {

namespace {

[[noreturn]] void reject(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw EConvertError(message);
}

// The text's value is digits * 10^power with the sign; digits may have gone past 64 bits, in which
// case it is carried in extended from there on.
struct Mantissa {
    std::uint64_t small = 0;
    Extended big;
    bool isBig = false;

    // value = value * 10 + digit, each step rounded.
    bool append(int digit, Extended::Flags& flags) {
        if (!isBig) {
            if (small <= (UINT64_MAX - 9) / 10) {
                small = small * 10 + static_cast<std::uint64_t>(digit);
                return true;
            }
            big = Extended::fromUint(small);
            isBig = true;
        }
        big = Extended::mul(big, Extended::fromUint(10), flags);
        big = Extended::add(big, Extended::fromUint(static_cast<std::uint64_t>(digit)), flags);
        return flags == 0;
    }

    Extended value() const { return isBig ? big : Extended::fromUint(small); }
};

// The common numbers in one rounding: at most 19 digits (so the integer fits in 64 bits) and a
// power of ten between 10^-27 and 10^27, so that the value is one rounding of an exact
// multiplication or division, which PowerOfTen does with the same bits as Extended. Returns
// kNotRead, a pattern no reading gives, for any other number; the steps then decide.
constexpr Extended kNotRead = Extended::fromBits(Extended::kMaxExpField, 0);

Extended readQuickly(const DecimalScan& number) {
    if (number.digitCount() > 19) return kNotRead;
    const std::uint64_t m = number.digitsValue;
    const std::ptrdiff_t power =
        number.exponent - static_cast<std::ptrdiff_t>(number.fraction.size());
    Extended value;  // +0 for m = 0
    if (m != 0 && power >= 0 && power <= PowerOfTen::kMaxExact) {
        const int shift = std::countl_zero(m);
        value = Extended::fromBits(static_cast<std::uint16_t>(Extended::kBias + 63 - shift),
                                   m << shift);
        if (power != 0) value = PowerOfTen::multiply(value, static_cast<int>(power));
    } else if (m != 0 && power < 0 && power >= -PowerOfTen::kMaxExact) {
        if (!PowerOfTen::divide(m, static_cast<int>(-power), value)) return kNotRead;
    } else if (m != 0) {
        return kNotRead;
    }
    return number.negative ? -value : value;
}

// Steps 2 to 4; false when a step goes beyond the extended range.
bool readStepwise(const DecimalScan& number, Extended& value) {
    Extended::Flags flags = 0;
    Mantissa mantissa;
    for (const std::string_view digits : {number.whole, number.fraction}) {
        for (const char digit : digits) {
            if (!mantissa.append(digit - '0', flags)) return false;
        }
    }
    value = mantissa.value();
    if (!value.isZero()) {
        std::int64_t power = number.exponent - static_cast<std::int64_t>(number.fraction.size());
        if (power > PowerOfTen::kMaxExponent) return false;  // at least 10^4933
        if (power >= 0) {
            value = Extended::mul(value, PowerOfTen::get(static_cast<int>(power)), flags);
        } else {
            // A power below 10^-4932 is applied in steps of 10^4932, each rounded; the value
            // then goes to a subnormal or zero, which is no error. Once it is zero no further
            // step can change it, so the steps stop there, and the power left over (which may
            // still be beyond the table, for a text with thousands of digits after the
            // separator) is never looked up.
            while (power < -PowerOfTen::kMaxExponent && !value.isZero()) {
                value = Extended::div(value, PowerOfTen::get(PowerOfTen::kMaxExponent), flags);
                power += PowerOfTen::kMaxExponent;
            }
            if (!value.isZero()) {
                value = Extended::div(value, PowerOfTen::get(static_cast<int>(-power)), flags);
            }
        }
        if (flags != 0) return false;
    }
    if (number.negative) value = -value;
    return true;
}

}  // namespace

Extended textToFloat(std::string_view text, char32_t separator) {
    const DecimalScan number = scanDecimal(text, separator);
    if (number.result != DecimalScan::kNumber) reject(text);
    const Extended quick = readQuickly(number);
    if (quick.expField() != Extended::kMaxExpField) return quick;
    Extended value;
    if (!readStepwise(number, value)) reject(text);
    return value;
}

Extended textToFloatStepwise(std::string_view text, char32_t separator) {
    const DecimalScan number = scanDecimal(text, separator);
    Extended value;
    if (number.result != DecimalScan::kNumber || !readStepwise(number, value)) reject(text);
    return value;
}

bool withinExtendedRange(const DecimalScan& number) {
    // The value is d x 10^p for the integer d of the n digits from the first one not zero, so
    // 10^(n - 1) <= d < 10^n and 10^(n - 1 + p) <= value < 10^(n + p). The range's top lies
    // between 10^4932 and 10^4933, and the roundings of steps 2 and 3 move a value by far less
    // than the gap on either side.
    std::size_t first = 0;
    while (first < number.digitCount() && number.digit(first) == '0') ++first;
    if (first == number.digitCount()) return true;  // zero
    const auto n = static_cast<std::int64_t>(number.digitCount() - first);
    const std::int64_t p = number.exponent - static_cast<std::int64_t>(number.fraction.size());
    constexpr std::int64_t kTop = PowerOfTen::kMaxExponent + 1;  // 4933
    if (n < kTop && n + p < kTop) return true;
    if (n > kTop || n + p > kTop) return false;
    Extended value;
    return readStepwise(number, value);
}

}  // namespace runtime
