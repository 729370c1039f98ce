#include "speedometer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "comparison.h"
#include "errors.h"
#include "extended.h"
#include "float_to_text.h"
#include "text_to_float.h"

namespace sizecompare {

using rt::Extended;

namespace {

// pi rounded to the nearest extended value: 0xC90FDAA22168C234C4C6... x 2^-62 rounds up in its
// 64th bit.
const Extended kPi = Extended::fromBits(0x4000, 0xC90FDAA22168C235u);
// A kilometre in millimetres.
const Extended kKilometre = Extended::fromInt(1'000'000);
// The odometer's count in kilometres for which the real distance is given.
constexpr int kOdometerCount = 1000;
// No figure is shown with more than 15 digits: beyond that the extended value's own rounding could
// reach the last shown digit.
const Extended kLargestShown = Extended::fromInt(1'000'000'000'000'000);
const Extended kHalf = Extended::fromInt(1) / Extended::fromInt(2);

Extended powerOfTen(int decimals) {
    std::int64_t power = 1;
    for (int i = 0; i < decimals; ++i) power *= 10;
    return Extended::fromInt(power);
}

// A figure that cannot be shown: beyond 15 digits, or a step beyond the extended range.
struct TooLarge {};

// x rounded half away from zero to `decimals` places, with the separator and a "-" when the
// rounded value is below zero ("-0,0" never appears).
std::string fixedText(Extended x, int decimals, char32_t separator) {
    Extended scaled;
    try {
        scaled = x * powerOfTen(decimals);
    } catch (const rt::EMathError&) {
        throw TooLarge{};
    }
    if (!(scaled.abs() < kLargestShown)) throw TooLarge{};
    std::int64_t units = scaled.round();  // halves to even...
    const Extended rest = scaled - Extended::fromInt(units);
    if (rest == kHalf) ++units;  // ...and then away from zero
    if (rest == -kHalf) --units;

    std::string digits = std::to_string(units < 0 ? -units : units);
    if (digits.size() <= static_cast<std::size_t>(decimals)) {
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    std::string text = units < 0 ? "-" : "";
    text += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        rt::appendUtf8(text, separator);
        text += digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    }
    return text;
}

// A step of the figures' arithmetic; a fault means a figure too large to show.
template <class Step>
Extended compute(Step step) {
    try {
        return step();
    } catch (const rt::EMathError&) {
        throw TooLarge{};
    }
}

struct Size {
    bool readable = false;
    bool overflows = false;  // a diameter beyond the double range
    double outer = 0;
    double rim = 0;
};

// Reads one size's three texts, in the pickers' order, and its diameters as the report has them.
Size readSize(const std::array<std::string_view, 6>& texts, std::size_t first, char32_t separator) {
    Size size;
    Extended width, aspect, rim;
    try {
        width = rt::textToFloat(texts[first], separator);
        aspect = rt::textToFloat(texts[first + 1], separator);
        rim = rt::textToFloat(texts[first + 2], separator);
    } catch (const rt::EConvertError&) {
        return size;
    }
    size.readable = true;
    try {
        size.outer = outerDiameter(width, aspect, rim);
    } catch (const rt::EMathError&) {
        size.overflows = true;
        return size;
    }
    try {
        size.rim = rimDiameter(rim);
    } catch (const rt::EMathError&) {
        size.rim = 0;
    }
    if (!(size.rim > 0 && size.rim < size.outer)) size.rim = 0;
    return size;
}

// The sentence for two sizes whose figures cannot be given, or nullopt when they can.
std::optional<std::string> problemWith(const Size& recommended, const Size& chosen) {
    constexpr std::string_view kNumbers = ": ширина, профиль и диаметр диска должны быть числами.";
    if (!recommended.readable && !chosen.readable) {
        return "Не удаётся прочитать ни рекомендованный, ни новый размер" + std::string(kNumbers);
    }
    if (!recommended.readable) {
        return "Не удаётся прочитать рекомендованный размер" + std::string(kNumbers);
    }
    if (!chosen.readable) return "Не удаётся прочитать новый размер" + std::string(kNumbers);
    if (recommended.overflows || chosen.overflows) return std::nullopt;  // told as too large
    constexpr std::string_view kNoWheel =
        " наружный диаметр получается не больше нуля: такого колеса не бывает.";
    const bool recommendedNone = !(recommended.outer > 0);
    const bool chosenNone = !(chosen.outer > 0);
    if (recommendedNone && chosenNone) return "У обоих размеров" + std::string(kNoWheel);
    if (recommendedNone) return "У рекомендованного размера" + std::string(kNoWheel);
    if (chosenNone) return "У нового размера" + std::string(kNoWheel);
    return std::nullopt;
}

void fill(SpeedometerReport& report, const Size& recommended, const Size& chosen, int shownSpeed,
          char32_t separator) {
    const auto text = [separator](Extended x, int decimals) {
        return fixedText(x, decimals, separator);
    };
    const Extended d1 = Extended::fromDouble(recommended.outer);
    const Extended d2 = Extended::fromDouble(chosen.outer);
    const Extended change = compute([&] { return d2 - d1; });
    const Extended ratio = compute([&] { return d2 / d1; });  // real per shown
    const Extended hundred = Extended::fromInt(100);

    const auto wheel = [&](Extended d) {
        return WheelFigures{text(d, 1), text(compute([&] { return kPi * d; }), 1),
                            text(compute([&] { return kKilometre / (kPi * d); }), 0)};
    };
    report.recommended = wheel(d1);
    report.chosen = wheel(d2);
    report.diameterDifference = text(change, 1);
    const Extended percent = compute([&] { return change / d1 * hundred; });
    report.diameterPercent = text(percent, 2);
    report.circumferenceDifference = text(compute([&] { return kPi * change; }), 1);
    // 1 km / (pi d2) - 1 km / (pi d1), without the cancellation of the two quotients.
    report.revolutionsDifference =
        text(compute([&] { return -(kKilometre * change / (kPi * d1 * d2)); }), 0);

    // What the speedometer shows, v, is really v * d2 / d1; the difference, v * (d2 - d1) / d1.
    const auto real = [&](int shown) {
        return compute([&] { return Extended::fromInt(shown) * d2 / d1; });
    };
    const auto more = [&](int shown) {
        return compute([&] { return Extended::fromInt(shown) * change / d1; });
    };
    report.speedSentence = "При " + std::to_string(shownSpeed) +
                           " км/ч на спидометре реальная скорость будет " +
                           text(real(shownSpeed), 1) + " км/ч";
    for (std::size_t i = 0; i < kTableSpeeds.size(); ++i) {
        report.speeds[i] = {kTableSpeeds[i], text(real(kTableSpeeds[i]), 1),
                            text(more(kTableSpeeds[i]), 1)};
    }
    report.odometerSentence =
        "За " + std::to_string(kOdometerCount) +
        " км по одометру автомобиль на самом деле проедет " +
        text(compute([&] { return Extended::fromInt(kOdometerCount) * ratio; }), 1) + " км.";

    // Within the limit when 100 |d2 - d1| <= limit * d1, compared without rounding a percentage.
    const bool within = compute([&] { return change.abs() * hundred; }) <=
                        compute([&] { return Extended::fromInt(kUsualLimitPercent) * d1; });
    report.limitSentence =
        "Обычно советуют, чтобы наружный диаметр отличался от рекомендованного "
        "не больше чем на " +
        std::to_string(kUsualLimitPercent) + " %. Здесь разница " + text(percent.abs(), 2) +
        (within ? " % — в этих пределах." : " % — больше этого.");
    if (change.isZero()) {
        report.directionSentence =
            "Спидометр и одометр будут показывать так же, как на рекомендованном размере.";
    } else if (change > Extended()) {
        report.directionSentence =
            "Новое колесо больше: спидометр покажет меньше реальной скорости (а камеры измеряют "
            "реальную), одометр насчитает меньше пройденного.";
    } else {
        report.directionSentence =
            "Новое колесо меньше: спидометр покажет больше реальной скорости, одометр насчитает "
            "больше пройденного.";
    }

    report.recommendedOuter = recommended.outer;
    report.recommendedRim = recommended.rim;
    report.chosenOuter = chosen.outer;
    report.chosenRim = chosen.rim;
    const std::string amount = text(change.abs(), 1);
    report.heightDifference = change.isZero()       ? "той же высоты"
                              : change > Extended() ? "выше на " + amount + " мм"
                                                    : "ниже на " + amount + " мм";
    report.pictureDescription = "Колёса в одном масштабе: рекомендованное высотой " +
                                report.recommended.diameter + " мм, новое высотой " +
                                report.chosen.diameter + " мм, новое " + report.heightDifference +
                                ".";
}

}  // namespace

SpeedometerReport speedometerReport(const std::array<std::string_view, 6>& texts, int shownSpeed,
                                    char32_t separator) {
    SpeedometerReport report;
    const Size recommended = readSize(texts, 0, separator);
    const Size chosen = readSize(texts, 3, separator);
    if (std::optional<std::string> problem = problemWith(recommended, chosen)) {
        report.problem = std::move(*problem);
        return report;
    }
    try {
        if (recommended.overflows || chosen.overflows) throw TooLarge{};
        fill(report, recommended, chosen, shownSpeed, separator);
    } catch (const TooLarge&) {
        report = SpeedometerReport{};
        report.problem = "Для этих размеров числа получаются слишком большими, чтобы их показать.";
    }
    return report;
}

}  // namespace sizecompare
