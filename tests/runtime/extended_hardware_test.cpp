// Extended against the x87 unit: every operation, bit for bit, over millions of seeded random
// and boundary operands. Runs only where long double is the 80-bit format with a 64-bit
// significand; the unit's default state on such machines (round to nearest, 64-bit precision,
// faults masked) is exactly the arithmetic Extended implements, so the hardware is the reference.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "runtime/errors.h"
#include "runtime/extended.h"

namespace {

using runtime::Extended;

constexpr bool kHardwareExtended = std::numeric_limits<long double>::digits == 64;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

#ifdef NDEBUG
constexpr bool kOptimised = !kSanitized;
#else
constexpr bool kOptimised = false;
#endif

// Operations per test: a million in the optimised build, a tenth of that otherwise so the
// sanitizer run stays within seconds.
constexpr int scaled(int optimisedCount) {
    return kOptimised ? optimisedCount : optimisedCount / 10;
}

constexpr std::uint64_t kTop = 0x8000000000000000u;
constexpr int kMaxFiniteExp = 0x7FFE;

// The long double with the bit pattern of an Extended, and back. Bytes 0..7 hold the significand,
// bytes 8..9 the sign and exponent (little-endian x86). The buffer holds both the ten bytes and a
// whole long double, so these compile and stay in bounds where long double is narrower (the tests
// are skipped there).
constexpr std::size_t kBufferBytes = sizeof(long double) > 10 ? sizeof(long double) : 10;

long double toHardware(Extended e) {
    unsigned char bytes[kBufferBytes] = {};
    const std::uint64_t sig = e.significand();
    const std::uint16_t se = e.signExp();
    std::memcpy(bytes, &sig, 8);
    std::memcpy(bytes + 8, &se, 2);
    long double x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

Extended fromHardware(long double x) {
    unsigned char bytes[kBufferBytes] = {};
    std::memcpy(bytes, &x, sizeof x);
    std::uint64_t sig;
    std::uint16_t se;
    std::memcpy(&sig, bytes, 8);
    std::memcpy(&se, bytes + 8, 2);
    return Extended::fromBits(se, sig);
}

std::uint64_t doubleBits(double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

double doubleFromBits(std::uint64_t u) {
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

std::string hex(Extended e) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04" PRIX16 ":%016" PRIX64, e.signExp(), e.significand());
    return buf;
}

std::string hexDouble(double d) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016" PRIX64, doubleBits(d));
    return buf;
}

std::string flagText(Extended::Flags f) {
    std::string s;
    if (f & Extended::kOverflow) s += "O";
    if (f & Extended::kZeroDivide) s += "Z";
    if (f & Extended::kInvalid) s += "I";
    return s.empty() ? "-" : s;
}

// The hardware operations. Operands pass through volatile storage so the compiler can neither
// fold them at compile time nor keep a result in a wider or narrower form than the one stored.
long double hwAdd(long double a, long double b) {
    volatile long double va = a, vb = b;
    volatile long double r = va + vb;
    return r;
}
long double hwSub(long double a, long double b) {
    volatile long double va = a, vb = b;
    volatile long double r = va - vb;
    return r;
}
long double hwMul(long double a, long double b) {
    volatile long double va = a, vb = b;
    volatile long double r = va * vb;
    return r;
}
long double hwDiv(long double a, long double b) {
    volatile long double va = a, vb = b;
    volatile long double r = va / vb;
    return r;
}
double hwToDouble(long double a) {
    volatile long double va = a;
    volatile double r = static_cast<double>(va);
    return r;
}

// Seeded operands of every kind: zeros, subnormals, normals from the bottom to the top of the
// range, significands with few or many bits set, and pairs shaped so the exact result lies on or
// next to a rounding boundary.
class Operands {
  public:
    explicit Operands(std::uint64_t seed) : rng_(seed) {}

    std::uint64_t bits() { return rng_(); }
    int between(int lo, int hi) {
        return lo + static_cast<int>(rng_() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool chance(int oneIn) { return rng_() % static_cast<std::uint64_t>(oneIn) == 0; }

    // A significand with the integer bit set.
    std::uint64_t normalSignificand() {
        const std::uint64_t r = bits();
        const int k = between(0, 63);
        switch (between(0, 8)) {
            case 0:
                return kTop;
            case 1:
                return ~std::uint64_t{0};
            case 2:
                return kTop | (std::uint64_t{1} << k);
            case 3:
                return kTop | ((std::uint64_t{1} << k) - 1);
            case 4:
                return ~std::uint64_t{0} << k | kTop;
            case 5:
                return kTop | (r & bits() & bits());
            case 6:
                return kTop | (std::uint64_t{1} << k) | 1;
            default:
                return kTop | r;
        }
    }

    // A value from unbiased exponent field `exp` (may be out of range) and a normal significand:
    // fields below 1 give the subnormal (or zero) that the same value shifted down gives, fields
    // above the top are clamped.
    static Extended make(bool negative, int exp, std::uint64_t sig) {
        const std::uint16_t sign = negative ? 0x8000u : 0u;
        if (exp >= 1) {
            if (exp > kMaxFiniteExp) exp = kMaxFiniteExp;
            return Extended::fromBits(static_cast<std::uint16_t>(sign | exp), sig | kTop);
        }
        const int shift = 1 - exp;
        const std::uint64_t sub = shift >= 64 ? 0 : (sig | kTop) >> shift;
        return Extended::fromBits(sign, sub);
    }

    int exponent() {
        switch (between(0, 5)) {
            case 0:
                return between(1, kMaxFiniteExp);
            case 1:
                return between(-70, 70);  // subnormals and the bottom of the normal range
            case 2:
                return between(kMaxFiniteExp - 70, kMaxFiniteExp);
            default:
                return Extended::kBias + between(-80, 80);
        }
    }

    Extended any() {
        const bool negative = chance(2);
        switch (between(0, 15)) {
            case 0:
                return make(negative, 0, 0);  // signed zero
            case 1: {                         // subnormal with an arbitrary pattern
                const std::uint64_t sig = (bits() >> between(1, 63)) | 1;
                return Extended::fromBits(negative ? 0x8000u : 0u, sig & ~kTop);
            }
            case 2:
                return Extended::fromBits(negative ? 0x8000u : 0u, 1);  // smallest
            case 3:
                return Extended::fromBits(negative ? 0x8000u : 0u, kTop - 1);  // largest sub
            default:
                return make(negative, exponent(), normalSignificand());
        }
    }

    // A second operand of an addition placed relative to the first: equal or opposite values,
    // neighbours, and exponent gaps up to past the significand's width (64, 65: the smaller
    // operand lands exactly on or beside the half of the larger one's last place).
    Extended addend(Extended a) {
        const bool negative = chance(2);
        const int ea = a.expField() == 0 ? 1 : a.expField();
        switch (between(0, 7)) {
            case 0:
                return chance(2) ? a : -a;
            case 1: {  // a neighbour of a's magnitude, same exponent field
                std::uint64_t sig = a.significand() + (chance(2) ? 1 : ~std::uint64_t{0});
                const bool normal = a.expField() != 0;
                if (normal != ((sig & kTop) != 0)) sig = a.significand();
                return Extended::fromBits(
                    static_cast<std::uint16_t>((negative ? 0x8000u : 0u) |
                                               static_cast<unsigned>(a.expField())),
                    sig);
            }
            case 2: {
                const int gap = between(62, 67);
                const std::uint64_t sig = chance(2) ? kTop : normalSignificand();
                return make(negative, ea - gap, sig);
            }
            case 3:
                return make(negative, ea - between(-3, 3), normalSignificand());
            default:
                return make(negative, ea - between(-130, 130), normalSignificand());
        }
    }

    // Factors whose exact product has its remainder below the 64 kept bits at exactly one half:
    // sa = 2^k u, sb = 2^(63-k) v with u, v odd give sa * sb = 2^63 u v, whose low 64 bits are
    // 2^63 (a tie when the product has 128 bits); sb = 2^(62-k) v gives low 63 bits of 2^62 (a
    // tie when it has 127).
    void tieFactors(std::uint64_t& sa, std::uint64_t& sb) {
        const int k = between(0, 62);
        const std::uint64_t u = ((bits() >> k) | (std::uint64_t{1} << (63 - k))) | 1;
        sa = u << k;
        const bool wide = chance(2);
        const int vBits = wide ? k + 1 : k + 2;  // v in [2^(vBits-1), 2^vBits)
        const std::uint64_t vTop = std::uint64_t{1} << (vBits - 1);
        const std::uint64_t vMask =
            vBits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << vBits) - 1;
        const std::uint64_t v = ((bits() & vMask) | vTop) | 1;
        sb = v << (wide ? 63 - k : 62 - k);
    }

    // A second operand of a product or quotient whose exponent puts the result near overflow,
    // near or below the bottom of the normal range, or anywhere. `quotient` mirrors the exponent.
    Extended factor(Extended a, bool quotient) {
        const bool negative = chance(2);
        const int ea = a.expField();
        int target;  // the unbiased exponent field the result should land near
        switch (between(0, 4)) {
            case 0:
                target = kMaxFiniteExp + between(-2, 2);
                break;
            case 1:
                target = between(-70, 3);
                break;
            case 2:
                target = between(-140, -60);
                break;
            default:
                return chance(3) ? any() : make(negative, exponent(), normalSignificand());
        }
        const int eb = quotient ? ea - target + Extended::kBias : target - ea + Extended::kBias;
        std::uint64_t sig = normalSignificand();
        if (chance(3)) sig = kTop;  // a power of two: shifts a's bits across the boundary exactly
        return make(negative, eb, sig);
    }

  private:
    std::mt19937_64 rng_;
};

// Collects mismatches, prints the first few with their operands in hex, and fails the test with
// the total.
class Mismatches {
  public:
    explicit Mismatches(const char* op) : op_(op) {}
    ~Mismatches() { EXPECT_EQ(count_, 0) << op_ << ": mismatches out of " << checked_; }

    void checked() { ++checked_; }
    void report(const std::string& text) {
        if (count_++ < kShown) ADD_FAILURE() << text;
    }

  private:
    static constexpr int kShown = 12;
    const char* op_;
    long count_ = 0;
    long checked_ = 0;
};

class ExtendedHardwareTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!kHardwareExtended) GTEST_SKIP() << "long double is not the 80-bit extended format";
    }
};

