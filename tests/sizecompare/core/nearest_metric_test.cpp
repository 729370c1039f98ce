#include "sizecompare/core/nearest_metric.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using sizecompare::core::Exact;
using sizecompare::core::MetricSize;
using sizecompare::core::nearestMetricSize;

// Each worked out by hand: widths in steps of 10 from 125 to 355, then D = 2 x width x aspect / 100
// + rim x 25,4 for the aspects 25 to 85 in steps of 5.
TEST(NearestMetric, NearestWidthThenNearestDiameterOfTwoAsNearTheLarger) {
    struct Case {
        Exact width;
        Exact outer;
        int rim;
        const char* size;
        Exact sizeOuter;
    };
    const Case cases[] = {
        // 31x10.50R15: 266,7 mm wide, 787,4 mm high; 265/75 gives 397,5 + 381 = 778,5.
        {Exact(2667, 10), Exact(7874, 10), 15, "265/75\u00A0R15", Exact(7785, 10)},
        // 190 lies halfway between 185 and 195: the wider. 195/75 R16: 292,5 + 406,4 = 698,9.
        {190, 700, 16, "195/75\u00A0R16", Exact(6989, 10)},
        {130, 600, 14, "135/85\u00A0R14", Exact(5851, 10)},  // 229,5 + 355,6; the tallest
        // 205/60 R16 652,4 and 205/65 R16 672,9 lie 10,25 either side of 662,65: the taller.
        {205, Exact(66265, 100), 16, "205/65\u00A0R16", Exact(6729, 10)},
        {Exact(66264, 100) - 455, Exact(66264, 100), 16, "205/60\u00A0R16", Exact(6524, 10)},
        // Beyond the series' ends: its first and last widths and aspects.
        {100, 300, 12, "125/25\u00A0R12", Exact(3673, 10)},    // 62,5 + 304,8
        {400, 2000, 24, "355/85\u00A0R24", Exact(12131, 10)},  // 603,5 + 609,6
    };
    for (const Case& c : cases) {
        const std::optional<MetricSize> size = nearestMetricSize(c.width, c.outer, c.rim);
        ASSERT_TRUE(size) << c.size;
        EXPECT_EQ(size->text(), c.size);
        EXPECT_EQ(size->outer, c.sizeOuter) << c.size;
    }
}

// Only a rim of the series, 12 to 24 whole inches, has a nearest size.
TEST(NearestMetric, OnlyTheSeriesRims) {
    EXPECT_TRUE(nearestMetricSize(205, 630, 12));
    EXPECT_TRUE(nearestMetricSize(205, 630, 24));
    EXPECT_FALSE(nearestMetricSize(205, 630, 11));
    EXPECT_FALSE(nearestMetricSize(205, 630, 25));
    EXPECT_FALSE(nearestMetricSize(205, 630, Exact(35, 2)));
    EXPECT_FALSE(nearestMetricSize(205, 630, Exact(boost::multiprecision::cpp_int(1) << 80)));
}

}  // namespace
