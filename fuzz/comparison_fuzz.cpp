// Invariant: for any six texts and any separator, the comparison writes its thirteen labels in
// their order and ends, or stops after fewer writes with EConvertError or EOverflow; every text
// written is non-empty. The speedometer page's report for the same texts and any speed of its box
// gives either one sentence and no figure, or every figure, each of at most 15 digits.

#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "runtime/errors.h"
#include "runtime/float_to_text.h"
#include "runtime/utf8.h"
#include "sizecompare/core/comparison.h"
#include "sizecompare/core/exact.h"
#include "sizecompare/core/speedometer.h"

namespace {

bool stoppedByConversionOrOverflow(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const runtime::EConvertError&) {
        return true;
    } catch (const runtime::EOverflow&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Every figure of a report that has them: non-empty, and made only of digits, a leading minus
// sign and the separator (no "inf", "nan" or exponent), with at most 15 digits.
bool wellFormed(const std::string& figure, const std::string& separator) {
    if (figure.empty()) return false;
    std::string rest = figure;
    const std::string_view minus = sizecompare::core::kMinusSign;
    if (rest.rfind(minus, 0) == 0) rest.erase(0, minus.size());
    if (const std::size_t at = rest.find(separator); at != std::string::npos) {
        rest.erase(at, separator.size());
    }
    return !rest.empty() && rest.size() <= 15 &&
           rest.find_first_not_of("0123456789") == std::string::npos;
}

void checkSpeedometer(const std::array<std::string_view, 6>& texts, int speed, char32_t separator) {
    const sizecompare::core::SpeedometerReport report =
        sizecompare::core::speedometerReport(texts, speed, separator);
    std::string separatorText;
    runtime::appendUtf8(separatorText, separator);
    const std::string figures[] = {report.recommended.diameter,    report.recommended.circumference,
                                   report.recommended.revolutions, report.chosen.diameter,
                                   report.chosen.circumference,    report.chosen.revolutions,
                                   report.diameterDifference,      report.diameterPercent,
                                   report.circumferenceDifference, report.revolutionsDifference,
                                   report.speeds.back().real,      report.speeds.back().difference};
    for (const std::string& figure : figures) {
        if (report.problem.empty() != wellFormed(figure, separatorText)) std::abort();
    }
    if (report.problem.empty() == report.speedSentence.empty()) std::abort();
    if (!report.problem.empty() && report.chosenOuter != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const char32_t separator = input.separator();
    const std::array<std::string_view, 6> texts = input.texts<6>();
    const sizecompare::core::ComparisonRun run = sizecompare::core::compareSizes(texts, separator);

    if (run.failure ? run.count >= run.writes.size() || !stoppedByConversionOrOverflow(run.failure)
                    : run.count != run.writes.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < run.count; ++i) {
        if (static_cast<std::size_t>(run.writes[i].figure) != i || run.writes[i].text.empty()) {
            std::abort();
        }
    }
    const int speed = sizecompare::core::kLowestSpeed +
                      (input.byte() * 256 + input.byte()) %
                          (sizecompare::core::kHighestSpeed - sizecompare::core::kLowestSpeed + 1);
    checkSpeedometer(texts, speed, separator);
    return 0;
}
