#pragma once
// Powers of ten in extended, for the conversions between texts and numbers.

#include "extended.h"

namespace rt {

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
};

}  // namespace rt
