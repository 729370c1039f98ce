#pragma once
// UInt128: an unsigned 128-bit integer held as two 64-bit halves, with only the operations the
// extended arithmetic needs. Plain standard C++ on 64-bit words, so that every compiler and every
// target (32-bit ones included) builds the same code and gets the same bits.
//
// Where the compiler has a native 128-bit integer (GCC and Clang on 64-bit targets) the product
// and the quotient use it, being faster there; RUNTIME_PORTABLE_WIDE_ARITHMETIC (the CMake option
// PORTABLE_WIDE_ARITHMETIC) forces the portable code, so a host build tests it too.

#include <bit>
#include <compare>
#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(RUNTIME_PORTABLE_WIDE_ARITHMETIC)
#define RUNTIME_NATIVE_INT128 1
#endif

namespace runtime {

#ifdef RUNTIME_NATIVE_INT128
__extension__ using NativeUInt128 = unsigned __int128;
#endif

struct UInt128 {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;

    // The halves compare high first, which is the numeric order.
    friend constexpr auto operator<=>(UInt128, UInt128) = default;

    constexpr bool isZero() const { return (hi | lo) == 0; }

    friend constexpr UInt128 operator|(UInt128 a, UInt128 b) { return {a.hi | b.hi, a.lo | b.lo}; }

    // Shifts by 0..127 bits.
    friend constexpr UInt128 operator<<(UInt128 a, int n) {
        if (n == 0) return a;
        if (n >= 64) return {a.lo << (n - 64), 0};
        return {(a.hi << n) | (a.lo >> (64 - n)), a.lo << n};
    }
    friend constexpr UInt128 operator>>(UInt128 a, int n) {
        if (n == 0) return a;
        if (n >= 64) return {0, a.hi >> (n - 64)};
        return {a.hi >> n, (a.lo >> n) | (a.hi << (64 - n))};
    }

    // Sum and difference modulo 2^128: the carry out of the low half moves into the high one.
    friend constexpr UInt128 operator+(UInt128 a, UInt128 b) {
        const std::uint64_t low = a.lo + b.lo;
        return {a.hi + b.hi + (low < a.lo ? 1u : 0u), low};
    }
    friend constexpr UInt128 operator-(UInt128 a, UInt128 b) {
        return {a.hi - b.hi - (a.lo < b.lo ? 1u : 0u), a.lo - b.lo};
    }
};

// Leading zero bits, 128 for zero.
constexpr int countlZero(UInt128 a) {
    return a.hi != 0 ? std::countl_zero(a.hi) : 64 + std::countl_zero(a.lo);
}

// The full 128-bit product of two 64-bit values, from four 32 x 32 -> 64-bit products:
// a * b = p11 * 2^64 + (p01 + p10) * 2^32 + p00.
constexpr UInt128 multiply(std::uint64_t a, std::uint64_t b) {
#ifdef RUNTIME_NATIVE_INT128
    const NativeUInt128 p = static_cast<NativeUInt128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    constexpr std::uint64_t kLow = 0xFFFFFFFFu;
    const std::uint64_t a0 = a & kLow, a1 = a >> 32;
    const std::uint64_t b0 = b & kLow, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // Bits 32..95 gathered; three terms below 2^32 each, so no overflow.
    const std::uint64_t middle = (p00 >> 32) + (p01 & kLow) + (p10 & kLow);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kLow)};
#endif
}

struct QuotientRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// n / d and n % d for a quotient that fits in 64 bits, i.e. n.hi < d (so d != 0).
//
// Long division of the normalised numerator by the normalised divisor in base 2^32 (Knuth's
// algorithm D for a four-digit numerator and a two-digit divisor):
//  1. Shift d left until its top bit is set, and n by the same amount; the quotient is unchanged
//     and the remainder comes out shifted.
//  2. Estimate each quotient digit from the top two numerator digits and the top divisor digit;
//     with the divisor normalised the estimate is at most two too large, and the test against the
//     second divisor digit corrects it (at most twice).
//  3. Subtract digit times divisor; the partial remainder is below d, so arithmetic modulo 2^64
//     gives it exactly.
constexpr QuotientRemainder divide(UInt128 n, std::uint64_t d) {
#ifdef RUNTIME_NATIVE_INT128
    const NativeUInt128 wide = static_cast<NativeUInt128>(n.hi) << 64 | n.lo;
    return {static_cast<std::uint64_t>(wide / d), static_cast<std::uint64_t>(wide % d)};
#else
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    constexpr std::uint64_t kLow = kBase - 1;
    // 1.
    const int s = std::countl_zero(d);
    d <<= s;
    const std::uint64_t top = s == 0 ? n.hi : (n.hi << s) | (n.lo >> (64 - s));
    const std::uint64_t low = n.lo << s;
    const std::uint64_t d1 = d >> 32, d0 = d & kLow;
    const std::uint64_t n1 = low >> 32, n0 = low & kLow;
    // 2. and 3. for one digit: `upper` holds the partial remainder's top two digits, `next` the
    // numerator digit brought down.
    auto digit = [d, d1, d0](std::uint64_t upper, std::uint64_t next) {
        std::uint64_t q = upper / d1;
        std::uint64_t r = upper - q * d1;
        while (q >= kBase || q * d0 > ((r << 32) | next)) {
            --q;
            r += d1;
            if (r >= kBase) break;
        }
        return QuotientRemainder{q, (upper << 32) + next - q * d};
    };
    const QuotientRemainder high = digit(top, n1);
    const QuotientRemainder lowDigit = digit(high.remainder, n0);
    return {(high.quotient << 32) | lowDigit.quotient, lowDigit.remainder >> s};
#endif
}

}  // namespace runtime
