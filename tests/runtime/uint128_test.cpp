// The 128-bit helper under Extended: the carries between its halves and every correction path of
// its long division. Extended itself is checked against the hardware elsewhere; these cases reach
// the digit corrections that random operands there meet only rarely.

#include "runtime/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>

namespace runtime {
void PrintTo(UInt128 x, std::ostream* os) { *os << std::hex << x.hi << ':' << x.lo; }
}  // namespace runtime

namespace {

using runtime::UInt128;

constexpr std::uint64_t kAll = ~std::uint64_t{0};

TEST(UInt128Test, MultiplyGivesTheFullProduct) {
    struct Row {
        std::uint64_t a, b, hi, lo;
    };
    // clang-format off
    const Row rows[] = {
        {0, kAll, 0, 0},
        {kAll, kAll, 0xFFFFFFFFFFFFFFFE, 0x0000000000000001},  // every partial product carries
        {kAll, 0x0000000100000001, 0x0000000100000000, 0xFFFFFFFEFFFFFFFF},
        {0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000000000000, 0xFFFFFFFE00000001},
        {0x0000000100000000, 0x0000000100000000, 0x0000000000000001, 0x0000000000000000},
        {0x123456789ABCDEF0, 0x0FEDCBA987654321, 0x0121FA00AD77D742, 0x2236D88FE5618CF0},
        {0x8000000000000000, kAll, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
        {0xFFFFFFFF00000000, 0xFFFFFFFF00000001, 0xFFFFFFFE00000001, 0xFFFFFFFF00000000},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.a << " * " << row.b);
        EXPECT_EQ(runtime::multiply(row.a, row.b), (UInt128{row.hi, row.lo}));
        EXPECT_EQ(runtime::multiply(row.b, row.a), (UInt128{row.hi, row.lo}));
    }
}

TEST(UInt128Test, CarriesAndBorrowsCrossTheHalves) {
    EXPECT_EQ((UInt128{0, kAll} + UInt128{0, 1}), (UInt128{1, 0}));
    EXPECT_EQ((UInt128{kAll, kAll} + UInt128{0, 1}), (UInt128{0, 0}));  // modulo 2^128
    EXPECT_EQ((UInt128{5, kAll} + UInt128{7, kAll}), (UInt128{13, kAll - 1}));
    EXPECT_EQ((UInt128{1, 0} - UInt128{0, 1}), (UInt128{0, kAll}));
    EXPECT_EQ((UInt128{0, 0} - UInt128{0, 1}), (UInt128{kAll, kAll}));
    EXPECT_EQ((UInt128{9, 3} - UInt128{2, 5}), (UInt128{6, kAll - 1}));
    // Order is by the high half first.
    EXPECT_LT((UInt128{0, kAll}), (UInt128{1, 0}));
    EXPECT_GT((UInt128{2, 0}), (UInt128{1, kAll}));
}

TEST(UInt128Test, ShiftsMoveBitsAcrossTheHalves) {
    const UInt128 x{0x8000000000000001, 0x8000000000000001};
    struct Row {
        int n;
        UInt128 left, right;
    };
    // clang-format off
    const Row rows[] = {
        {0, x, x},
        {1, {0x0000000000000003, 0x0000000000000002}, {0x4000000000000000, 0xC000000000000000}},
        {63, {0xC000000000000000, 0x8000000000000000}, {0x0000000000000001, 0x0000000000000003}},
        {64, {0x8000000000000001, 0}, {0, 0x8000000000000001}},
        {65, {0x0000000000000002, 0}, {0, 0x4000000000000000}},
        {127, {0x8000000000000000, 0}, {0, 1}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.n);
        EXPECT_EQ(x << row.n, row.left);
        EXPECT_EQ(x >> row.n, row.right);
    }
    EXPECT_EQ(runtime::countlZero(UInt128{0, 0}), 128);
    EXPECT_EQ(runtime::countlZero(UInt128{0, 1}), 127);
    EXPECT_EQ(runtime::countlZero(UInt128{1, 0}), 63);
}

TEST(UInt128Test, DivideGivesQuotientAndRemainder) {
    struct Row {
        const char* name;
        std::uint64_t hi, lo, divisor, quotient, remainder;
    };
    // clang-format off
    const Row rows[] = {
        {"divisor one", 0x0000000000000000, 0xFFFFFFFFFFFFFFFF, 0x0000000000000001, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000},
        {"largest quotient and remainder", 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE},
        {"normalised divisor", 0x7FFFFFFFFFFFFFFF, 0x0000000000000000, 0x8000000000000000, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000},
        {"inch significand", 0x0000000000000003, 0xF800000000000000, 0x0000000000000005, 0xCB33333333333333, 0x0000000000000001},
        {"no digit corrected", 0x00000000000246DC, 0xC2CE6F447ED4D57B, 0x00000000000246DD, 0xFFFFE51F82AAF8A0, 0x000000000000735B},
        {"each digit corrected once", 0x02E2DB63442E3D42, 0xFFFFFFFFFFFFFFFF, 0x02E2DB63442E3D43, 0xFFFFFFFFFFFFFFFF, 0x02E2DB63442E3D42},
        {"each digit corrected twice", 0x000082F277CAB1F8, 0xB6A3CE92BC2E9FF5, 0x000082F277CAB1F9, 0xFFFFFFFFFFFF7094, 0x00007DC77F1BCC01},
        {"low digit corrected twice", 0x027EFA9BB40C7D7B, 0xFAAA38837887FE7A, 0x2561B5FFF0D489BD, 0x1117E715D30FF113, 0x23E1A350AA03D873},
        {"high digit corrected twice", 0x00022E35D0D8B4B5, 0x94A23B4F603872CC, 0x0002331584FFF513, 0xFDC8BEC36F95E8A8, 0x000008F241176654},
        {"correction stops at a wide remainder", 0x000003B7B9D179E0, 0x701966A0C381E88F, 0x00006EE6AFBD67F9, 0x0894EDABB973A7EB, 0x000051AD3BF507FC},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const runtime::QuotientRemainder qr = runtime::divide(UInt128{row.hi, row.lo}, row.divisor);
        EXPECT_EQ(qr.quotient, row.quotient);
        EXPECT_EQ(qr.remainder, row.remainder);
    }
}

// quotient * divisor + remainder gives the numerator back, with the remainder below the divisor,
// over divisors of every width.
TEST(UInt128Test, DivisionUndoesMultiplication) {
    std::mt19937_64 random(0x128D1F);
    int failures = 0;
    for (int i = 0; i < 200'000 && failures < 10; ++i) {
        const int width = static_cast<int>(random() % 64) + 1;
        std::uint64_t divisor = random() >> (64 - width);
        if (divisor == 0) divisor = 1;
        const std::uint64_t hi = random() % divisor;
        const UInt128 n{(i % 4 == 0) ? divisor - 1 : hi, (i % 3 == 0) ? kAll : random()};
        const runtime::QuotientRemainder qr = runtime::divide(n, divisor);
        const UInt128 back = runtime::multiply(qr.quotient, divisor) + UInt128{0, qr.remainder};
        if (back != n || qr.remainder >= divisor) {
            ++failures;
            ADD_FAILURE() << std::hex << n.hi << ":" << n.lo << " / " << divisor << " gave "
                          << qr.quotient << " remainder " << qr.remainder;
        }
    }
}

}  // namespace
