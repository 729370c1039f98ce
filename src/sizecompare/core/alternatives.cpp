#include "sizecompare/core/alternatives.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "sizecompare/core/tyre.h"

namespace sizecompare::core {

namespace {

using boost::multiprecision::cpp_int;
namespace series = metric_series;

// The places the figures are shown to, as on the speedometer page: millimetres and km/h to
// tenths, per cent and the clearance to hundredths.
enum Places : int { kTenths = 1, kHundredths = 2 };

// D x 50 = (2 x width x aspect / 100 + rim x 127 / 5) x 50 = width x aspect + 1270 x rim.
constexpr int kFiftiethsPerRimInch = 1270;
constexpr int fiftieths(int width, int aspect, int rim) {
    return width * aspect + kFiftiethsPerRimInch * rim;
}

cpp_int floorOf(const Exact& x) {
    const cpp_int n = boost::multiprecision::numerator(x);
    const cpp_int d = boost::multiprecision::denominator(x);  // above zero
    cpp_int q = n / d;                                        // toward zero
    if (n < 0 && q * d != n) --q;
    return q;
}

cpp_int ceilOf(const Exact& x) { return -floorOf(-x); }

// A whole number clamped into low..high.
int clamped(const cpp_int& x, int low, int high) {
    if (x < low) return low;
    if (x > high) return high;
    return x.convert_to<int>();
}

// The values of a series' steps from `first` to `last`; none when first > last.
struct Span {
    int first = 1;
    int last = 0;

