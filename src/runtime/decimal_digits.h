#pragma once
// The 18 leading decimal digits of a value, as both number texts start from them.

#include <cstdint>

#include "runtime/extended.h"

namespace runtime {

struct DecimalDigits {
    std::uint64_t digits = 0;  // d1..d18 as one integer in [10^17, 10^18)
    int exponent = 0;          // N in 0.d1..d18 x 10^N

    // For a finite non-zero value: |x| scaled by 10^(18 - N) in extended (a multiplication, or a
    // division by the opposite power, rounded once) and rounded to an integer, ties to even.
    // Zero, an infinity or a NaN has no such digits: std::invalid_argument, before any search.
    static DecimalDigits of(Extended x);
};

}  // namespace runtime
