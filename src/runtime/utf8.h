#pragma once
// UTF-8, as the core's texts are written: a code point's bytes. No Qt.
//   U'.' -> "." (1 byte)   U'٫' (U+066B) -> "\xD9\xAB" (2)   U'−' (U+2212) -> 3 bytes

#include <cstddef>
#include <string>

namespace runtime {

// The UTF-8 encoding of a code point written to `out` (room for 4 bytes); returns its length.
std::size_t utf8Encode(char32_t c, char* out);

// Appends the UTF-8 encoding of a code point.
void appendUtf8(std::string& out, char32_t c);

}  // namespace runtime
