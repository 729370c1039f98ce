// Invariant: for any six texts and any separator, the comparison writes its thirteen labels in
// their order and ends, or stops after fewer writes with EConvertError or EOverflow; every text
// written is non-empty.

#include <cstdlib>
#include <cstring>
#include <exception>

#include "comparison.h"
#include "errors.h"
#include "fuzz_input.h"

namespace {

constexpr const char* kLabels[sizecompare::ComparisonRun::kMaxWrites] = {
    "Label8",  "Label10", "Label12", "Label24", "Label16", "Label17", "Label18",
    "Label25", "Label20", "Label21", "Label22", "Label26", "Label27"};

bool stoppedByConversionOrOverflow(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const rt::EConvertError&) {
        return true;
    } catch (const rt::EOverflow&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const char32_t separator = input.separator();
    const sizecompare::ComparisonRun run = sizecompare::compareSizes(input.texts<6>(), separator);

    if (run.failure ? run.count >= run.writes.size() || !stoppedByConversionOrOverflow(run.failure)
                    : run.count != run.writes.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < run.count; ++i) {
        if (std::strcmp(run.writes[i].label, kLabels[i]) != 0 || run.writes[i].text.empty()) {
            std::abort();
        }
    }
    return 0;
}
