#include "wheelsize/dimensions.h"

#include "extended.h"
#include "fixed_text.h"
#include "text_to_int.h"

namespace wheelsize {

using rt::Extended;

DimensionTexts computeDimensions(std::string_view width, std::string_view aspect,
                                 std::string_view rim, Unit unit) {
    const double factor = unit == Unit::Inches ? 1.0 : 2.54;
    const Extended f = Extended::fromDouble(factor);
    const Extended w = Extended::fromInt(rt::textToInt(width));
    const Extended a = Extended::fromInt(rt::textToInt(aspect));
    const Extended r = Extended::fromInt(rt::textToInt(rim));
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

    return {rt::fixedText51(heightInUnit), rt::fixedText51(widthInUnit), rt::fixedText51(sidewall)};
}

}  // namespace wheelsize
