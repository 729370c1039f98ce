// The quick paths of the conversions against the general ones they stand for: the roundings of
// PowerOfTen against Extended's multiplication and division (seeded random operands of every
// length, and those next to a rounding boundary), and the one-pass text reading against the
// stepwise one (seeded random texts of the accepted form and near it).

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "runtime/errors.h"
#include "runtime/extended.h"
#include "runtime/float_to_text.h"
#include "runtime/power_of_ten.h"
#include "runtime/text_to_float.h"

namespace {

using runtime::Extended;
using runtime::PowerOfTen;

constexpr int kDraws = 50000;

std::uint64_t fivePower(int k) {
    std::uint64_t p = 1;
    for (int i = 0; i < k; ++i) p *= 5;
    return p;
}

// A random integer of a random length (1 to 64 bits), so short texts are drawn as often as long.
std::uint64_t anyLength(std::mt19937_64& random) {
    const int bits = static_cast<int>(random() % 64) + 1;
    const std::uint64_t m = bits == 64 ? random() : random() & ((1ull << bits) - 1);
    return m == 0 ? 1 : m;
}

// a * b modulo n, for a, b < n < 2^63, without a wider integer type.
std::uint64_t mulMod(std::uint64_t a, std::uint64_t b, std::uint64_t n) {
    std::uint64_t r = 0;
    for (; b != 0; b >>= 1) {
        if ((b & 1u) != 0 && (r += a) >= n) r -= n;
        if ((a += a) >= n) a -= n;
    }
    return r;
}

// A 64-bit m with m * 2^shift = remainder (mod n), n odd; 0 when none fits.
std::uint64_t nearTie(std::uint64_t n, int shift, std::uint64_t remainder,
                      std::mt19937_64& random) {
    if (n == 1 || shift < 0) return 0;
    std::uint64_t inverse = 1;  // of 2^shift modulo n; (n + 1) / 2 is the inverse of 2
    for (int i = 0; i < shift; ++i) inverse = mulMod(inverse, (n + 1) / 2, n);
    const std::uint64_t residue = mulMod(remainder % n, inverse, n);
    const std::uint64_t lowest = (0x8000000000000000ull - residue + n - 1) / n;
    const std::uint64_t highest = (UINT64_MAX - residue) / n;
    return residue + n * (lowest + random() % (highest - lowest + 1));
}

void expectSameProduct(Extended x, int k) {
    Extended::Flags flags = 0;
    const Extended general = Extended::mul(x, PowerOfTen::get(k), flags);
    const Extended quick = PowerOfTen::multiply(x, k);
    EXPECT_TRUE(quick.sameBits(general))
        << std::hex << x.signExp() << ' ' << x.significand() << " * 10^" << std::dec << k;
}

// Returns false when the quick quotient left the rounding to the general division.
bool expectSameQuotient(std::uint64_t m, int k) {
    Extended::Flags flags = 0;
    const Extended general = Extended::div(Extended::fromUint(m), PowerOfTen::get(k), flags);
    Extended quick;
    if (!PowerOfTen::divide(m, k, quick)) return false;
    EXPECT_TRUE(quick.sameBits(general)) << m << " / 10^" << k;
    return true;
}

TEST(PowerOfTenTest, ExactPowersMadeOnTheSpotAreTheTabledOnes) {
    for (int n = 0; n <= PowerOfTen::kMaxExact; ++n)
        EXPECT_TRUE(PowerOfTen::exact(n).sameBits(PowerOfTen::get(n))) << n;
}

TEST(PowerOfTenTest, QuickProductIsTheRoundedProduct) {
    std::mt19937_64 random(20261216);
    for (int i = 0; i < kDraws; ++i) {
        const int k = static_cast<int>(random() % (PowerOfTen::kMaxExact + 1));
        // Integers as texts give them, and doubles' significands below 2^64 as numbers show.
        expectSameProduct(Extended::fromUint(anyLength(random)), k);
        const auto exp = static_cast<std::uint16_t>(Extended::kBias - 40 + random() % 104);
        expectSameProduct(Extended::fromBits(exp, random() | 0x8000000000000000ull), k);
        // Products whose j bits below the leading 64 are exactly one half, or one unit beside
        // it: a 64-bit significand with sig * 5^k = 2^(j - 1) (mod 2^j), j = 5^k's bits (or
        // one fewer when the product has a bit less).
        const std::uint64_t five = fivePower(k);
        const int bits = static_cast<int>(std::bit_width(five));
        std::uint64_t inverse = five;  // of 5^k modulo 2^64, by Newton's iteration
        for (int step = 0; step < 5; ++step) inverse *= 2 - five * inverse;
        for (int j = bits - 1; j <= bits && j >= 1; ++j) {
            const std::uint64_t mask = (1ull << j) - 1;
            for (std::uint64_t below :
                 {1ull << (j - 1), (1ull << (j - 1)) - 1, (1ull << (j - 1)) + 1}) {
                const std::uint64_t low = (below * inverse) & mask;
                const std::uint64_t sig = (random() & ~mask) | low | 0x8000000000000000ull;
                expectSameProduct(Extended::fromBits(Extended::kBias, sig), k);
            }
        }
    }
}

TEST(PowerOfTenTest, QuickQuotientIsTheRoundedQuotient) {
    std::mt19937_64 random(12162026);
    int undecided = 0;
    for (int i = 0; i < kDraws; ++i) {
        const int k = static_cast<int>(random() % PowerOfTen::kMaxExact) + 1;
        const std::uint64_t five = fivePower(k);
        if (!expectSameQuotient(anyLength(random), k)) ++undecided;
        // Exact quotients, and the integers beside them whose quotients lie closest to one.
        const std::uint64_t q = anyLength(random) % (UINT64_MAX / five) + 1;
        for (std::uint64_t m : {q * five, q * five - 1, q * five + 1}) {
            if (m != 0) expectSameQuotient(m, k);
        }
        // Integers whose quotients by 5^k lie half a unit of 2^-(e) beside a tie: with 64
        // quotient bits m * 2^e / 5^k, the remainder of m * 2^e is (5^k -+ 1) / 2.
        for (int e = 0; e <= 2; ++e) {
            const int shift = static_cast<int>(std::bit_width(five)) - e;
            for (std::uint64_t half : {(five - 1) / 2, (five + 1) / 2}) {
                const std::uint64_t m = nearTie(five, shift, half, random);
                if (m != 0) expectSameQuotient(m, k);
            }
        }
    }
    // The reciprocal decides all but a vanishing share of arbitrary quotients.
    EXPECT_LT(undecided, 10);
}

TEST(FloatToTextTest, WholeNumbersBelowTenToTheFifteenAreTheirDigits) {
    std::mt19937_64 random(15);
    for (int i = 0; i < kDraws; ++i) {
        const std::int64_t whole =
            static_cast<std::int64_t>(anyLength(random) % 1000000000000000ull) *
            (random() % 2 == 0 ? 1 : -1);
        EXPECT_EQ(runtime::floatToText(static_cast<double>(whole), U','), std::to_string(whole));
    }
    // The first whole number that needs the exponent form.
    EXPECT_EQ(runtime::floatToText(1e15, U'.'), "1E15");
    EXPECT_EQ(runtime::floatToText(999999999999999.0, U'.'), "999999999999999");
}

// A text made of the pieces of the accepted form, each present or not, with now and then a
// character that does not belong.
std::string randomText(std::mt19937_64& random, const std::string& separator) {
    // A count below n, as a size on every target (size_t is 32 bits wide on some).
    const auto below = [&](std::uint64_t n) { return static_cast<std::size_t>(random() % n); };
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    const auto digits = [&](int most) {
        std::string s(below(static_cast<std::uint64_t>(most + 1)), '0');
        for (char& c : s) c = static_cast<char>('0' + random() % 10);
        return s;
    };
    std::string text;
    if (chance(10)) text.append(below(3) + 1, ' ');
    if (chance(30)) text += chance(50) ? '-' : '+';
    text += digits(chance(90) ? 10 : 24);
    if (chance(50)) text += separator + digits(chance(90) ? 8 : 24);
    if (chance(20)) {
        text += chance(50) ? 'e' : 'E';
        if (chance(50)) text += chance(50) ? '-' : '+';
        text += digits(4);
    }
    if (chance(10)) text.append(below(3) + 1, ' ');
    if (chance(5)) text.insert(below(text.size() + 1), 1, "x.,\t e"[below(6)]);
    return text;
}

TEST(TextToFloatTest, OnePassReadingIsTheStepwiseReading) {
    std::mt19937_64 random(16122026);
    for (const char32_t separator : {U'.', U',', U'\u066B'}) {
        const std::string sep = separator == U'.' ? "." : separator == U',' ? "," : "\u066B";
        for (int i = 0; i < kDraws; ++i) {
            const std::string text = randomText(random, sep);
            std::string stepwiseError;
            Extended stepwise;
            try {
                stepwise = runtime::textToFloatStepwise(text, separator);
            } catch (const runtime::EConvertError& e) {
                stepwiseError = e.what();
            }
            try {
                const Extended quick = runtime::textToFloat(text, separator);
                EXPECT_TRUE(stepwiseError.empty()) << '"' << text << '"';
                EXPECT_TRUE(quick.sameBits(stepwise)) << '"' << text << '"';
            } catch (const runtime::EConvertError& e) {
                EXPECT_EQ(e.what(), stepwiseError) << '"' << text << '"';
            }
        }
    }
}

}  // namespace