// The flags the hardware's result implies: with finite operands an infinity can only come from
// overflow, and a NaN only from 0/0.
Extended::Flags expectedFlags(long double r) {
    if (std::isnan(r)) return Extended::kInvalid;
    if (std::isinf(r)) return Extended::kOverflow;
    return 0;
}

using SoftOp = Extended (*)(Extended, Extended, Extended::Flags&);
using HardOp = long double (*)(long double, long double);

void checkBinary(Mismatches& m, const char* name, SoftOp soft, HardOp hard, Extended a, Extended b,
                 bool divide) {
    m.checked();
    const long double hr = hard(toHardware(a), toHardware(b));
    Extended::Flags want = expectedFlags(hr);
    if (divide && b.isZero() && !a.isZero()) want = Extended::kZeroDivide;
    Extended::Flags got = 0;
    const Extended r = soft(a, b, got);
    const Extended h = fromHardware(hr);
    if (got != want || (want == 0 && !r.sameBits(h))) {
        m.report(hex(a) + " " + name + " " + hex(b) + ": got " + hex(r) + " flags " +
                 flagText(got) + ", hardware " + hex(h) + " flags " + flagText(want));
    }
}

void runBinary(const char* name, SoftOp soft, HardOp hard, std::uint64_t seed, bool isAdd,
               bool divide) {
    Mismatches m(name);
    Operands g(seed);
    const int n = scaled(1'000'000);
    for (int i = 0; i < n; ++i) {
        const Extended a = g.any();
        Extended b;
        if (isAdd) {
            b = g.chance(4) ? g.any() : g.addend(a);
        } else if (!divide && g.chance(6)) {
            std::uint64_t sa, sb;
            g.tieFactors(sa, sb);
            const int ea = g.exponent(), eb = g.exponent();
            checkBinary(m, name, soft, hard, Operands::make(g.chance(2), ea, sa),
                        Operands::make(g.chance(2), eb, sb), divide);
            continue;
        } else {
            b = g.chance(40) ? Extended::fromBits(g.chance(2) ? 0x8000u : 0u, 0)
                             : g.factor(a, divide);
        }
        checkBinary(m, name, soft, hard, a, b, divide);
    }
}

