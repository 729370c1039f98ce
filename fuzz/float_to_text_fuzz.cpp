// Invariant: for every finite double x and a separator that is '.', ',' or a code point above
// ASCII, the number text t = floatToText(x) reads back through textToFloat with the same separator
// without a failure, and that value stored to double and printed again gives t, in positional and
// exponent form alike; the one exception is a text that reads back beyond the double range,
// which is only ever the largest doubles rounded up to 15 digits, "[-]1<sep>79769313486232E308",
// and whose store overflows. An infinity or a NaN, which no store of ours gives, is refused with
// std::invalid_argument.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "fuzz_input.h"
#include "runtime/extended.h"
#include "runtime/float_to_text.h"
#include "runtime/text_to_float.h"
#include "runtime/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    fuzz::Input input(data + sizeof x, size - sizeof x);
    const char32_t separator = input.separator();
    if (!std::isfinite(x)) {
        try {
            runtime::floatToText(x, separator);
        } catch (const std::invalid_argument&) {
            return 0;
        }
        std::abort();
    }

    const std::string text = runtime::floatToText(x, separator);
    runtime::Extended back;
    try {
        back = runtime::textToFloat(text, separator);
    } catch (...) {
        std::abort();
    }
    runtime::Extended::Flags flags = 0;
    const double stored = runtime::Extended::toDouble(back, flags);
    if (flags != 0) {
        std::string expected = "1";
        runtime::appendUtf8(expected, separator);
        expected += "79769313486232E308";
        if (flags != runtime::Extended::kOverflow || (text != expected && text != "-" + expected)) {
            std::abort();
        }
        return 0;
    }
    if (runtime::floatToText(stored, separator) != text) std::abort();
    return 0;
}
