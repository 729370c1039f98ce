#include "runtime/extended.h"

#include <bit>

#include "runtime/errors.h"
#include "runtime/uint128.h"

namespace runtime {

namespace {

constexpr std::uint64_t kIntegerBit = 0x8000000000000000ull;
constexpr std::uint64_t kHalf = 0x8000000000000000ull;
constexpr std::int32_t kMaxFiniteExp = 0x7FFE;

Extended pack(bool negative, std::int32_t exp, std::uint64_t sig) {
    return Extended::fromBits(
        static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | static_cast<unsigned>(exp)), sig);
}

Extended infinity(bool negative) { return pack(negative, 0x7FFF, kIntegerBit); }
Extended defaultNaN() { return Extended::fromBits(0xFFFF, 0xC000000000000000ull); }

// A finite operand taken apart: value = sig * 2^(exp - 16383 - 63). Subnormals get exp 1, the
// exponent they share with the smallest normal numbers, and keep their unnormalised significand.
struct Parts {
    bool negative;
    std::int32_t exp;
    std::uint64_t sig;
};

Parts unpack(Extended a) {
    const std::int32_t e = a.expField();
    return {a.negative(), e == 0 ? 1 : e, a.significand()};
}

// Shifts a non-zero significand up until its integer bit is set.
void normalize(Parts& p) {
    const int shift = std::countl_zero(p.sig);
    p.sig <<= shift;
    p.exp -= shift;
}

// The one rounding step every operation ends in. The exact result is
// (sig + extra / 2^64) * 2^(exp - 16383 - 63) with sig's integer bit set (or sig == 0 for zero);
// `extra` holds the bits below the 64th, its lowest bit sticky for anything further down. exp may
// lie below the normal range (the result then becomes subnormal, rounded once at its own
// precision) or above it (overflow). Rounds to nearest, ties to even.
Extended roundPack(bool negative, std::int32_t exp, std::uint64_t sig, std::uint64_t extra,
                   Extended::Flags& flags) {
    if (exp <= 0) {
        // Denormalise: shift right by 1 - exp, folding the bits shifted out into extra.
        const std::int32_t shift = 1 - exp;
        if (shift < 64) {
            extra = (sig << (64 - shift)) | (extra != 0 ? 1u : 0u);
            sig >>= shift;
        } else {
            extra =
                (shift == 64 ? sig : 0) | ((shift == 64 ? extra : (sig | extra)) != 0 ? 1u : 0u);
            sig = 0;
        }
        if (extra > kHalf || (extra == kHalf && (sig & 1u) != 0)) ++sig;
        // A carry into the integer bit makes the result the smallest normal number.
        return pack(negative, (sig & kIntegerBit) != 0 ? 1 : 0, sig);
    }
    if (extra > kHalf || (extra == kHalf && (sig & 1u) != 0)) {
        ++sig;
        if (sig == 0) {
            sig = kIntegerBit;
            ++exp;
        }
    }
    if (exp > kMaxFiniteExp) {
        flags |= Extended::kOverflow;
        return infinity(negative);
    }
    return pack(negative, sig == 0 ? 0 : exp, sig);
}

// Normalises a 128-bit mantissa whose bit 127 stands for 2^(exp - 16383) and rounds it.
Extended roundPack128(bool negative, std::int32_t exp, UInt128 m, Extended::Flags& flags) {
    if (m.isZero()) return pack(negative, 0, 0);
    const int shift = countlZero(m);
    m = m << shift;
    return roundPack(negative, exp - shift, m.hi, m.lo, flags);
}

// |a| + |b| or |a| - |b| with the given result sign; a has the larger exponent.
Extended addMagnitudes(Parts a, Parts b, bool negative, bool subtract, Extended::Flags& flags) {
    if (a.exp < b.exp || (a.exp == b.exp && a.sig < b.sig)) {
        std::swap(a, b);
        if (subtract) negative = !negative;
    }
    const UInt128 ma{a.sig, 0};
    UInt128 mb{b.sig, 0};
    const std::int32_t d = a.exp - b.exp;
    if (d >= 128) {
        mb = {0, mb.isZero() ? 0u : 1u};
    } else if (d > 0) {
        const bool lost = !(mb << (128 - d)).isZero();
        mb = (mb >> d) | UInt128{0, lost ? 1u : 0u};
    }
    if (!subtract) {
        const UInt128 sum = ma + mb;
        if (sum < ma) {  // carry out of bit 127
            const UInt128 m = (sum >> 1) | UInt128{kIntegerBit, sum.lo & 1};
            return roundPack128(negative, a.exp + 1, m, flags);
        }
        return roundPack128(negative, a.exp, sum, flags);
    }
    const UInt128 diff = ma - mb;
    // An exact cancellation gives +0 when rounding to nearest.
    if (diff.isZero()) return pack(false, 0, 0);
    return roundPack128(negative, a.exp, diff, flags);
}

Extended addOrSub(Extended a, Extended b, bool subtractB, Extended::Flags& flags) {
    if (!a.isFinite() || !b.isFinite()) {
        flags |= Extended::kInvalid;
        return defaultNaN();
    }
    const Parts pa = unpack(a);
    Parts pb = unpack(b);
    if (subtractB) pb.negative = !pb.negative;
    if (a.isZero() && b.isZero()) return pack(pa.negative && pb.negative, 0, 0);
    if (b.isZero()) return a;
    if (a.isZero()) return pack(pb.negative, b.expField(), b.significand());
    return addMagnitudes(pa, pb, pa.negative, pa.negative != pb.negative, flags);
}

}  // namespace

