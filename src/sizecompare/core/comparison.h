#pragma once
// The size comparison: six combo texts in, the report's figure texts out, in the order in which
// they are written. A run that fails keeps the writes made before the failure.

#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace sizecompare::core {

// The report's figures, in the order in which a full run writes them: each size's section width
// (A), outer diameter (D), rim diameter (C) and profile height (B), then their differences, then
// the conclusion. The window knows which of its labels shows which.
enum class ReportFigure {
    kRecommendedWidth,
    kRecommendedOuterDiameter,
    kRecommendedRimDiameter,
    kRecommendedProfileHeight,
    kNewWidth,
    kNewOuterDiameter,
    kNewRimDiameter,
    kNewProfileHeight,
    kWidthDifference,
    kOuterDiameterDifference,
    kRimDiameterDifference,
    kProfileHeightDifference,
    kConclusion,
};

struct FigureWrite {
    ReportFigure figure = ReportFigure::kRecommendedWidth;
    std::string text;
};

struct ComparisonRun {
    static constexpr std::size_t kMaxWrites = 13;
    std::array<FigureWrite, kMaxWrites> writes;
    std::size_t count = 0;
    // EConvertError or EOverflow that stopped the run after `count` writes; null when the run
    // wrote all thirteen figures.
    std::exception_ptr failure;
};

// texts: ComboBox1..ComboBox6 (old width, aspect, rim; new width, aspect, rim).
ComparisonRun compareSizes(const std::array<std::string_view, 6>& texts, char32_t separator);

}  // namespace sizecompare::core
