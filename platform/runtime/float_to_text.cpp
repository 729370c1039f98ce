#include "float_to_text.h"

#include "decimal_digits.h"
#include "extended.h"

namespace rt {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string floatToText(double value, char32_t separator) {
    const Extended x = Extended::fromDouble(value);
    if (x.isZero()) return "0";

    // Steps 2 and 3: 18 digits, rounded half up to 15, trailing zeros dropped.
    DecimalDigits d = DecimalDigits::of(x);
    std::uint64_t top = d.digits / 1000;
    if (d.digits % 1000 >= 500) ++top;
    if (top == 1000000000000000ull) {  // carry out of d1
        top = 100000000000000ull;
        ++d.exponent;
    }
    char digits[16];
    int count = 15;
    for (int k = 14; k >= 0; --k) {
        digits[k] = static_cast<char>('0' + top % 10);
        top /= 10;
    }
    while (count > 1 && digits[count - 1] == '0') --count;

    std::string out;
    out.reserve(24);
    if (x.negative()) out += '-';
    const int n = d.exponent;
    if (n >= -3 && n <= 15) {
        if (n >= 1) {
            for (int k = 0; k < n; ++k) out += k < count ? digits[k] : '0';
            if (count > n) {
                appendUtf8(out, separator);
                out.append(digits + n, static_cast<std::size_t>(count - n));
            }
        } else {
            out += '0';
            appendUtf8(out, separator);
            out.append(static_cast<std::size_t>(-n), '0');
            out.append(digits, static_cast<std::size_t>(count));
        }
    } else {
        out += digits[0];
        if (count > 1) {
            appendUtf8(out, separator);
            out.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        out += 'E';
        const int e = n - 1;
        if (e < 0) out += '-';
        out += std::to_string(e < 0 ? -e : e);
    }
    return out;
}

}  // namespace rt
