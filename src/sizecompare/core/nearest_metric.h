#pragma once
// The size of the standard metric series (metric_series.h) nearest to a tyre given by other
// figures, as a page suggests one for a flotation size or a width in inches. No Qt.
//   266,7 mm wide, 787,4 mm high on 15": 265/75 R15 (778,5 mm)

#include <optional>
#include <string>

#include "sizecompare/core/exact.h"

namespace sizecompare::core {

struct MetricSize {
    int width = 0;   // mm
    int aspect = 0;  // %
    int rim = 0;     // inches
    Exact outer;     // its outer diameter, mm

    std::string text() const;  // "265/75 R15", as tyre.h's sizeText writes it
};

// On the same rim, the nearest width to `width` (mm; of two as near, the wider), then the aspect
// whose outer diameter is nearest to `outer` (mm; of two as near, the taller). None where the rim
// (inches) is not one of the series.
std::optional<MetricSize> nearestMetricSize(const Exact& width, const Exact& outer,
                                            const Exact& rim);

}  // namespace sizecompare::core