Extended Extended::fromUint(std::uint64_t value) {
    if (value == 0) return {};
    const int shift = std::countl_zero(value);
    return pack(false, kBias + 63 - shift, value << shift);
}

Extended Extended::fromInt(std::int64_t value) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    Extended e = fromUint(magnitude);
    return negative ? -e : e;
}

Extended Extended::fromDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto expD = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t frac = bits & 0xFFFFFFFFFFFFFull;
    if (expD == 0x7FF) return frac == 0 ? infinity(negative) : defaultNaN();
    if (expD == 0) {
        if (frac == 0) return pack(negative, 0, 0);
        // Subnormal double: value = frac * 2^-1074.
        Parts p{negative, kBias - 1074 + 63, frac};
        normalize(p);
        return pack(negative, p.exp, p.sig);
    }
    return pack(negative, expD - 1023 + kBias, (frac | (1ull << 52)) << 11);
}

Extended Extended::inchMillimetres() {
    // 25.4 = 127/5 lies in [16, 32), so its significand is 127 * 2^59 / 5, rounded to nearest.
    // 2^59 * 127 = 1 (mod 5): the quotient is rounded down, which is why the value lies just
    // below 25.4.
    constexpr QuotientRemainder quotient = divide(UInt128{0, 127} << 59, 5);
    static_assert(quotient.remainder == 1);
    return pack(false, kBias + 4, quotient.quotient);
}

Extended Extended::add(Extended a, Extended b, Flags& flags) {
    return addOrSub(a, b, false, flags);
}

Extended Extended::sub(Extended a, Extended b, Flags& flags) { return addOrSub(a, b, true, flags); }

Extended Extended::mul(Extended a, Extended b, Flags& flags) {
    if (!a.isFinite() || !b.isFinite()) {
        flags |= kInvalid;
        return defaultNaN();
    }
    const bool negative = a.negative() != b.negative();
    if (a.isZero() || b.isZero()) return pack(negative, 0, 0);
    Parts pa = unpack(a);
    Parts pb = unpack(b);
    normalize(pa);
    normalize(pb);
    // sigA * sigB has its top bit at 126 or 127; with bit 127 read as the integer bit the
    // exponent is expA + expB - bias + 1.
    return roundPack128(negative, pa.exp + pb.exp - kBias + 1, multiply(pa.sig, pb.sig), flags);
}

Extended Extended::div(Extended a, Extended b, Flags& flags) {
    if (!a.isFinite() || !b.isFinite()) {
        flags |= kInvalid;
        return defaultNaN();
    }
    const bool negative = a.negative() != b.negative();
    if (b.isZero()) {
        if (a.isZero()) {
            flags |= kInvalid;
            return defaultNaN();
        }
        flags |= kZeroDivide;
        return infinity(negative);
    }
    if (a.isZero()) return pack(negative, 0, 0);
    Parts pa = unpack(a);
    Parts pb = unpack(b);
    normalize(pa);
    normalize(pb);
    // 64 quotient bits with the integer bit on top: sigA * 2^63 / sigB when sigA >= sigB (a
    // quotient in [1, 2)), sigA * 2^64 / sigB otherwise (in [1/2, 1), one exponent lower).
    std::int32_t exp = pa.exp - pb.exp + kBias;
    UInt128 numerator = UInt128{pa.sig, 0} >> 1;
    if (pa.sig < pb.sig) {
        numerator = numerator << 1;
        --exp;
    }
    // The high half is below the divisor, so the quotient fits in 64 bits.
    const QuotientRemainder q = divide(numerator, pb.sig);
    // Rounding needs only the next quotient bit (whether twice the remainder reaches the divisor)
    // and a sticky bit for anything after it.
    const std::uint64_t r = q.remainder;
    const bool half = r >= pb.sig - r;
    const std::uint64_t rest = half ? r - (pb.sig - r) : r;
    const std::uint64_t extra = (half ? kHalf : 0u) | (rest != 0 ? 1u : 0u);
    return roundPack(negative, exp, q.quotient, extra, flags);
}

