// Invariant: for any five wheel texts, six size texts and any separator, the wheels page's report
// gives either one sentence ending in a full stop and no figure, or every rim figure and either
// every tyre figure or a sentence in their place; each edge is a number of at most ten digits
// (the separator, a minus sign) whose change is that of the two edges, every sentence ends in a
// full stop, no figure parts from its unit, and no sentence says other than the figures: the
// summary keeps the wheel in place only when every shift is shown as none, and the offset advice
// judges the centre plane's shift as shown.

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "runtime/float_to_text.h"
#include "runtime/utf8.h"
#include "sizecompare/core/exact.h"
#include "sizecompare/core/wheels.h"

namespace {

bool sentence(const std::string& text) { return !text.empty() && text.back() == '.'; }

using sizecompare::core::kMinusSign;

// A shown figure read back: its minus sign as the hyphen the number reader takes.
std::optional<sizecompare::core::Exact> readBack(std::string figure, char32_t separator) {
    if (figure.rfind(kMinusSign, 0) == 0) figure.replace(0, kMinusSign.size(), "-");
    return sizecompare::core::exactDecimal(figure, separator);
}

// An edge as shown: an optional minus sign, digits, the separator and two digits, ten digits at
// most.
bool wellFormedEdge(const std::string& figure, const std::string& separator) {
    std::string rest = figure;
    if (rest.rfind(kMinusSign, 0) == 0) rest.erase(0, kMinusSign.size());
    const std::size_t at = rest.find(separator);
    if (at == std::string::npos || at == 0 || rest.size() - at - separator.size() != 2) {
        return false;
    }
    rest.erase(at, separator.size());
    return rest.size() <= 10 && rest.find_first_not_of("0123456789") == std::string::npos;
}

// A row's change is the difference of its two edges as shown.
bool consistent(const sizecompare::core::EdgeRow& row, const std::string& separator, char32_t sep) {
    if (!wellFormedEdge(row.recommended, separator) || !wellFormedEdge(row.chosen, separator) ||
        !wellFormedEdge(row.change, separator)) {
        return false;
    }
    const std::optional<sizecompare::core::Exact> a = readBack(row.recommended, sep);
    const std::optional<sizecompare::core::Exact> b = readBack(row.chosen, sep);
    const std::optional<sizecompare::core::Exact> c = readBack(row.change, sep);
    return a && b && c && *b - *a == *c;
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The millimetres of a shift as shown ("внутрь на 5,0 мм"), 0 for one shown as none.
std::optional<sizecompare::core::Exact> shiftMillimetres(const std::string& shift, char32_t sep) {
    constexpr std::string_view kBy = " на ";
    const std::size_t from = shift.find(kBy);
    const std::size_t to = shift.rfind("\u00A0мм");
    if (from == std::string::npos || to == std::string::npos) {
        return sizecompare::core::Exact(0);
    }
    return readBack(shift.substr(from + kBy.size(), to - from - kBy.size()), sep);
}

// The sentences against the figures beside them.
bool agree(const sizecompare::core::WheelsReport& report, char32_t separator) {
    const std::string* const shifts[] = {&report.rimInner,  &report.rimOuter,    &report.tyreInner,
                                         &report.tyreOuter, &report.centrePlane, &report.track};
    bool still = true;
    for (const std::string* shift : shifts) {
        still =
            still && (shift->empty() || *shift == "на том же месте" || *shift == "не изменится");
    }
    if (contains(report.summary, "встанет на то же место") != still) return false;
    if (contains(report.summary, "колея оси не изменится") != (report.track == "не изменится")) {
        return false;
    }
    const std::optional<sizecompare::core::Exact> offset =
        shiftMillimetres(report.centrePlane, separator);
    if (!offset) return false;
    const bool same = contains(report.offsetSentence, "такой же");
    const bool within = contains(report.offsetSentence, "в пределах");
    return same == (*offset == 0) && within == (*offset != 0 && *offset <= 5);
}

// A figure and its unit stay together: no ordinary space before a unit.
bool unitsKept(const sizecompare::core::WheelsReport& report) {
    for (const std::string* text :
         {&report.summary, &report.rimInner, &report.rimOuter, &report.tyreInner, &report.tyreOuter,
          &report.centrePlane, &report.track, &report.offsetSentence, &report.suspensionSentence,
          &report.archSentence, &report.innerMark.text, &report.outerMark.text,
          &report.pictureDescription}) {
        if (contains(*text, " мм")) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const char32_t separator = input.separator();
    const std::array<std::string_view, 5> wheels = input.texts<5>();
    const std::array<std::string_view, 6> sizes = input.texts<6>();
    const sizecompare::core::WheelsReport report = sizecompare::core::wheelsReport(
        {wheels[0], wheels[1], wheels[2], wheels[3], wheels[4]}, sizes, separator);
    std::string separatorText;
    runtime::appendUtf8(separatorText, separator);

    if (!report.problem.empty()) {
        if (!sentence(report.problem) || !report.summary.empty() || !report.rimInner.empty() ||
            !report.rimInnerEdge.chosen.empty() || !report.tyreOuter.empty() ||
            !report.caveatSentence.empty()) {
            std::abort();
        }
        return 0;
    }
    for (const std::string* text :
         {&report.summary, &report.offsetSentence, &report.suspensionSentence, &report.archSentence,
          &report.caveatSentence}) {
        if (!sentence(*text)) std::abort();
    }
    for (const std::string* shift :
         {&report.rimInner, &report.rimOuter, &report.centrePlane, &report.track,
          &report.innerMark.text, &report.outerMark.text}) {
        if (shift->empty()) std::abort();
    }
    if (!consistent(report.rimInnerEdge, separatorText, separator) ||
        !consistent(report.rimOuterEdge, separatorText, separator) || !agree(report, separator) ||
        !unitsKept(report)) {
        std::abort();
    }
    if (report.tyreProblem.empty()) {
        if (report.tyreInner.empty() || report.tyreOuter.empty() || !sentence(report.tyreNote) ||
            !consistent(report.tyreInnerEdge, separatorText, separator) ||
            !consistent(report.tyreOuterEdge, separatorText, separator)) {
            std::abort();
        }
    } else if (!sentence(report.tyreProblem) || !report.tyreInner.empty() ||
               !report.tyreOuterEdge.chosen.empty()) {
        std::abort();
    }
    return 0;
}
