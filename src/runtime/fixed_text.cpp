#include "runtime/fixed_text.h"

#include <cstdint>

#include "runtime/decimal_digits.h"
#include "runtime/extended.h"

namespace runtime {

std::string fixedText51(double value) {
    const Extended x = Extended::fromDouble(value);
    std::string integerPart = "0";
    int tenths = 0;
    if (!x.isZero()) {
        const DecimalDigits d = DecimalDigits::of(x);
        // value = digits * 10^(N - 18); keep N + 1 digits, i.e. whole tenths, halves up.
        const int kept = d.exponent + 1;
        if (kept >= 18) {
            integerPart =
                std::to_string(d.digits) + std::string(static_cast<std::size_t>(kept - 18), '0');
            tenths = static_cast<int>(d.digits % 10);
            integerPart.pop_back();
            if (kept > 18) tenths = 0;
        } else {
            std::uint64_t inTenths = 0;
            if (kept >= 0) {
                std::uint64_t divisor = 1;
                for (int k = 0; k < 18 - kept; ++k) divisor *= 10;
                inTenths = d.digits / divisor;
                if (d.digits % divisor >= divisor / 2) ++inTenths;
            }
            integerPart = std::to_string(inTenths / 10);
            tenths = static_cast<int>(inTenths % 10);
        }
    }
    std::string text;
    if (!x.isZero() && x.negative()) text += '-';
    text += integerPart;
    text += '.';
    text += static_cast<char>('0' + tenths);
    if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
    text.resize(5);
    return text;
}

}  // namespace runtime