    bool empty() const { return first > last; }
};

// The series' values that lie between two exact bounds, both included.
Span within(const series::Steps& steps, const Exact& low, const Exact& high) {
    // A bound beyond the series' far end is as good as one a step beyond it, one short of its
    // near end as good as the end.
    const int lowest = clamped(ceilOf(low), steps.first, steps.last + steps.step);
    const int highest = clamped(floorOf(high), steps.first - steps.step, steps.last);
    // The step at or above the lowest, at or below the highest.
    return {steps.first + (lowest - steps.first + steps.step - 1) / steps.step * steps.step,
            steps.last - (steps.last - highest + steps.step - 1) / steps.step * steps.step};
}

Span whole(const series::Steps& steps) { return {steps.first, steps.last}; }

int count(const Span& span, int step) {
    return span.empty() ? 0 : (span.last - span.first) / step + 1;
}

// The outer diameters that fit, in fiftieths of a millimetre: low..high.
struct Band {
    int low = 1;
    int high = 0;
};

// |D - D0| <= t x D0 / 100 with D = N / 50: D0 x (100 - t) / 2 <= N <= D0 x (100 + t) / 2.
Band bandOf(const Exact& d0, const Exact& tolerance) {
    constexpr int kBeyond =
        fiftieths(series::kWidths.last, series::kAspects.last, series::kRims.last) + 1;
    return {clamped(ceilOf(d0 * (100 - tolerance) / 2), 0, kBeyond),
            clamped(floorOf(d0 * (100 + tolerance) / 2), 0, kBeyond)};
}

// Calls visit(width, aspect, rim, fiftieths) for each size of the series within both spans
// whose diameter is in the band.
template <class Visit>
void forEachFitting(const Band& band, const Span& rims, const Span& widths, Visit visit) {
    if (rims.empty() || widths.empty()) return;
    for (int width = widths.first; width <= widths.last; width += series::kWidths.step) {
        for (int aspect = series::kAspects.first; aspect <= series::kAspects.last;
             aspect += series::kAspects.step) {
            for (int rim = rims.first; rim <= rims.last; rim += series::kRims.step) {
                const int n = fiftieths(width, aspect, rim);
                if (n >= band.low && n <= band.high) visit(width, aspect, rim, n);
            }
        }
    }
}

int countFitting(const Band& band, const Span& rims, const Span& widths) {
    int fitting = 0;
    forEachFitting(band, rims, widths, [&fitting](int, int, int, int) { ++fitting; });
    return fitting;
}

// "R12–R15", "R13"; with a unit, "165–225 мм".
std::string spanText(const Span& span, std::string_view before, std::string_view unit = {}) {
    if (span.empty()) return std::string(kNoSeriesSizes);
    std::string text = std::string(before) + std::to_string(span.first);
    if (span.last != span.first) text += "–" + std::string(before) + std::to_string(span.last);
    return unit.empty() ? text : withUnit(text, unit);
}

// What was read and checked, for the list.
struct Inputs {
    Tyre tyre;
    Exact rim;  // inches
    Exact tolerance;
};

std::optional<std::string> queryProblem(const AlternativesQuery& query, char32_t separator,
                                        Tyre& tyre) {
    const TyreReading reading = readTyre(query.width, query.aspect, query.rim, separator, tyre);
    if (std::optional<std::string> problem = sizesProblem(reading, TyreReading::kTyre, separator)) {
        return problem;
    }
    const Exact steps = query.tolerance * kToleranceStepsPerPercent;
    if (boost::multiprecision::denominator(steps) != 1 || steps < kLowestToleranceSteps ||
        steps > kHighestToleranceSteps) {
        const auto percent = [separator](int count) {
            return decimalText(Exact(count, kToleranceStepsPerPercent), separator);
        };
        return "Допуск по внешнему диаметру должен быть от " + percent(kLowestToleranceSteps) +
               " до " + withUnit(percent(kHighestToleranceSteps), "%") + " с шагом " +
               withUnit(percent(1), "%") + ".";
    }
    if (query.rims.from > query.rims.to) {
        return std::string("В диапазоне дисков «от» больше, чем «до».");
    }
    if (query.widths.from > query.widths.to) {
        return std::string("В диапазоне ширины «от» больше, чем «до».");
    }
    if (query.speed < kLowestSpeed || query.speed > kHighestSpeed) {
        return "Скорость на спидометре должна быть от " + std::to_string(kLowestSpeed) + " до " +
               withUnit(std::to_string(kHighestSpeed), "км/ч") + ".";
    }
    return std::nullopt;
}

// For an empty list: why, and which of the tolerance and the ranges to widen.
std::string emptySentence(const AlternativesPage& page, const Band& band, const Span& rims,
                          const Span& widths, const Band& widestBand, const std::string& tolerance,
                          char32_t separator) {
    const Span allRims = whole(series::kRims);
    const Span allWidths = whole(series::kWidths);
    std::string why;
    if (page.inRanges == 0) {
        why = "В выбранных диапазонах нет ни одного размера стандартного ряда: в нём диски от R" +
              std::to_string(allRims.first) + " до R" + std::to_string(allRims.last) +
              " и ширина от " + std::to_string(allWidths.first) + " до " +
              withUnit(std::to_string(allWidths.last), "мм") + ".";
    } else {
        why = "Ни один из размеров стандартного ряда в выбранных диапазонах (их " +
              std::to_string(page.inRanges) + ") не укладывается в допуск " +
              withUnit(tolerance, "%") + " по внешнему диаметру.";
    }
    // What to widen: each of the tolerance, the rims' range and the widths' range that would do
    // on its own; else the first two that would do together; else all three.
    struct Widening {
        bool tolerance;
        bool rims;
        bool widths;
    };
    const auto helps = [&](const Widening& widen) {
        return countFitting(widen.tolerance ? widestBand : band, widen.rims ? allRims : rims,
                            widen.widths ? allWidths : widths) > 0;
    };
    const auto words = [](const Widening& widen, bool together) {
        const std::string conjunction = together ? " и " : " или ";
        std::string text = widen.tolerance ? "увеличьте допуск" : "";
        if (widen.tolerance && (widen.rims || widen.widths)) text += conjunction;
        if (widen.rims && widen.widths) {
            text += together ? "расширьте диапазоны дисков и ширины"
                             : "расширьте диапазон дисков или ширины";
        } else if (widen.rims || widen.widths) {
            text += widen.rims ? "расширьте диапазон дисков" : "расширьте диапазон ширины";
        }
        return text;
    };
    const Widening alone{helps({true, false, false}), helps({false, true, false}),
                         helps({false, false, true})};
    if (alone.tolerance || alone.rims || alone.widths) {
        return why + " Чтобы размеры нашлись, " + words(alone, false) + ".";
    }
    for (const Widening& widen : {Widening{false, true, true}, Widening{true, true, false},
                                  Widening{true, false, true}, Widening{true, true, true}}) {
        if (helps(widen)) return why + " Чтобы размеры нашлись, " + words(widen, true) + ".";
    }
    return why + " Даже с допуском " +
           withUnit(
               decimalText(Exact(kHighestToleranceSteps, kToleranceStepsPerPercent), separator),
               "%") +
           " по всему ряду не подходит ни один размер: рекомендованный размер слишком далёк от "
           "стандартного ряда.";
}

// A size of the series that fits, with what orders it: excess = 50 Q (D - D0) = N Q - 50 P for
// D0 = P / Q, a whole number of the same sign as D - D0, and its size.
struct Candidate {
    int width;
    int aspect;
    int rim;
    int fiftieths;
    cpp_int excess;
    cpp_int distance;  // |excess|
};

void fill(AlternativesPage& page, const AlternativesQuery& query, const Inputs& in,
          char32_t separator) {
    const Tyre& tyre = in.tyre;
    const Exact& d0 = tyre.outer;
    const std::string tolerance = decimalText(in.tolerance, separator);

    page.recommendedSize =
        sizeText(decimalText(tyre.width, separator), decimalText(tyre.aspect, separator),
                 decimalText(in.rim, separator));
    const Exact shownD0 = rounded(d0, kTenths);
    page.recommendedDiameter = fixedText(shownD0, kTenths, separator);
    page.bandFrom = roundedText(d0 * (100 - in.tolerance) / 100, kTenths, separator);
    page.bandTo = roundedText(d0 * (100 + in.tolerance) / 100, kTenths, separator);
    page.bandSentence = "Подходят внешние диаметры от " + page.bandFrom + " до " +
                        withUnit(page.bandTo, "мм") + ": " +
                        withUnit(page.recommendedDiameter, "мм") + " ±" +
                        std::string(kNoBreakSpace) + withUnit(tolerance, "%") + ".";

    const Span rims = within(series::kRims, in.rim + query.rims.from, in.rim + query.rims.to);
    const Span widths =
        within(series::kWidths, tyre.width + query.widths.from, tyre.width + query.widths.to);
    page.rimRange = spanText(rims, "R");
    page.widthRange = spanText(widths, "", "мм");
    page.inRanges = count(rims, series::kRims.step) * count(widths, series::kWidths.step) *
                    series::kAspects.count();

    const Band band = bandOf(d0, in.tolerance);
    const cpp_int p = boost::multiprecision::numerator(d0);
    const cpp_int q = boost::multiprecision::denominator(d0);
    std::vector<Candidate> fitting;
    forEachFitting(band, rims, widths, [&](int width, int aspect, int rim, int n) {
        cpp_int excess = n * q - 50 * p;
        cpp_int distance = boost::multiprecision::abs(excess);
        fitting.push_back({width, aspect, rim, n, std::move(excess), std::move(distance)});
    });
    std::sort(fitting.begin(), fitting.end(), [](const Candidate& a, const Candidate& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return std::tie(a.rim, a.width, a.aspect) < std::tie(b.rim, b.width, b.aspect);
    });

    // The recommended size's place in the series, when it has one.
    const auto seriesValue = [](const Exact& x, const series::Steps& steps) -> std::optional<int> {
        if (boost::multiprecision::denominator(x) != 1 || x < steps.first || x > steps.last) {
            return std::nullopt;
        }
        const int value = boost::multiprecision::numerator(x).convert_to<int>();
        return steps.holds(value) ? std::optional<int>(value) : std::nullopt;
    };
    const std::optional<int> ownWidth = seriesValue(tyre.width, series::kWidths);
    const std::optional<int> ownAspect = seriesValue(tyre.aspect, series::kAspects);
    const std::optional<int> ownRim = seriesValue(in.rim, series::kRims);

    // The section width's change, once for each width of the series.
    std::array<std::string, static_cast<std::size_t>(series::kWidths.count())> widthChanges;
    const auto widthChange = [&](int width) -> const std::string& {
        std::string& text = widthChanges[static_cast<std::size_t>((width - series::kWidths.first) /
                                                                  series::kWidths.step)];
        if (text.empty()) text = roundedText(width - tyre.width, kTenths, separator);
        return text;
    };
    const cpp_int shownD0Tenths = boost::multiprecision::numerator(Exact(shownD0 * 10));
    page.rows.reserve(fitting.size());
    for (const Candidate& c : fitting) {
        Alternative row;
        row.width = c.width;
        row.aspect = c.aspect;
        row.rim = c.rim;
        row.outerFiftieths = c.fiftieths;
        row.closeness = static_cast<int>(page.rows.size());
        row.recommended = ownWidth == c.width && ownAspect == c.aspect && ownRim == c.rim;
        row.size =
            sizeText(std::to_string(c.width), std::to_string(c.aspect), std::to_string(c.rim));
        // D = N / 50 mm: N / 5 tenths. D - D0 = excess / (50 Q), so in hundredths of a per cent
        // of D0 200 excess / P, and half of it in hundredths of a millimetre excess / Q. v D / D0
        // = v N Q / (50 P) km/h, v N Q / (5 P) tenths.
        const cpp_int tenths = roundedQuotient(c.fiftieths, 5);
        row.diameter = unitsText(tenths, kTenths, separator);
        row.difference = unitsText(tenths - shownD0Tenths, kTenths, separator);
        row.percent = unitsText(roundedQuotient(200 * c.excess, p), kHundredths, separator);
        row.speed =
            unitsText(roundedQuotient(query.speed * c.fiftieths * q, 5 * p), kTenths, separator);
        row.clearance = unitsText(roundedQuotient(c.excess, q), kHundredths, separator);
        row.widthChange = widthChange(c.width);
        page.rows.push_back(std::move(row));
    }

    if (page.rows.empty()) {
        page.countSentence =
            emptySentence(page, band, rims, widths,
                          bandOf(d0, Exact(kHighestToleranceSteps, kToleranceStepsPerPercent)),
                          tolerance, separator);
    } else {
        page.countSentence =
            "Подходящих размеров стандартного ряда: " + std::to_string(page.rows.size()) + " из " +
            std::to_string(page.inRanges) + " в выбранных диапазонах.";
    }
    // The pages by their place and their tabs' captions: the reference tables are the second,
    // the wheels page's tab reads "Диски".
    page.adviceSentence =
        "Список составлен по стандартному ряду размеров, а выпускается не каждый из них. Перед "
        "покупкой стоит проверить, что размер есть среди разрешённых производителем автомобиля, "
        "что индекс нагрузки и индекс скорости шины не ниже, чем у рекомендованной (таблицы — на "
        "второй странице), что ширина обода диска подходит для этой шины и что колесо поместится "
        "в колёсной арке (страница «Диски»).";
}

}  // namespace

AlternativesPage alternativesPage(const AlternativesQuery& query, char32_t separator) {
    AlternativesPage page;
    Inputs in;
    if (std::optional<std::string> problem = queryProblem(query, separator, in.tyre)) {
        page.problem = std::move(*problem);
        return page;
    }
    in.rim = in.tyre.rim / inchMillimetres();
    in.tolerance = query.tolerance;
    try {
        fill(page, query, in, separator);
    } catch (const TooLarge&) {
        page = AlternativesPage{};
        page.problem =
            "Числа рекомендованного размера слишком длинные, чтобы их показать: в каждом из них и "
            "во внешнем диаметре должно быть не больше " +
            std::to_string(kMaxShownDigits) + " цифр.";
    }
    return page;
}

void sortAlternatives(std::vector<Alternative>& rows, AlternativeColumn column, bool descending) {
    const auto key = [column](const Alternative& row) {
        switch (column) {
            case AlternativeColumn::kSize:
                return std::make_tuple(row.width, row.aspect, row.rim);
            case AlternativeColumn::kWidthChange:
                return std::make_tuple(row.width, 0, 0);
            default:
                return std::make_tuple(row.outerFiftieths, 0, 0);
        }
    };
    std::sort(rows.begin(), rows.end(), [&](const Alternative& a, const Alternative& b) {
        const auto ka = key(a);
        const auto kb = key(b);
        if (ka != kb) return descending ? kb < ka : ka < kb;
        return a.closeness < b.closeness;
    });
}

}  // namespace sizecompare::core