TEST_F(ExtendedHardwareTest, AddMatchesHardware) {
    runBinary("+", &Extended::add, &hwAdd, 0xADD0001, true, false);
}

TEST_F(ExtendedHardwareTest, SubMatchesHardware) {
    runBinary("-", &Extended::sub, &hwSub, 0x50B0002, true, false);
}

TEST_F(ExtendedHardwareTest, MulMatchesHardware) {
    runBinary("*", &Extended::mul, &hwMul, 0x3B10003, false, false);
}

TEST_F(ExtendedHardwareTest, DivMatchesHardware) {
    runBinary("/", &Extended::div, &hwDiv, 0xD170004, false, true);
}

// Cases that must hold whatever the random stream gives: signed zeros under round to nearest,
// the faults of division, the largest values and the smallest.
TEST_F(ExtendedHardwareTest, FixedCasesMatchHardware) {
    const Extended pz = Extended::fromBits(0, 0), nz = Extended::fromBits(0x8000, 0);
    const Extended one = Extended::fromBits(0x3FFF, kTop);
    const Extended max = Extended::fromBits(0x7FFE, ~std::uint64_t{0});
    const Extended minNormal = Extended::fromBits(1, kTop);
    const Extended minSub = Extended::fromBits(0, 1);
    const Extended maxSub = Extended::fromBits(0, kTop - 1);
    const Extended x = Extended::fromBits(0x4006, 0xB9A0000000000000);  // 185.25
    const Extended values[] = {pz,         nz,     one,     -one,   max,     -max, minNormal,
                               -minNormal, minSub, -minSub, maxSub, -maxSub, x,    -x};
    struct Op {
        const char* name;
        SoftOp soft;
        HardOp hard;
        bool divide;
    };
    const Op ops[] = {{"+", &Extended::add, &hwAdd, false},
                      {"-", &Extended::sub, &hwSub, false},
                      {"*", &Extended::mul, &hwMul, false},
                      {"/", &Extended::div, &hwDiv, true}};
    for (const Op& op : ops) {
        Mismatches m(op.name);
        for (Extended a : values)
            for (Extended b : values) checkBinary(m, op.name, op.soft, op.hard, a, b, op.divide);
    }
    Extended::Flags f = 0;
    EXPECT_EQ(hex(Extended::add(x, -x, f)), "0000:0000000000000000") << "x + (-x) is +0";
    EXPECT_EQ(hex(Extended::add(nz, nz, f)), "8000:0000000000000000") << "-0 + -0 is -0";
    EXPECT_EQ(hex(Extended::sub(x, x, f)), "0000:0000000000000000") << "x - x is +0";
    EXPECT_EQ(f, 0u);
    f = 0;
    Extended::div(one, pz, f);
    EXPECT_EQ(flagText(f), "Z") << "1 / 0";
    f = 0;
    Extended::div(nz, pz, f);
    EXPECT_EQ(flagText(f), "I") << "-0 / 0";
    f = 0;
    Extended::mul(max, max, f);
    EXPECT_EQ(flagText(f), "O") << "max * max";
}

