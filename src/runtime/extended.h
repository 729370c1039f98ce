#pragma once
// Extended: the 80-bit double-extended format (1 sign bit, 15-bit exponent biased by 16383,
// 64-bit significand with an explicit integer bit), computed in software so that every result is
// the same on every processor and compiler. Ours rather than Boost's 80-bit type, which differs
// from the x87 in additions at an exponent gap of 65 and has no subnormals.
//
// Every operation rounds its exact result once, to nearest with ties to even, to 64 significant
// bits, through one shared rounding routine. Results below the normal range are kept as subnormal
// values (exponent field 0, integer bit clear); a result beyond the largest finite value is
// reported as overflow. No operation ever produces an infinity or a NaN: the arithmetic of both
// programs stops at the first fault, as the floating-point unit does with its faults unmasked.
//
// Two ways to call each operation:
//   - the named functions (add, mul, ...) take a Flags& and set bits in it, never throw, and
//     return the value the hardware would give with faults masked (an infinity on overflow);
//   - the operators throw EOverflow, EZeroDivide or EInvalidOp at the first fault.

#include <compare>
#include <cstdint>

namespace runtime {

class Extended {
  public:
    enum Flag : unsigned { kOverflow = 1u, kZeroDivide = 2u, kInvalid = 4u };
    using Flags = unsigned;

    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kMaxExpField = 0x7FFF;

    constexpr Extended() = default;  // +0
    static constexpr Extended fromBits(std::uint16_t signExp, std::uint64_t significand) {
        Extended e;
        e.signExp_ = signExp;
        e.sig_ = significand;
        return e;
    }

    // Exact conversions in.
    static Extended fromInt(std::int64_t value);
    static Extended fromUint(std::uint64_t value);
    static Extended fromDouble(double value);

    // The extended value nearest to 25.4 (just below it), the inch in millimetres.
    static Extended inchMillimetres();

    std::uint16_t signExp() const { return signExp_; }
    std::uint64_t significand() const { return sig_; }
    bool negative() const { return (signExp_ & 0x8000u) != 0; }
    int expField() const { return signExp_ & 0x7FFF; }
    bool isZero() const { return sig_ == 0 && expField() == 0; }
    bool isFinite() const { return expField() != kMaxExpField; }

    // Arithmetic, each rounded once.
    static Extended add(Extended a, Extended b, Flags& flags);
    static Extended sub(Extended a, Extended b, Flags& flags);
    static Extended mul(Extended a, Extended b, Flags& flags);
    static Extended div(Extended a, Extended b, Flags& flags);

    // The store to double: rounded once to 53 bits (subnormal doubles kept); kOverflow when the
    // magnitude is beyond the largest double.
    static double toDouble(Extended a, Flags& flags);
    // Rounding to a 64-bit integer, halves to even; kInvalid when it does not fit.
    static std::int64_t roundToInt(Extended a, Flags& flags);

    // Throwing forms.
    double storeDouble() const;
    std::int64_t round() const;
    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    Extended operator-() const {
        return fromBits(static_cast<std::uint16_t>(signExp_ ^ 0x8000u), sig_);
    }
    Extended abs() const { return fromBits(static_cast<std::uint16_t>(signExp_ & 0x7FFFu), sig_); }

    // Ordered comparison; both zeros are equal.
    friend std::partial_ordering operator<=>(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

    // Exact bit equality, for tests.
    bool sameBits(Extended other) const { return signExp_ == other.signExp_ && sig_ == other.sig_; }

  private:
    std::uint16_t signExp_ = 0;
    std::uint64_t sig_ = 0;
};

// Raises the fault that a set of flags reports, if any.
void raiseFlags(Extended::Flags flags);

}  // namespace runtime
