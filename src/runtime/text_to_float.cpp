#include "runtime/text_to_float.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#include "runtime/errors.h"
#include "runtime/float_to_text.h"
#include "runtime/leading_sign.h"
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

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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

// The common texts in one pass: at most 19 digits (so the integer fits in 64 bits), an ASCII
// separator and a power of ten between 10^-27 and 10^27, so that the value is one rounding of an
// exact multiplication or division, which PowerOfTen does with the same bits as Extended. Returns
// kNotRead, a pattern no reading gives, for any other text, accepted or not; the stepwise reading
// then decides.
constexpr Extended kNotRead = Extended::fromBits(Extended::kMaxExpField, 0);

Extended readQuickly(std::string_view text, char32_t separator) {
    std::size_t start = 0;
    const bool negative = skipBlanksAndSign(text, start);
    const char* p = text.data() + start;
    const char* const end = text.data() + text.size();
    std::uint64_t m = 0;  // wraps past 19 digits, but is then not used
    const char* const first = p;
    while (p != end && isDigit(*p)) m = m * 10 + static_cast<std::uint64_t>(*p++ - '0');
    std::ptrdiff_t digits = p - first;
    std::ptrdiff_t fractionDigits = 0;
    if (p != end && separator < 0x80 && *p == static_cast<char>(separator)) {
        const char* const point = ++p;
        while (p != end && isDigit(*p)) m = m * 10 + static_cast<std::uint64_t>(*p++ - '0');
        fractionDigits = p - point;
        digits += fractionDigits;
    }
    if (digits == 0 || digits > 19) return kNotRead;
    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        while (p != end && isDigit(*p) && exponent < 500) exponent = exponent * 10 + (*p++ - '0');
        if (negativeExponent) exponent = -exponent;
    }
    while (p != end && *p == ' ') ++p;
    if (p != end) return kNotRead;

    const std::ptrdiff_t power = exponent - fractionDigits;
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
    return negative ? -value : value;
}

}  // namespace

Extended textToFloat(std::string_view text, char32_t separator) {
    const Extended value = readQuickly(text, separator);
    return value.expField() != Extended::kMaxExpField ? value
                                                      : textToFloatStepwise(text, separator);
}

Extended textToFloatStepwise(std::string_view text, char32_t separator) {
    char sepBytes[4];
    const std::string_view sep(sepBytes, utf8Encode(separator, sepBytes));

    std::size_t i = 0;
    const std::size_t size = text.size();
    const bool negative = skipBlanksAndSign(text, i);

    Extended::Flags flags = 0;
    Mantissa mantissa;
    bool seenDigitOrSeparator = false;
    while (i < size && isDigit(text[i])) {
        if (!mantissa.append(text[i] - '0', flags)) reject(text);
        seenDigitOrSeparator = true;
        ++i;
    }
    std::int64_t fractionDigits = 0;
    if (text.substr(i, sep.size()) == sep) {
        i += sep.size();
        seenDigitOrSeparator = true;
        while (i < size && isDigit(text[i])) {
            if (!mantissa.append(text[i] - '0', flags)) reject(text);
            ++fractionDigits;
            ++i;
        }
    }
    if (!seenDigitOrSeparator) reject(text);

    std::int64_t exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        // Digits are taken while the exponent so far is below 500; a further digit is left over
        // and rejects the text below.
        while (i < size && isDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negativeExponent) exponent = -exponent;
    }
    while (i < size && text[i] == ' ') ++i;
    if (i != size) reject(text);

    Extended value = mantissa.value();
    if (!value.isZero()) {
        std::int64_t power = exponent - fractionDigits;
        if (power > PowerOfTen::kMaxExponent) reject(text);  // at least 10^4933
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
        if (flags != 0) reject(text);
    }
    return negative ? -value : value;
}

}  // namespace runtime