double Extended::toDouble(Extended a, Flags& flags) {
    const std::uint64_t signBit = a.negative() ? 1ull << 63 : 0;
    if (!a.isFinite()) {
        flags |= kInvalid;
        return std::bit_cast<double>(0x7FF8000000000000ull);
    }
    if (a.isZero()) return std::bit_cast<double>(signBit);
    Parts p = unpack(a);
    normalize(p);
    // Unbiased exponent of the integer bit; the double's exponent field would be e + 1023.
    const std::int32_t e = p.exp - kBias;
    if (e + 1023 >= 0x7FF) {
        flags |= kOverflow;
        return std::bit_cast<double>(signBit | 0x7FF0000000000000ull);
    }
    // The significand keeps 53 bits when the result is a normal double, fewer when subnormal:
    // `shift` bits are dropped from the 64.
    const std::int32_t shift = e + 1023 >= 1 ? 11 : 11 + (1 - (e + 1023));
    std::uint64_t kept;
    bool roundUp;
    if (shift >= 65) {
        kept = 0;
        roundUp = false;  // below half of the smallest subnormal
    } else if (shift == 64) {
        kept = 0;
        roundUp = p.sig > kHalf;  // p.sig >= 2^63: at least half; a tie goes to the even 0
    } else {
        kept = p.sig >> shift;
        const std::uint64_t rest = p.sig & ((1ull << shift) - 1);
        const std::uint64_t half = 1ull << (shift - 1);
        roundUp = rest > half || (rest == half && (kept & 1u) != 0);
    }
    // For a normal double, kept holds the hidden bit at 52, which adds one to the exponent
    // field; a carry out of the significand moves into the exponent field by itself.
    std::uint64_t bits = e + 1023 >= 1 ? (static_cast<std::uint64_t>(e + 1022) << 52) + kept : kept;
    if (roundUp) ++bits;
    if ((bits >> 52) >= 0x7FF) {
        flags |= kOverflow;
        return std::bit_cast<double>(signBit | 0x7FF0000000000000ull);
    }
    return std::bit_cast<double>(signBit | bits);
}

std::int64_t Extended::roundToInt(Extended a, Flags& flags) {
    if (!a.isFinite()) {
        flags |= kInvalid;
        return INT64_MIN;
    }
    if (a.isZero()) return 0;
    const Parts p = unpack(a);
    const std::int32_t e = p.exp - kBias;  // the integer bit stands for 2^e
    std::uint64_t magnitude;
    if (e >= 64) {
        flags |= kInvalid;
        return INT64_MIN;
    }
    if (e >= 63) {
        magnitude = p.sig;
    } else if (e >= -1) {
        const std::int32_t shift = 63 - e;  // 1..64
        magnitude = shift == 64 ? 0 : p.sig >> shift;
        const std::uint64_t frac = shift == 64 ? p.sig : p.sig << (64 - shift);
        if (frac > kHalf || (frac == kHalf && (magnitude & 1u) != 0)) ++magnitude;
    } else {
        magnitude = 0;  // below one half
    }
    if (a.negative()) {
        if (magnitude > (1ull << 63)) {
            flags |= kInvalid;
            return INT64_MIN;
        }
        return static_cast<std::int64_t>(0 - magnitude);
    }
    if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) {
        flags |= kInvalid;
        return INT64_MIN;
    }
    return static_cast<std::int64_t>(magnitude);
}

std::partial_ordering operator<=>(Extended a, Extended b) {
    if (!a.isFinite() && a.significand() != kIntegerBit) return std::partial_ordering::unordered;
    if (!b.isFinite() && b.significand() != kIntegerBit) return std::partial_ordering::unordered;
    if (a.isZero() && b.isZero()) return std::partial_ordering::equivalent;
    if (a.negative() != b.negative()) {
        return a.negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    // Same sign: the bit patterns order the magnitudes (subnormals included).
    const UInt128 magA{static_cast<std::uint64_t>(a.expField()), a.significand()};
    const UInt128 magB{static_cast<std::uint64_t>(b.expField()), b.significand()};
    if (magA == magB) return std::partial_ordering::equivalent;
    const bool aLarger = magA > magB;
    return (aLarger != a.negative()) ? std::partial_ordering::greater : std::partial_ordering::less;
}

void raiseFlags(Extended::Flags flags) {
    if ((flags & Extended::kInvalid) != 0) throw EInvalidOp();
    if ((flags & Extended::kZeroDivide) != 0) throw EZeroDivide();
    if ((flags & Extended::kOverflow) != 0) throw EOverflow();
}

double Extended::storeDouble() const {
    Flags flags = 0;
    const double d = toDouble(*this, flags);
    raiseFlags(flags);
    return d;
}

std::int64_t Extended::round() const {
    Flags flags = 0;
    const std::int64_t n = roundToInt(*this, flags);
    raiseFlags(flags);
    return n;
}

namespace {
template <Extended (*Op)(Extended, Extended, Extended::Flags&)>
Extended checked(Extended a, Extended b) {
    Extended::Flags flags = 0;
    const Extended r = Op(a, b, flags);
    raiseFlags(flags);
    return r;
}
}  // namespace

Extended operator+(Extended a, Extended b) { return checked<&Extended::add>(a, b); }
Extended operator-(Extended a, Extended b) { return checked<&Extended::sub>(a, b); }
Extended operator*(Extended a, Extended b) { return checked<&Extended::mul>(a, b); }
Extended operator/(Extended a, Extended b) { return checked<&Extended::div>(a, b); }

}  // namespace runtime
