#pragma once
// Every size made of the list entries (tyre_sizes.h: widths 115..365 step 10, aspect ratios 25..95
// step 5, rims 10..28: 7410 sizes) with its exact dimensions, for the census and the sweep test,
// which hold the comparison's figures against them. No Qt.
//
// Every dimension of such a size is a whole number of hundredths of a millimetre, so it is kept
// exactly in an integer: for width w mm, aspect ratio a % and rim r inches (25.4 mm each),
// A = 100 w, B = w a, C = 2540 r and D = 2 w a + 2540 r hundredths.

#include <cstdint>
#include <string_view>
#include <vector>

#include "sizecompare/core/tyre_sizes.h"

namespace list_sizes {

// A size's dimensions in hundredths of a millimetre.
struct Dimensions {
    std::int64_t width;    // A, the section width
    std::int64_t outer;    // D, the outer diameter
    std::int64_t inner;    // C, the inner diameter (the rim's)
    std::int64_t profile;  // B, the profile height
};

constexpr Dimensions exactDimensions(int width, int aspect, int rim) {
    const std::int64_t profile = std::int64_t{width} * aspect;
    const std::int64_t inner = 2540 * std::int64_t{rim};
    return {100 * std::int64_t{width}, 2 * profile + inner, inner, profile};
}

struct Size {
    std::string_view widthText, aspectText, rimText;  // the entries as the lists offer them
    int width, aspect, rim;
    Dimensions exact;
};

// The sizes in the lists' order, widths outermost and rims innermost.
inline std::vector<Size> all() {
    std::vector<Size> sizes;
    for (const std::string_view width : sizecompare::core::kWidths)
        for (const std::string_view aspect : sizecompare::core::kAspectRatios)
            for (const std::string_view rim : sizecompare::core::kRims) {
                const int w = sizecompare::core::entryValue(width),
                          a = sizecompare::core::entryValue(aspect),
                          r = sizecompare::core::entryValue(rim);
                sizes.push_back({width, aspect, rim, w, a, r, exactDimensions(w, a, r)});
            }
    return sizes;
}

}  // namespace list_sizes
