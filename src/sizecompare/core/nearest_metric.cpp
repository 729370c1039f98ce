#include "sizecompare/core/nearest_metric.h"

#include "sizecompare/core/metric_series.h"
#include "sizecompare/core/tyre.h"

namespace sizecompare::core {

std::string MetricSize::text() const {
    return sizeText(std::to_string(width), std::to_string(aspect), std::to_string(rim));
}

std::optional<MetricSize> nearestMetricSize(const Exact& width, const Exact& outer,
                                            const Exact& rim) {
    if (boost::multiprecision::denominator(rim) != 1) return std::nullopt;
    const boost::multiprecision::cpp_int& inches = boost::multiprecision::numerator(rim);
    if (inches < metric_series::kRims.first || inches > metric_series::kRims.last) {
        return std::nullopt;
    }
    MetricSize size;
    size.rim = inches.convert_to<int>();
    if (!metric_series::kRims.holds(size.rim)) return std::nullopt;
    // Going up the series, a distance no greater than the best so far takes the place: of two as
    // near, the later, wider or taller, one.
    Exact best = -1;
    for (int w = metric_series::kWidths.first; w <= metric_series::kWidths.last;
         w += metric_series::kWidths.step) {
        const Exact distance = abs(Exact(w) - width);
        if (best < 0 || distance <= best) best = distance, size.width = w;
    }
    best = -1;
    for (int a = metric_series::kAspects.first; a <= metric_series::kAspects.last;
         a += metric_series::kAspects.step) {
        const Exact diameter = tyreOf(size.width, a, rim).outer;
        const Exact distance = abs(diameter - outer);
        if (best < 0 || distance <= best) best = distance, size.aspect = a, size.outer = diameter;
    }
    return size;
}

}  // namespace sizecompare::core