TEST_F(ExtendedHardwareTest, ComparisonMatchesHardware) {
    Mismatches m("<=>");
    Operands g(0xC0300005);
    const int n = scaled(1'000'000);
    for (int i = 0; i < n; ++i) {
        const Extended a = g.any();
        const Extended b = g.chance(3) ? g.any() : g.addend(a);
        m.checked();
        volatile long double ha = toHardware(a), hb = toHardware(b);
        const std::partial_ordering want = ha < hb    ? std::partial_ordering::less
                                           : ha > hb  ? std::partial_ordering::greater
                                           : ha == hb ? std::partial_ordering::equivalent
                                                      : std::partial_ordering::unordered;
        const std::partial_ordering got = a <=> b;
        if (got != want || (a == b) != (want == 0)) {
            auto name = [](std::partial_ordering o) {
                return o < 0 ? "less" : o > 0 ? "greater" : o == 0 ? "equal" : "unordered";
            };
            m.report(hex(a) + " <=> " + hex(b) + ": got " + name(got) + ", hardware " + name(want));
        }
    }
}

TEST_F(ExtendedHardwareTest, FromIntegersMatchHardware) {
    Mismatches m("fromInt/fromUint");
    Operands g(0x1A70006);
    const int n = scaled(1'000'000);
    for (int i = 0; i < n; ++i) {
        std::uint64_t u = g.bits();
        switch (g.between(0, 5)) {
            case 0:
                u >>= g.between(0, 63);
                break;
            case 1:
                u = std::uint64_t{1} << g.between(0, 63);
                break;
            case 2:
                u = (std::uint64_t{1} << g.between(0, 63)) +
                    static_cast<std::uint64_t>(g.between(-2, 2));
                break;
            case 3:
                u = static_cast<std::uint64_t>(g.between(-3, 3));
                break;
            default:
                break;
        }
        m.checked();
        volatile std::uint64_t vu = u;
        volatile long double hu = static_cast<long double>(vu);
        const Extended su = Extended::fromUint(u);
        if (!su.sameBits(fromHardware(hu))) {
            m.report("fromUint(" + std::to_string(u) + "): got " + hex(su) + ", hardware " +
                     hex(fromHardware(hu)));
        }
        const auto s = static_cast<std::int64_t>(u);
        volatile std::int64_t vs = s;
        volatile long double hs = static_cast<long double>(vs);
        const Extended ss = Extended::fromInt(s);
        if (!ss.sameBits(fromHardware(hs))) {
            m.report("fromInt(" + std::to_string(s) + "): got " + hex(ss) + ", hardware " +
                     hex(fromHardware(hs)));
        }
    }
}

