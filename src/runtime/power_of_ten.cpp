#include "runtime/power_of_ten.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "runtime/uint128.h"

namespace runtime {

namespace {

using Table = std::array<Extended, PowerOfTen::kMaxExponent + 1>;

// 10^n = 5^n * 2^n. The table walks 5^n as an exact multi-word integer and rounds its leading
// 64 bits once; the factor 2^n only moves the exponent.
Table buildTable() {
    Table table{};
    std::vector<std::uint32_t> five{1};  // 5^n, least significant word first
    for (int n = 0; n <= PowerOfTen::kMaxExponent; ++n) {
        if (n > 0) {
            std::uint64_t carry = 0;
            for (std::uint32_t& word : five) {
                const std::uint64_t v = std::uint64_t{word} * 5 + carry;
                word = static_cast<std::uint32_t>(v);
                carry = v >> 32;
            }
            if (carry != 0) five.push_back(static_cast<std::uint32_t>(carry));
        }
        const auto topBits = static_cast<int>(std::bit_width(five.back()));
        const int bits = static_cast<int>(five.size() - 1) * 32 + topBits;
        // Bit i of 5^n.
        const auto bit = [&](int i) {
            return (five[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1u;
        };
        std::uint64_t sig = 0;
        const int lowest = bits - 64;  // index of the lowest bit kept
        for (int i = bits - 1; i >= 0 && i >= lowest; --i) sig = (sig << 1) | bit(i);
        if (lowest < 0) sig <<= -lowest;
        int exp = Extended::kBias + bits - 1 + n;
        if (lowest > 0) {
            const bool half = bit(lowest - 1) != 0;
            bool below = false;
            for (int i = lowest - 2; i >= 0 && !below; --i) below = bit(i) != 0;
            if (half && (below || (sig & 1u) != 0)) {
                ++sig;
                if (sig == 0) {
                    sig = 0x8000000000000000ull;
                    ++exp;
                }
            }
        }
        table[static_cast<std::size_t>(n)] =
            Extended::fromBits(static_cast<std::uint16_t>(exp), sig);
    }
    return table;
}

constexpr std::uint64_t kHalf = 0x8000000000000000ull;

// What the quick roundings need of 5^k, 0 <= k <= 27.
struct FivePower {
    std::uint64_t value;        // 5^k
    std::uint64_t inverse;      // 5^k * inverse = 1 (mod 2^64)
    std::uint64_t quotientMax;  // (2^64 - 1) / 5^k: m * inverse is at most this iff 5^k divides m
    int bits;                   // 5^k lies in [2^(bits - 1), 2^bits)
    UInt128 reciprocal;         // 2^(127 + bits) / 5^k rounded up, in [2^127, 2^128)
};

constexpr FivePower fivePower(int k) {
    FivePower p{1, 1, 0, 0, {0, 0}};
    for (int i = 0; i < k; ++i) p.value *= 5;
    p.bits = static_cast<int>(std::bit_width(p.value));
    p.quotientMax = UINT64_MAX / p.value;
    // Newton's iteration for the inverse modulo 2^64: an odd d is its own inverse modulo 8, and
    // each step doubles the bits that are right.
    p.inverse = p.value;
    for (int i = 0; i < 5; ++i) p.inverse *= 2 - p.value * p.inverse;
    // Long division of 2^(127 + bits) by 5^k, one quotient bit at a time; the remainder stays
    // below 5^k < 2^63, so doubling it never overflows.
    std::uint64_t remainder = 0;
    UInt128 q{0, 0};
    for (int i = 127 + p.bits; i >= 0; --i) {
        remainder = remainder * 2 + (i == 127 + p.bits ? 1u : 0u);
        std::uint64_t bit = 0;
        if (remainder >= p.value) {
            remainder -= p.value;
            bit = 1;
        }
        q = {(q.hi << 1) | (q.lo >> 63), (q.lo << 1) | bit};
    }
    if (remainder != 0 && ++q.lo == 0) ++q.hi;
    p.reciprocal = q;
    return p;
}

constexpr auto kFivePowers = [] {
    std::array<FivePower, PowerOfTen::kMaxExact + 1> table{};
    for (int k = 0; k <= PowerOfTen::kMaxExact; ++k)
        table[static_cast<std::size_t>(k)] = fivePower(k);
    return table;
}();
static_assert(kFivePowers[27].value == 7450580596923828125ull);
static_assert(kFivePowers[3].value * kFivePowers[3].inverse == 1);

// sig * 2^(expField - bias - 63), rounded to nearest, ties to even, from the 64 leading bits
// `sig` (integer bit set) and the 64 bits below them.
Extended roundedFrom(int expField, std::uint64_t sig, std::uint64_t below) {
    if (below > kHalf || (below == kHalf && (sig & 1u) != 0)) {
        if (++sig == 0) {
            sig = kHalf;
            ++expField;
        }
    }
    return Extended::fromBits(static_cast<std::uint16_t>(expField), sig);
}

}  // namespace

Extended PowerOfTen::get(int n) {
    static const Table table = buildTable();
    return table.at(static_cast<std::size_t>(n));
}

Extended PowerOfTen::exact(int n) {
    const std::uint64_t five = kFivePowers[static_cast<std::size_t>(n)].value;
    const int shift = std::countl_zero(five);
    return Extended::fromBits(static_cast<std::uint16_t>(Extended::kBias + 63 - shift + n),
                              five << shift);
}

Extended PowerOfTen::multiply(Extended x, int k) {
    if (k == 0) return x;
    // sig * 5^k >= 2^63 * 5: the high word is never zero.
    const UInt128 p =
        runtime::multiply(x.significand(), kFivePowers[static_cast<std::size_t>(k)].value);
    const int shift = std::countl_zero(p.hi);
    const std::uint64_t sig = shift == 0 ? p.hi : (p.hi << shift) | (p.lo >> (64 - shift));
    return roundedFrom(x.expField() + 64 + k - shift, sig, p.lo << shift);
}

bool PowerOfTen::divide(std::uint64_t m, int k, Extended& quotient) {
    const FivePower& five = kFivePowers[static_cast<std::size_t>(k)];
    const std::uint64_t exact = m * five.inverse;
    if (exact <= five.quotientMax) {  // 5^k divides m: m / 10^k = (m / 5^k) * 2^-k exactly
        const int shift = std::countl_zero(exact);  // exact >= 1, as m is
        quotient = Extended::fromBits(static_cast<std::uint16_t>(Extended::kBias + 63 - shift - k),
                                      exact << shift);
        return true;
    }
    // M = m * 2^s in [2^63, 2^64); P = M * reciprocal in (2^190, 2^192) exceeds the exact
    // M * 2^(127 + bits) / 5^k by less than M < 2^64.
    const int s = std::countl_zero(m);
    const std::uint64_t mm = m << s;
    const UInt128 low = runtime::multiply(mm, five.reciprocal.lo);
    const UInt128 high = runtime::multiply(mm, five.reciprocal.hi);
    std::uint64_t p0 = low.lo;
    std::uint64_t p1 = high.lo + low.hi;
    std::uint64_t p2 = high.hi + (p1 < high.lo ? 1u : 0u);
    int expField = Extended::kBias + 64 - five.bits - s - k;
    if ((p2 & kHalf) == 0) {
        p2 = (p2 << 1) | (p1 >> 63);
        p1 = (p1 << 1) | (p0 >> 63);
        --expField;
    }
    // The 128 bits below the leading 64 are at most 2^65 above the exact ones (a tie cannot
    // occur, 5^k not dividing m). Their top word decides unless it is 0, 1 (the exact bits may
    // lie below zero) or 2^63, 2^63 + 1 (they may lie on either side of one half).
    if (p1 <= 1 || p1 - kHalf <= 1) return false;
    quotient = roundedFrom(expField, p2, p1 >= kHalf ? ~0ull : 0u);
    return true;
}

}  // namespace runtime
