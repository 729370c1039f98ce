#pragma once
// Which sizes of the standard metric series (metric_series.h) fit a car whose recommended size is
// the first page's upper row: every size of the series within the page's ranges of rims and
// widths whose outer diameter differs from the recommended one by at most the tolerance. No Qt.
//
// A candidate's outer diameter D = 2 x width x aspect / 100 + rim x 25,4 is (width x aspect +
// 1270 x rim) / 50 mm, a whole number of fiftieths of a millimetre, so the list is decided in
// whole numbers: a size is listed when |D - D0| <= tolerance x D0 / 100, exactly, D0 from the
// recommended size's decimals as typed (tyre.h). Each figure is exact and rounded half away from
// zero at its shown place, as on the speedometer page: diameters and speeds to 0,1, percentages
// and the ground clearance to 0,01, the section width's change to 0,1 mm; a difference of the
// diameters in millimetres is that of the two diameters as shown.
//   185/65 R13 (570,7 mm) at 3 % with the ranges at start-up: 50 sizes, 185/65 R13 itself first,
//   then 215/50 R14 (570,6 mm, −0,1 mm, −0,02 %, 90,0 km/h at 90, clearance −0,05 mm).
//
// A recommended size that cannot be read or is no tyre, a tolerance off its box's steps, a range
// whose "from" is above its "to", a speed outside its box or a recommended size too long to show
// gives one sentence instead of everything else.

#include <string>
#include <string_view>
#include <vector>

#include "sizecompare/core/exact.h"
#include "sizecompare/core/metric_series.h"
#include "sizecompare/core/speedometer.h"

namespace sizecompare::core {

// The tolerance box: per cent of the recommended outer diameter, 0,5 to 10 in steps of 0,5,
// counted here in steps so that the box's values are whole numbers; the usual 3 % at start-up.
inline constexpr int kToleranceStepsPerPercent = 2;
inline constexpr int kLowestToleranceSteps = 1;    // 0,5 %
inline constexpr int kHighestToleranceSteps = 20;  // 10 %
inline constexpr int kStartToleranceSteps = kUsualLimitPercent * kToleranceStepsPerPercent;

// A range of the boxes, relative to the recommended size: from..to, both included.
struct OffsetRange {
    int from = 0;
    int to = 0;
};

// The rims' range in inches from the recommended rim, the widths' in millimetres from the
// recommended width: boxes that reach from any size of the series across the whole series, the
// widths' in its steps. Any other values are taken too; no candidate lies outside the series.
inline constexpr int kRimOffsetReach = metric_series::kRims.last - metric_series::kRims.first;
inline constexpr int kWidthOffsetReach = metric_series::kWidths.last - metric_series::kWidths.first;
inline constexpr int kWidthOffsetStep = metric_series::kWidths.step;
inline constexpr OffsetRange kStartRims{-1, 2};
inline constexpr OffsetRange kStartWidths{-20, 40};

struct AlternativesQuery {
    // ComboBox1..ComboBox3: the recommended width, aspect ratio and rim.
    std::string_view width;
    std::string_view aspect;
    std::string_view rim;
    // Per cent, exact: the box's value as a decimal, e.g. exactDecimal of its text, or
    // Exact(steps, kToleranceStepsPerPercent).
    Exact tolerance = Exact(kStartToleranceSteps, kToleranceStepsPerPercent);
    OffsetRange rims = kStartRims;      // inches
    OffsetRange widths = kStartWidths;  // mm
    int speed = kStartSpeed;            // km/h on the speedometer, kLowestSpeed..kHighestSpeed
};

// One listed size. The texts are the table's cells, figures without their units (the headings
// carry them); the numbers above them are exact, and every column sorts by one of them
// (sortAlternatives); sorting by closeness gives back the page's order.
struct Alternative {
    int width = 0;   // mm
    int aspect = 0;  // %
    int rim = 0;     // inches
    // The outer diameter in fiftieths of a millimetre, width x aspect + 1270 x rim, exactly. The
    // diameter, both differences, the real speed and the clearance all grow with it.
    int outerFiftieths = 0;
    // Its place in the page's order: by the exact distance of its diameter from the recommended
    // one, the closest first (0), ties by rim, then width, then aspect ratio.
    int closeness = 0;
    bool recommended = false;  // the car's own size

    std::string size;         // as written on a tyre: "215/50 R14", a no-break space before R
    std::string diameter;     // outer diameter, mm: "570,6"
    std::string difference;   // mm, its diameter less the recommended one, both as shown: "−0,1"
    std::string percent;      // of the recommended diameter, from the exact ones: "−0,02"
    std::string speed;        // km/h really driven at the query's speed on the speedometer
    std::string clearance;    // the ground clearance's change, mm: half the exact difference
    std::string widthChange;  // the section width's change, mm
};

struct AlternativesPage {
    // The sentence that stands in place of everything below when the list cannot be made; empty
    // when it can.
    std::string problem;

    std::string recommendedSize;      // "185/65 R13", the decimals as typed
    std::string recommendedDiameter;  // mm: "570,7"
    std::string bandFrom;             // the diameters that fit, mm: "553,6"
    std::string bandTo;               // "587,8"
    std::string bandSentence;  // "Подходят внешние диаметры от 553,6 до 587,8 мм: 570,7 мм ± 3 %."

    // The sizes of the series each range takes in: "R12–R15", "165–225 мм" (a no-break space
    // before the unit, as in every text of the page); "R13" for one rim; kNoSeriesSizes when the
    // range takes in none.
    std::string rimRange;
    std::string widthRange;
    int inRanges = 0;  // sizes of the series within both ranges

    std::vector<Alternative> rows;  // the sizes that fit, in the page's order
    // How many fit (rows.size()), in a sentence; for an empty list, what to widen.
    std::string countSentence;
    std::string adviceSentence;  // what to check before buying
};

inline constexpr std::string_view kNoSeriesSizes = "нет размеров ряда";

AlternativesPage alternativesPage(const AlternativesQuery& query, char32_t separator);

// The table's columns, in the page's order, and the order of a list by one of them: by the
// column's exact value (the size by width, aspect ratio and rim; the width's change by width;
// every other column by the outer diameter), largest first when `descending`; rows that tie keep
// the page's order either way.
enum class AlternativeColumn {
    kSize,
    kDiameter,
    kDifference,
    kPercent,
    kSpeed,
    kClearance,
    kWidthChange,
};
void sortAlternatives(std::vector<Alternative>& rows, AlternativeColumn column, bool descending);

}  // namespace sizecompare::core