TEST_F(ExtendedHardwareTest, FromDoubleMatchesHardware) {
    Mismatches m("fromDouble");
    Operands g(0xD0B0007);
    const int n = scaled(1'000'000);
    for (int i = 0; i < n; ++i) {
        std::uint64_t u = g.bits();
        switch (g.between(0, 4)) {
            case 0:
                u &= 0x800FFFFFFFFFFFFFu;
                break;  // zero or subnormal
            case 1:
                u &= 0x800FFFFFFFFFFFFFu >> g.between(0, 52) | 0x8000000000000000u;
                break;
            case 2:
                u = (u & 0x8000000000000000u) | 0x7FEFFFFFFFFFFFFFu;
                break;  // largest
            default:
                break;
        }
        if ((u & 0x7FF0000000000000u) == 0x7FF0000000000000u) u ^= 0x0010000000000000u;
        const double d = doubleFromBits(u);
        m.checked();
        volatile double vd = d;
        volatile long double h = static_cast<long double>(vd);
        const Extended s = Extended::fromDouble(d);
        if (!s.sameBits(fromHardware(h))) {
            m.report("fromDouble(" + hexDouble(d) + "): got " + hex(s) + ", hardware " +
                     hex(fromHardware(h)));
        }
    }
}

TEST_F(ExtendedHardwareTest, ToDoubleMatchesHardware) {
    Mismatches m("toDouble");
    Operands g(0x70D0008);
    const int n = scaled(1'000'000);
    constexpr int kDoubleMaxExp = Extended::kBias + 1023;  // field of the largest doubles
    constexpr int kDoubleMinExp = Extended::kBias - 1022;  // field of the smallest normal double
    for (int i = 0; i < n; ++i) {
        Extended a;
        const bool negative = g.chance(2);
        std::uint64_t sig = g.normalSignificand();
        // The 11 bits a double drops: exactly half, just below or above half, or random.
        switch (g.between(0, 3)) {
            case 0:
                sig = (sig & ~std::uint64_t{0x7FF}) | 0x400;
                break;
            case 1:
                sig = (sig & ~std::uint64_t{0x7FF}) | 0x3FF;
                break;
            case 2:
                sig = (sig & ~std::uint64_t{0x7FF}) | 0x401;
                break;
            default:
                break;
        }
        switch (g.between(0, 5)) {
            case 0:
                a = Operands::make(negative, kDoubleMaxExp + g.between(-1, 1), sig);
                break;
            case 1: {
                // Subnormal doubles: the dropped bits move up with the exponent, so set the
                // half pattern at the right place for this exponent.
                const int e = kDoubleMinExp - g.between(-1, 55);
                const int dropped = 11 + (kDoubleMinExp - e);
                if (dropped < 64 && g.chance(2)) {
                    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
                    sig = (sig & ~((half << 1) - 1)) | half;
                    if (g.chance(2)) sig += g.chance(2) ? 1 : ~std::uint64_t{0};
                }
                a = Operands::make(negative, e, sig);
                break;
            }
            case 2:
                a = g.any();
                break;
            default:
                a = Operands::make(negative, g.between(kDoubleMinExp - 70, kDoubleMaxExp + 2), sig);
        }
        m.checked();
        const double h = hwToDouble(toHardware(a));
        const Extended::Flags want = std::isinf(h) ? Extended::Flags{Extended::kOverflow} : 0u;
        Extended::Flags got = 0;
        const double s = Extended::toDouble(a, got);
        if (got != want || (want == 0 && doubleBits(s) != doubleBits(h))) {
            m.report("toDouble(" + hex(a) + "): got " + hexDouble(s) + " flags " + flagText(got) +
                     ", hardware " + hexDouble(h) + " flags " + flagText(want));
        }
    }
}

