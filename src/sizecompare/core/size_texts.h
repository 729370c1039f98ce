#pragma once
// The six size pickers' texts as the calculations read them: UTF-8, in the pickers' order
// (recommended width, aspect, rim; new width, aspect, rim). Read from the pickers once per change
// and handed to the report and to every page that follows the sizes. No Qt.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sizecompare::core {

struct SizeTexts {
    std::array<std::string, 6> utf8;

    // The texts viewed in place, as the calculations take them.
    std::array<std::string_view, 6> views() const {
        std::array<std::string_view, 6> viewed;
        for (std::size_t i = 0; i < utf8.size(); ++i) viewed[i] = utf8[i];
        return viewed;
    }
};

}  // namespace sizecompare::core
