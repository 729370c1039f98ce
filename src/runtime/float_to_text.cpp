#include "runtime/float_to_text.h"

#include "runtime/decimal_digits.h"
#include "runtime/extended.h"
#include "runtime/utf8.h"

namespace runtime {

namespace {

constexpr struct {
    std::uint64_t power;
    int zeros;
} kZeroSteps[] = {{100000000, 8}, {10000, 4}, {100, 2}, {10, 1}};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of a whole number, without leading zeros; returns the end.
char* writeWhole(std::uint64_t whole, char* out) {
    char reversed[20];
    int length = 0;
    do {
        reversed[length++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (length > 0) *out++ = reversed[--length];
    return out;
}

}  // namespace

std::size_t writeFloatText(double value, char32_t separator, char* out) {
    const Extended x = Extended::fromDouble(value);
    char* p = out;
    if (x.isZero()) {
        *p++ = '0';
        return 1;
    }

    // A whole number below 10^15 keeps all its digits through steps 2 and 3 (scaled to 18
    // digits it stays exact, and d16..d18 are zeros), so its text is the integer itself.
    const double magnitude = value < 0 ? -value : value;
    if (magnitude < 1e15 &&
        magnitude == static_cast<double>(static_cast<std::int64_t>(magnitude))) {
        if (value < 0) *p++ = '-';
        p = writeWhole(static_cast<std::uint64_t>(magnitude), p);
        return static_cast<std::size_t>(p - out);
    }

    // Steps 2 and 3: 18 digits, rounded half up to 15, trailing zeros dropped.
    DecimalDigits d = DecimalDigits::of(x);
    std::uint64_t top = d.digits / 1000;
    if (d.digits % 1000 >= 500) ++top;
    if (top == 1000000000000000ull) {  // carry out of d1
        top = 100000000000000ull;
        ++d.exponent;
    }
    // Trailing zeros go in halving steps (8, 4, 2, 1) rather than one by one.
    int count = 15;
    for (const auto& [power, zeros] : kZeroSteps) {
        if (count > zeros && top % power == 0) {
            top /= power;
            count -= zeros;
        }
    }
    char digits[16];
    int left = count;
    for (; left >= 2; left -= 2) {
        const auto pair = static_cast<std::size_t>(top % 100) * 2;
        top /= 100;
        digits[left - 2] = kDigitPairs[pair];
        digits[left - 1] = kDigitPairs[pair + 1];
    }
    if (left == 1) digits[0] = static_cast<char>('0' + top);
    const auto put = [&p](const char* from, int n) {
        for (int k = 0; k < n; ++k) *p++ = from[k];
    };

    if (x.negative()) *p++ = '-';
    const int n = d.exponent;
    if (n >= -3 && n <= 15) {
        if (n >= 1) {
            for (int k = 0; k < n; ++k) *p++ = k < count ? digits[k] : '0';
            if (count > n) {
                p += utf8Encode(separator, p);
                put(digits + n, count - n);
            }
        } else {
            *p++ = '0';
            p += utf8Encode(separator, p);
            for (int k = 0; k < -n; ++k) *p++ = '0';
            put(digits, count);
        }
    } else {
        *p++ = digits[0];
        if (count > 1) {
            p += utf8Encode(separator, p);
            put(digits + 1, count - 1);
        }
        *p++ = 'E';
        const int e = n - 1;
        if (e < 0) *p++ = '-';
        p = writeWhole(static_cast<std::uint64_t>(e < 0 ? -e : e), p);
    }
    return static_cast<std::size_t>(p - out);
}

std::string floatToText(double value, char32_t separator) {
    char text[kMaxFloatText];
    return std::string(text, writeFloatText(value, separator, text));
}

}  // namespace runtime
