#pragma once
// The size comparison: six combo texts in, the report's label texts out, in the order in which
// the labels are written. A run that fails keeps the writes made before the failure.

#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "runtime/extended.h"

namespace sizecompare::core {

// The report's labels, in the order in which a full run writes them, each named as the form names
// it.
enum class ReportLabel {
    Label8,
    Label10,
    Label12,
    Label24,  // the recommended size: width, D, C, B
    Label16,
    Label17,
    Label18,
    Label25,  // the new size
    Label20,
    Label21,
    Label22,
    Label26,  // their differences
    Label27,  // the conclusion
};

// The label's object name in the form: "Label8" for ReportLabel::Label8.
const char* labelName(ReportLabel label);

struct LabelWrite {
    ReportLabel label = ReportLabel::Label8;
    std::string text;
};

struct ComparisonRun {
    static constexpr std::size_t kMaxWrites = 13;
    std::array<LabelWrite, kMaxWrites> writes;
    std::size_t count = 0;
    // EConvertError or EOverflow that stopped the run after `count` writes; null when the run
    // wrote all thirteen labels.
    std::exception_ptr failure;
};

// One size's outer diameter D = ((w * a) / 100) * 2 + r * 25.4 and rim diameter C = r * 25.4 in
// millimetres, each stored as a double as the report stores it (EOverflow beyond that range).
// The report and the speedometer page compute their diameters here, so both show the same D.
double outerDiameter(runtime::Extended width, runtime::Extended aspect, runtime::Extended rim);
double rimDiameter(runtime::Extended rim);

// texts: ComboBox1..ComboBox6 (old width, aspect, rim; new width, aspect, rim).
ComparisonRun compareSizes(const std::array<std::string_view, 6>& texts, char32_t separator);

}  // namespace sizecompare::core