TEST_F(ExtendedHardwareTest, RoundToIntMatchesHardware) {
    Mismatches m("roundToInt");
    Operands g(0x50D0009);
    const int n = scaled(1'000'000);
    for (int i = 0; i < n; ++i) {
        Extended a;
        const bool negative = g.chance(2);
        const int k = g.between(-3, 64);  // value in [2^k, 2^(k+1))
        std::uint64_t sig = g.normalSignificand();
        const int fracBits = 63 - k;  // bits of the significand below the units place
        if (fracBits >= 1 && fracBits <= 63 && g.chance(2)) {
            const std::uint64_t half = std::uint64_t{1} << (fracBits - 1);
            sig = (sig & ~((half << 1) - 1)) | half;  // exactly n + 1/2
            if (g.chance(3)) sig += g.chance(2) ? 1 : ~std::uint64_t{0};
        }
        a = g.chance(8) ? g.any() : Operands::make(negative, Extended::kBias + k, sig);
        m.checked();
        volatile long double ha = toHardware(a);
        const long double r = rintl(ha);
        const bool fits = r >= -0x1p63L && r < 0x1p63L;
        const Extended::Flags want = fits ? 0u : Extended::Flags{Extended::kInvalid};
        const long long h = fits ? llrintl(ha) : 0;
        Extended::Flags got = 0;
        const std::int64_t s = Extended::roundToInt(a, got);
        if (got != want || (fits && s != h)) {
            m.report("roundToInt(" + hex(a) + "): got " + std::to_string(s) + " flags " +
                     flagText(got) + ", hardware " + std::to_string(h) + " flags " +
                     flagText(want));
        }
    }
}

// The throwing forms give the named forms' values and raise the fault their flags report.
TEST_F(ExtendedHardwareTest, OperatorsAgreeWithNamedForms) {
    Operands g(0x0E7A000A);
    const int n = scaled(100'000);
    int mismatches = 0;
    for (int i = 0; i < n && mismatches < 12; ++i) {
        const Extended a = g.any();
        const Extended b = g.chance(2) ? g.factor(a, g.chance(2)) : g.addend(a);
        struct Case {
            const char* name;
            SoftOp named;
            Extended (*op)(Extended, Extended);
        };
        const Case cases[] = {
            {"+", &Extended::add, [](Extended x, Extended y) { return x + y; }},
            {"-", &Extended::sub, [](Extended x, Extended y) { return x - y; }},
            {"*", &Extended::mul, [](Extended x, Extended y) { return x * y; }},
            {"/", &Extended::div, [](Extended x, Extended y) { return x / y; }},
        };
        for (const Case& c : cases) {
            Extended::Flags f = 0;
            const Extended want = c.named(a, b, f);
            std::string got;
            try {
                got = hex(c.op(a, b));
            } catch (const runtime::EOverflow&) {
                got = "EOverflow";
            } catch (const runtime::EZeroDivide&) {
                got = "EZeroDivide";
            } catch (const runtime::EInvalidOp&) {
                got = "EInvalidOp";
            }
            const std::string expected = (f & Extended::kInvalid)      ? "EInvalidOp"
                                         : (f & Extended::kZeroDivide) ? "EZeroDivide"
                                         : (f & Extended::kOverflow)   ? "EOverflow"
                                                                       : hex(want);
            if (got != expected) {
                ++mismatches;
                ADD_FAILURE() << hex(a) << " " << c.name << " " << hex(b) << ": operator gives "
                              << got << ", named form " << expected;
            }
        }
    }
}

}  // namespace
