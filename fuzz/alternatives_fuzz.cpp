// Invariant: for any three size texts, any tolerance, ranges, speed and separator, the page of the
// sizes that fit gives either one sentence ending in a full stop and nothing else, or exactly the
// sizes of the series within both ranges whose outer diameter lies within the tolerance of the
// recommended one, worked out here again in rationals, the closest first (ties by rim, width,
// aspect ratio), the car's own size marked and no other, each figure the rational value rounded
// as exact.h rounds it (the difference of the diameters as shown), and every sentence ending in a
// full stop.

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "fuzz_input.h"
#include "sizecompare/core/alternatives.h"
#include "sizecompare/core/exact.h"
#include "sizecompare/core/metric_series.h"
#include "sizecompare/core/tyre.h"

namespace {

using sizecompare::core::Exact;
using sizecompare::core::Figure;
namespace series = sizecompare::core::metric_series;

bool sentence(const std::string& text) { return !text.empty() && text.back() == '.'; }

// A whole number typed into a box, or `otherwise` when the text is none.
int number(std::string_view text, int otherwise) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : otherwise;
}

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const char32_t separator = input.separator();
    sizecompare::core::AlternativesQuery query;
    query.width = input.text();
    query.aspect = input.text();
    query.rim = input.text();
    if (const std::optional<Exact> tolerance =
            sizecompare::core::exactDecimal(input.text(), separator)) {
        query.tolerance = *tolerance;
    }
    query.rims.from = number(input.text(), query.rims.from);
    query.rims.to = number(input.text(), query.rims.to);
    query.widths.from = number(input.text(), query.widths.from);
    query.widths.to = number(input.text(), query.widths.to);
    query.speed = number(input.text(), query.speed);
    const sizecompare::core::AlternativesPage page =
        sizecompare::core::alternativesPage(query, separator);

    if (!page.problem.empty()) {
        check(sentence(page.problem) && page.rows.empty() && page.recommendedSize.empty() &&
              page.bandSentence.empty() && page.rimRange.empty() && page.countSentence.empty() &&
              page.adviceSentence.empty());
        return 0;
    }
    check(sentence(page.bandSentence) && sentence(page.countSentence) &&
          sentence(page.adviceSentence));
    const std::optional<sizecompare::core::Tyre> tyre =
        sizecompare::core::exactTyre(query.width, query.aspect, query.rim, separator);
    check(tyre.has_value());
    const Exact& d0 = tyre->outer;
    const Exact rim0 = tyre->rim / sizecompare::core::inchMillimetres();
    const Exact& t = query.tolerance;

    // The series' sizes within both ranges and the tolerance, in the page's order.
    struct Size {
        int width, aspect, rim;
        Exact outer;
    };
    std::vector<Size> fitting;
    int inRanges = 0;
    for (int w = series::kWidths.first; w <= series::kWidths.last; w += series::kWidths.step) {
        if (w < tyre->width + query.widths.from || w > tyre->width + query.widths.to) continue;
        for (int r = series::kRims.first; r <= series::kRims.last; r += series::kRims.step) {
            if (r < rim0 + query.rims.from || r > rim0 + query.rims.to) continue;
            for (int a = series::kAspects.first; a <= series::kAspects.last;
                 a += series::kAspects.step) {
                ++inRanges;
                const Exact outer =
                    Exact(2 * w * a, 100) + r * sizecompare::core::inchMillimetres();
                if (100 * abs(outer - d0) <= t * d0) fitting.push_back({w, a, r, outer});
            }
        }
    }
    std::stable_sort(fitting.begin(), fitting.end(), [&d0](const Size& x, const Size& y) {
        const Exact dx = abs(x.outer - d0);
        const Exact dy = abs(y.outer - d0);
        if (dx != dy) return dx < dy;
        return std::tie(x.rim, x.width, x.aspect) < std::tie(y.rim, y.width, y.aspect);
    });
    check(page.inRanges == inRanges && page.rows.size() == fitting.size());

    const Figure shownD0(d0, 1);
    for (std::size_t i = 0; i < fitting.size(); ++i) {
        const Size& s = fitting[i];
        const sizecompare::core::Alternative& row = page.rows[i];
        check(row.width == s.width && row.aspect == s.aspect && row.rim == s.rim &&
              row.closeness == static_cast<int>(i) && Exact(row.outerFiftieths, 50) == s.outer);
        check(row.recommended ==
              (tyre->width == s.width && tyre->aspect == s.aspect && rim0 == s.rim));
        const Figure diameter(s.outer, 1);
        check(row.diameter == diameter.text(separator) &&
              row.difference == (diameter - shownD0).text(separator) &&
              row.percent == Figure(100 * (s.outer - d0) / d0, 2).text(separator) &&
              row.speed == Figure(query.speed * s.outer / d0, 1).text(separator) &&
              row.clearance == Figure((s.outer - d0) / 2, 2).text(separator) &&
              row.widthChange == Figure(s.width - tyre->width, 1).text(separator));
    }
    return 0;
}
