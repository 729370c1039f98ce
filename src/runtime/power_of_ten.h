#pragma once
// Powers of ten in extended, for the conversions between texts and numbers.

#include <cstdint>

#include "runtime/extended.h"

namespace runtime {

class PowerOfTen {
  public:
    // The largest n with 10^n in the extended range (about 1.19e4932).
    static constexpr int kMaxExponent = 4932;
    // The largest n for which 10^n is exact: 10^27 = 5^27 * 2^27 and 5^27 < 2^64 <= 5^28.
    static constexpr int kMaxExact = 27;

    // 10^n for 0 <= n <= kMaxExponent: exact up to 10^27, and beyond that the extended value
    // nearest to 10^n (ties to even), taken from the exact integer 5^n; so the only error in a
    // large power is its one rounding. Any other n is a caller's fault: it throws
    // std::out_of_range rather than read outside the table.
    static Extended get(int n);
    // 10^n for 0 <= n <= kMaxExact, the same value as get(n), made from 5^n on the spot.
    static Extended exact(int n);

    // The two roundings the conversions do most, without the general multiplication and
    // division; each gives the same bits as the general operation it stands for.
    //
    // x * 10^k rounded once, for 0 <= k <= kMaxExact and a normal x below 2^64 in magnitude:
    // Extended::mul(x, get(k)). The product of the significand and 5^k is exact in 128 bits;
    // 2^k only moves the exponent.
    static Extended multiply(Extended x, int k);
    // m / 10^k rounded once, for m > 0 and 1 <= k <= kMaxExact: Extended::div(m, get(k)). When
    // 5^k divides m the quotient is exact; otherwise m times a 128-bit reciprocal of 5^k, whose
    // error is below one unit in the 127th bit, decides the rounding unless the product lies
    // that close to a rounding boundary (about once in 2^62): then it returns false and the
    // caller divides.
    static bool divide(std::uint64_t m, int k, Extended& quotient);
};

}  // namespace runtime
