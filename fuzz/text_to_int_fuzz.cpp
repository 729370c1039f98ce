// Invariant: textToInt on any text returns a 32-bit value or throws EConvertError naming the text;
// a value it returns reads back from its decimal text as the same value.

#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_input.h"
#include "runtime/errors.h"
#include "runtime/text_to_int.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::int32_t value = 0;
    try {
        value = runtime::textToInt(text);
    } catch (const runtime::EConvertError& error) {
        const std::string expected = "'" + std::string(text) + "' is not a valid integer value";
        if (std::strcmp(error.what(), expected.c_str()) != 0) std::abort();  // both end at a NUL
        return 0;
    }
    if (runtime::textToInt(std::to_string(value)) != value) std::abort();
    return 0;
}
