#include "runtime/decimal_digits.h"

#include <bit>
#include <stdexcept>

#include "runtime/power_of_ten.h"

namespace runtime {

namespace {

constexpr std::uint64_t kLow = 100000000000000000ull;    // 10^17
constexpr std::uint64_t kHigh = 1000000000000000000ull;  // 10^18
constexpr std::uint64_t kHalfFraction = 0x8000000000000000ull;

std::uint64_t scaledDigits(Extended magnitude, int n) {
    const int k = 18 - n;
    Extended::Flags flags = 0;
    // Values from about 1e-9 to 1e18, which is every value a report shows: the scaling is a
    // multiplication by an exact power, done by PowerOfTen without the general one.
    if (k >= 0 && k <= PowerOfTen::kMaxExact && (magnitude.significand() >> 63) != 0) {
        // The scaled value lies below 10^19 < 2^64, so its integer bit stands at most 63 places
        // up: the rounding to an integer, ties to even, is a shift (what roundToInt does for it).
        const Extended y = PowerOfTen::multiply(magnitude, k);
        const int shift = Extended::kBias + 63 - y.expField();
        if (shift >= 1 && shift <= 63) {
            std::uint64_t whole = y.significand() >> shift;
            const std::uint64_t fraction = y.significand() << (64 - shift);
            if (fraction > kHalfFraction || (fraction == kHalfFraction && (whole & 1u) != 0))
                ++whole;
            return whole;
        }
        return static_cast<std::uint64_t>(Extended::roundToInt(y, flags));
    }
    const Extended y = k >= 0 ? Extended::mul(magnitude, PowerOfTen::get(k), flags)
                              : Extended::div(magnitude, PowerOfTen::get(-k), flags);
    return static_cast<std::uint64_t>(Extended::roundToInt(y, flags));
}

}  // namespace

DecimalDigits DecimalDigits::of(Extended x) {
    // Without this the search below would walk N off the table of powers.
    if (x.isZero() || !x.isFinite()) {
        throw std::invalid_argument("DecimalDigits::of needs a finite non-zero value");
    }
    const Extended magnitude = x.abs();
    // Binary exponent of the leading bit (subnormals: of their integer-bit position).
    int e2 = (magnitude.expField() == 0 ? 1 : magnitude.expField()) - Extended::kBias;
    e2 -= std::countl_zero(magnitude.significand());
    // |x| < 2^(e2 + 1), so N <= floor((e2 + 1) * log10(2)) + 1; 646456993 / 2^31 is log10(2) to
    // about 1e-10. The estimate is corrected by a step when it misses.
    int n = static_cast<int>((static_cast<std::int64_t>(e2 + 1) * 646456993) >> 31) + 1;
    // The estimate is often one too high; where 10^(n - 1) is exact, a comparison with it saves
    // the scaling that would find that out.
    if (n >= 1 && n - 1 <= PowerOfTen::kMaxExact && magnitude < PowerOfTen::exact(n - 1)) --n;
    std::uint64_t digits = scaledDigits(magnitude, n);
    for (;;) {
        if (digits < kLow) {
            --n;
        } else if (digits > kHigh) {
            ++n;
        } else {
            break;
        }
        digits = scaledDigits(magnitude, n);
    }
    if (digits >= kHigh) {
        // Only a rounding up to exactly 10^18 gets here: the same value with one digit more.
        digits = kLow;
        ++n;
    }
    return {digits, n};
}

}  // namespace runtime
