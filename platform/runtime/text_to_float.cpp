#include "text_to_float.h"

#include <cstdint>
#include <string>

#include "errors.h"
#include "float_to_text.h"
#include "power_of_ten.h"

namespace rt {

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

}  // namespace

Extended textToFloat(std::string_view text, char32_t separator) {
    std::string sep;
    appendUtf8(sep, separator);

    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size && text[i] == ' ') ++i;

    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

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

}  // namespace rt
