// Invariant: textToFloat on any text, with '.', ',' or a multibyte separator, returns a finite
// extended value or throws EConvertError naming the text; nothing else.

#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_input.h"
#include "runtime/errors.h"
#include "runtime/text_to_float.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const char32_t separator = input.separator();
    const std::string_view text = input.rest();
    try {
        if (!runtime::textToFloat(text, separator).isFinite()) std::abort();
    } catch (const runtime::EConvertError& error) {
        const std::string expected =
            "'" + std::string(text) + "' is not a valid floating point value";
        if (std::strcmp(error.what(), expected.c_str()) != 0) std::abort();  // both end at a NUL
    }
    return 0;
}
