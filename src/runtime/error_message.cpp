#include "runtime/error_message.h"

namespace runtime {

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    // Bytes above 0x7F are parts of non-ASCII characters, all of which rank above ".".
    if (!text.empty() &&
        static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
        text += '.';
    }
    return text;
}

}  // namespace runtime
