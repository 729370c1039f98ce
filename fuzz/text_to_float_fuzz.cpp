// Invariant: textToFloat on any text, with '.', ',' or a multibyte separator, returns a finite
// extended value or throws EConvertError naming the text; nothing else. It accepts the texts that
// scanDecimal reads as numbers within the extended range, and no others. The parts scanDecimal
// gives lie in the text and are digits, with an exponent within 4999 either way and the digits'
// integer modulo 2^64; a text it reads with the other separator reads as a number with that one.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "runtime/decimal_scan.h"
#include "runtime/errors.h"
#include "runtime/text_to_float.h"

namespace {

void checkParts(const runtime::DecimalScan& scan, std::string_view text) {
    std::uint64_t value = 0;
    for (const std::string_view digits : {scan.whole, scan.fraction}) {
        if (!digits.empty() && (digits.data() < text.data() ||
                                digits.data() + digits.size() > text.data() + text.size())) {
            std::abort();
        }
        for (const char c : digits) {
            if (c < '0' || c > '9') std::abort();
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    if (value != scan.digitsValue || scan.exponent < -4999 || scan.exponent > 4999) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const char32_t separator = input.separator();
    const std::string_view text = input.rest();

    const runtime::DecimalScan scan = runtime::scanDecimal(text, separator);
    if (scan.result == runtime::DecimalScan::kNumber ||
        scan.result == runtime::DecimalScan::kOtherSeparator)
        checkParts(scan, text);
    if (scan.result == runtime::DecimalScan::kOtherSeparator &&
        ((separator != U'.' && separator != U',') ||
         runtime::scanDecimal(text, separator == U'.' ? U',' : U'.').result !=
             runtime::DecimalScan::kNumber)) {
        std::abort();
    }

    bool accepted = true;
    try {
        if (!runtime::textToFloat(text, separator).isFinite()) std::abort();
    } catch (const runtime::EConvertError& error) {
        accepted = false;
        const std::string expected =
            "'" + std::string(text) + "' is not a valid floating point value";
        if (std::strcmp(error.what(), expected.c_str()) != 0) std::abort();  // both end at a NUL
    }
    const bool number =
        scan.result == runtime::DecimalScan::kNumber && runtime::withinExtendedRange(scan);
    if (accepted != number) std::abort();
    return 0;
}
