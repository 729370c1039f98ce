#include "runtime/text_to_int.h"

#include <string>

#include "runtime/errors.h"
#include "runtime/leading_sign.h"

namespace runtime {

namespace {

[[noreturn]] void reject(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::int32_t textToInt(std::string_view text) {
    std::size_t i = 0;
    const std::size_t size = text.size();
    const bool negative = skipBlanksAndSign(text, i);

    std::uint32_t pattern = 0;
    if (i < size &&
        (text[i] == '$' || text[i] == 'x' || text[i] == 'X' ||
         (text[i] == '0' && i + 1 < size && (text[i + 1] == 'x' || text[i + 1] == 'X')))) {
        i += text[i] == '0' ? 2u : 1u;
        if (i == size) reject(text);
        int significant = 0;
        for (; i < size; ++i) {
            const int v = hexValue(text[i]);
            if (v < 0) reject(text);
            if (pattern != 0 || v != 0) ++significant;
            if (significant > 8) reject(text);
            pattern = (pattern << 4) | static_cast<std::uint32_t>(v);
        }
    } else {
        if (i == size) reject(text);
        // Magnitudes up to 2^31 are held; one more digit past that rejects the text.
        std::uint64_t magnitude = 0;
        for (; i < size; ++i) {
            const char c = text[i];
            if (c < '0' || c > '9') reject(text);
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
            if (magnitude > (negative ? 2147483648ull : 2147483647ull)) reject(text);
        }
        pattern = static_cast<std::uint32_t>(magnitude);
    }
    if (negative) pattern = 0u - pattern;
    return static_cast<std::int32_t>(pattern);
}

}  // namespace runtime
