#pragma once
// The start that the number texts share, integer and floating point alike: leading spaces
// (U+0020 only; a tab rejects the text) and then one optional '+' or '-'.

#include <cstddef>
#include <string_view>

namespace runtime {

// Moves `at` from the start of `text` past its leading spaces and sign, onto the first character
// of the digits (or whatever stands there instead); true when the sign was '-'.
inline bool skipBlanksAndSign(std::string_view text, std::size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        return text[at++] == '-';
    }
    return false;
}

}  // namespace runtime
