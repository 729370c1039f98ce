#pragma once
// The six size pickers' texts as the calculations read them: UTF-8, in the pickers' order
// (recommended width, aspect, rim; new width, aspect, rim), with the decimal separator that they
// are read in and that the figures are written in. Read once per change of a text or of the
// regional separator, and handed to the report and to every page that follows the sizes. No Qt.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sizecompare::core {

struct SizeTexts {
    std::array<std::string, 6> utf8;
    char32_t separator = U'.';

    // The texts viewed in place, as the calculations take them.
    std::array<std::string_view, 6> views() const {
        std::array<std::string_view, 6> viewed;
        for (std::size_t i = 0; i < utf8.size(); ++i) viewed[i] = utf8[i];
        return viewed;
    }
};

}  // namespace sizecompare::core
