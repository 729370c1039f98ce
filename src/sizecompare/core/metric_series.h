#pragma once
// The standard metric series of car tyres, from which the pages of our own choose or suggest a
// size: section widths 125 to 355 mm in steps of 10, aspect ratios 25 to 85 in steps of 5, rim
// diameters 12 to 24 whole inches. No Qt.
//   205/55 R16 is in the series; 185/65 R13 too; 31x10.50R15 and 195/65 R13 with a 13,5" rim not.

namespace sizecompare::core::metric_series {

struct Steps {
    int first;
    int last;
    int step;

    constexpr bool holds(int value) const {
        return value >= first && value <= last && (value - first) % step == 0;
    }
    constexpr int count() const { return (last - first) / step + 1; }
};

inline constexpr Steps kWidths{125, 355, 10};  // mm
inline constexpr Steps kAspects{25, 85, 5};    // % of the width
inline constexpr Steps kRims{12, 24, 1};       // inches

static_assert(kWidths.count() == 24 && kAspects.count() == 13 && kRims.count() == 13);

}  // namespace sizecompare::core::metric_series
