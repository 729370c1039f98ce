#include "wheelsize/dimensions.h"

#include "runtime/extended.h"
#include "runtime/fixed_text.h"
#include "runtime/text_to_int.h"

namespace wheelsize {

using runtime::Extended;

DimensionTexts computeDimensions(std::string_view width, std::string_view aspect,
                                 std::string_view rim, Unit unit) {
    const double factor = unit == Unit::Inches ? 1.0 : 2.54;
    const Extended f = Extended::fromDouble(factor);
    const Extended w = Extended::fromInt(runtime::textToInt(width));
    const Extended a = Extended::fromInt(runtime::textToInt(aspect));
    const Extended r = Extended::fromInt(runtime::textToInt(rim));
    const Extended ten = Extended::fromInt(10);

    // Height: the rim plus two sidewalls of w * a / 100 mm, in inches (2 * w * a / 2540), rounded
    // to a tenth of an inch before the unit factor. 2 * w * a is at most 2^63: exact in extended.
    const Extended twiceProfile = Extended::fromInt(2) * w * a;
    const Extended heightInches = r + twiceProfile / Extended::fromInt(2540);
    const std::int64_t heightTenths = (heightInches * ten).round();
    const double h = (Extended::fromInt(heightTenths) / ten).storeDouble();
    const double heightInUnit = (Extended::fromDouble(h) * f).storeDouble();

    // Width: not rounded before it is shown.
    const double widthInUnit = ((w / Extended::inchMillimetres()) * f).storeDouble();

    // Sidewall: a percent of the shown width, rounded to a tenth of the unit.
    const std::int64_t sidewallTenths = ((a * Extended::fromDouble(widthInUnit)) / ten).round();
    const double sidewall = (Extended::fromInt(sidewallTenths) / ten).storeDouble();

    return {runtime::fixedText51(heightInUnit), runtime::fixedText51(widthInUnit),
            runtime::fixedText51(sidewall)};
}

}  // namespace wheelsize
