// The sweep over every size made of list entries (list_sizes.h): the stored outer and inner
// diameters are the doubles nearest to the exact values D = w a / 50 + 25.4 r and C = 25.4 r.
//
// The core shows only 15 digits of a stored value, too few to tell a double from its neighbour
// near 500. So each size is compared against a reference size whose outer diameter is a
// multiple of 1/32 within 1/64 of D: width k/64 (a short exact decimal), aspect 100, rim 0, so
// that every step of its D is exact. The difference the core shows, D - D_ref, is then at most
// 1/64, its subtraction is exact (the two lie within a factor of two), and its 15 digits resolve
// far below one unit in the last place of D: the text pins the stored D to one double.
// For C, the size "0"/"0"/r has D = 25.4 r alone, the same rounding as C, and must show the
// same text for both.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/float_to_text.h"
#include "sizecompare/core/comparison.h"
#include "sizecompare/core/tyre_sizes.h"
#include "support/list_sizes.h"

namespace {

using sizecompare::core::ReportFigure;

// value / 10^scale as a decimal text, trailing zeros kept (the reader does not mind).
std::string decimal(std::int64_t value, int scale) {
    std::string digits = std::to_string(value);
    if (digits.size() <= static_cast<std::size_t>(scale))
        digits.insert(0, static_cast<std::size_t>(scale) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(scale), ".");
    return digits;
}

// The double nearest to an exact decimal (from_chars rounds correctly).
double nearest(const std::string& text) {
    double d = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), d);
    EXPECT_EQ(result.ec, std::errc()) << text;
    return d;
}

std::string figureText(const sizecompare::core::ComparisonRun& run,
                       sizecompare::core::ReportFigure figure) {
    for (std::size_t k = 0; k < run.count; ++k)
        if (run.writes[k].figure == figure) return run.writes[k].text;
    return "(not written)";
}

TEST(ComparisonSweep, StoredOuterDiameterIsTheNearestDouble) {
    int wrong = 0;
    for (const list_sizes::Size& s : list_sizes::all()) {
        // Reference D_ref = k / 32 nearest to D = outer / 100; its width text is k / 64 exactly.
        const std::int64_t k = (s.exact.outer * 32 + 50) / 100;
        const std::string refWidth = decimal(k * 15625, 6);  // k / 64 = k * 15625 / 10^6
        const double ref = static_cast<double>(k) / 32;
        const double d = nearest(decimal(s.exact.outer, 2));
        ASSERT_TRUE(ref / 2 <= d && d <= ref * 2);  // so d - ref is exact
        const std::string expected = runtime::floatToText(d - ref, U'.');
        // The text tells d from both neighbours, or the check would prove nothing.
        ASSERT_NE(runtime::floatToText(std::nextafter(d, 2 * d) - ref, U'.'), expected);
        ASSERT_NE(runtime::floatToText(std::nextafter(d, 0.0) - ref, U'.'), expected);

        const std::string w = std::to_string(s.width), a = std::to_string(s.aspect),
                          r = std::to_string(s.rim);
        const auto run = sizecompare::core::compareSizes({refWidth, "100", "0", w, a, r}, U'.');
        const std::string shown = figureText(run, ReportFigure::kOuterDiameterDifference);
        if (shown != expected && ++wrong <= 10) {
            ADD_FAILURE() << w << "/" << a << " R" << r << " against width " << refWidth
                          << ": the difference of D \"" << shown << "\", nearest double gives \""
                          << expected << "\"";
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(ComparisonSweep, StoredInnerDiameterIsTheNearestDouble) {
    for (const std::string_view entry : sizecompare::core::kRims) {
        const int rim = sizecompare::core::entryValue(entry);
        const std::int64_t exact = list_sizes::exactDimensions(0, 0, rim).inner;
        const std::int64_t k = (exact * 32 + 50) / 100;
        const std::string refWidth = decimal(k * 15625, 6);
        const double ref = static_cast<double>(k) / 32;
        const double c = nearest(decimal(exact, 2));
        const std::string r = std::to_string(rim);
        const auto run = sizecompare::core::compareSizes({refWidth, "100", "0", "0", "0", r}, U'.');
        SCOPED_TRACE("rim " + r + " against width " + refWidth);
        ASSERT_NE(runtime::floatToText(std::nextafter(c, 2 * c) - ref, U'.'),
                  runtime::floatToText(c - ref, U'.'));
        ASSERT_NE(runtime::floatToText(std::nextafter(c, 0.0) - ref, U'.'),
                  runtime::floatToText(c - ref, U'.'));
        EXPECT_EQ(figureText(run, ReportFigure::kOuterDiameterDifference),
                  runtime::floatToText(c - ref, U'.'));
        EXPECT_EQ(figureText(run, ReportFigure::kNewRimDiameter),
                  figureText(run, ReportFigure::kNewOuterDiameter));
    }
}

// The check above has teeth: the same formulas in double arithmetic alone, with the double
// nearest to 25.4, miss the nearest double for 1990 of the outer diameters and 7 of the inner.
TEST(ComparisonSweep, DoubleArithmeticAloneWouldMissTheNearest) {
    int outerMisses = 0, innerMisses = 0;
    for (const list_sizes::Size& s : list_sizes::all()) {
        volatile double w = s.width, a = s.aspect, r = s.rim, inch = 25.4;
        const double profile = (w * a) / 100;
        const double twice = profile * 2;
        const double rimMm = r * inch;
        const double outer = twice + rimMm;
        if (outer != nearest(decimal(s.exact.outer, 2))) ++outerMisses;
    }
    for (const std::string_view entry : sizecompare::core::kRims) {
        const int rim = sizecompare::core::entryValue(entry);
        volatile double r = rim, inch = 25.4;
        const double inner = r * inch;
        if (inner != nearest(decimal(list_sizes::exactDimensions(0, 0, rim).inner, 2)))
            ++innerMisses;
    }
    EXPECT_EQ(outerMisses, 1990);
    EXPECT_EQ(innerMisses, 7);
}

}  // namespace
