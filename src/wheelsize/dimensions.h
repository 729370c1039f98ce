#pragma once
// The dimension calculation: a tyre marking in, overall height, section width and sidewall height
// out as 5.1 texts, in inches or centimetres.

#include <string>
#include <string_view>

namespace wheelsize {

enum class Unit { Inches, Centimetres };

struct DimensionTexts {
    std::string height;    // Edit4
    std::string width;     // Edit6
    std::string sidewall;  // Edit7
};

// Throws EConvertError for the first text (width, aspect, rim) that is not an integer.
DimensionTexts computeDimensions(std::string_view width, std::string_view aspect,
                                 std::string_view rim, Unit unit);

}  // namespace wheelsize
