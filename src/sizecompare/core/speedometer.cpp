#include "sizecompare/core/speedometer.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sizecompare/core/exact.h"
#include "sizecompare/core/tyre.h"

namespace sizecompare::core {

namespace {

// A kilometre in millimetres.
const Exact kKilometre(1'000'000);
// The odometer's count in kilometres for which the real distance is given.
constexpr int kOdometerCount = 1000;

void fill(SpeedometerReport& report, const Tyre& recommended, const Tyre& chosen, int shownSpeed,
          char32_t separator) {
    const auto text = [separator](const Exact& shown, int decimals) {
        return fixedText(shown, decimals, separator);
    };
    const Exact& d1 = recommended.outer;
    const Exact& d2 = chosen.outer;

    // The wheels' figures as shown, and their differences from the shown figures.
    const Exact diameter1 = rounded(d1, 1);
    const Exact diameter2 = rounded(d2, 1);
    const Exact circumference1 = roundedPiTimes(d1, 1);
    const Exact circumference2 = roundedPiTimes(d2, 1);
    const Exact revolutions1 = roundedOverPi(kKilometre / d1, 0);
    const Exact revolutions2 = roundedOverPi(kKilometre / d2, 0);
    report.recommended = {text(diameter1, 1), text(circumference1, 1), text(revolutions1, 0)};
    report.chosen = {text(diameter2, 1), text(circumference2, 1), text(revolutions2, 0)};
    report.diameterDifference = text(diameter2 - diameter1, 1);
    report.circumferenceDifference = text(circumference2 - circumference1, 1);
    report.revolutionsDifference = text(revolutions2 - revolutions1, 0);
    const Exact percent = rounded(100 * (d2 - d1) / d1, 2);
    report.diameterPercent = text(percent, 2);

    // At v on the speedometer the car really goes v * D2 / D1; to really go v, hold v * D1 / D2.
    const auto real = [&](int shown) { return rounded(shown * d2 / d1, 1); };
    const std::string speed = std::to_string(shownSpeed);
    report.speedSentence = "При " + speed + " км/ч на спидометре реальная скорость будет " +
                           text(real(shownSpeed), 1) + " км/ч.";
    report.reverseSentence = "Чтобы на самом деле ехать " + speed +
                             " км/ч, держите на спидометре " +
                             text(rounded(shownSpeed * d1 / d2, 1), 1) + " км/ч.";
    for (std::size_t i = 0; i < kTableSpeeds.size(); ++i) {
        const Exact realSpeed = real(kTableSpeeds[i]);
        report.speeds[i] = {kTableSpeeds[i], text(realSpeed, 1),
                            text(realSpeed - kTableSpeeds[i], 1)};
    }
    report.odometerSentence = "За " + std::to_string(kOdometerCount) +
                              " км по одометру автомобиль на самом деле проедет " +
                              text(rounded(kOdometerCount * d2 / d1, 1), 1) + " км.";

    // The axle, and the body with it, rises or sinks by half the change of the outer diameter.
    const Exact clearance = rounded((d2 - d1) / 2, 2);
    if (clearance == 0) {
        report.clearanceSentence = "Дорожный просвет (клиренс) не изменится.";
    } else {
        report.clearanceSentence =
            "Дорожный просвет (клиренс) " +
            std::string(clearance > 0 ? "увеличится" : "уменьшится") + " на " +
            text(abs(clearance), 2) + " мм: ось колеса, а с ней и кузов, " +
            (clearance > 0 ? "поднимется" : "опустится") + " на половину разницы диаметров.";
    }

    // Within the advice when 100 |D2 - D1| <= 3 D1, compared exactly, not as a rounded percentage.
    const bool within = 100 * abs(d2 - d1) <= kUsualLimitPercent * d1;
    report.limitSentence =
        "Обычно советуют, чтобы внешний диаметр отличался от рекомендованного не больше чем на " +
        std::to_string(kUsualLimitPercent) + " %; здесь разница " + text(abs(percent), 2) +
        (within ? " %, в пределах этого совета." : " %, больше, чем советуют.") +
        " Совет не заменяет размеров, разрешённых производителем автомобиля, и проверки зазоров "
        "в колёсных арках.";
    if (d2 == d1) {
        report.directionSentence =
            "Спидометр и одометр будут показывать так же, как на рекомендованном размере.";
    } else if (d2 > d1) {
        report.directionSentence =
            "Новое колесо больше: спидометр будет показывать меньше реальной скорости (а камеры "
            "измеряют реальную), одометр — меньше реального пробега.";
    } else {
        report.directionSentence =
            "Новое колесо меньше: спидометр будет показывать больше реальной скорости, одометр — "
            "больше реального пробега.";
    }
    report.caveatSentence =
        "Заводской спидометр намеренно немного завышает скорость. Расчёт сделан для новых шин "
        "точно по их номинальному размеру; изношенная шина немного меньше.";

    report.recommendedOuter = drawn(d1);
    report.chosenOuter = drawn(d2);
    // A rim of zero, or one that fills the whole wheel (a profile of no height), is not drawn.
    report.recommendedRim = recommended.rim < d1 ? drawn(recommended.rim) : 0;
    report.chosenRim = chosen.rim < d2 ? drawn(chosen.rim) : 0;
    const Exact step = diameter2 - diameter1;  // the tops stand apart by the shown difference
    const std::string top = step == 0  ? "на той же высоте"
                            : step > 0 ? "выше на " + text(step, 1) + " мм"
                                       : "ниже на " + text(abs(step), 1) + " мм";
    report.topOfWheel = "Верх нового колеса " + top;
    report.pictureDescription = "Колёса в одном масштабе: рекомендованное высотой " +
                                report.recommended.diameter + " мм, новое высотой " +
                                report.chosen.diameter + " мм; верх нового колеса " + top + ".";
}

}  // namespace

SpeedometerReport speedometerReport(const std::array<std::string_view, 6>& texts, int shownSpeed,
                                    char32_t separator) {
    SpeedometerReport report;
    Tyre recommended, chosen;
    const TyreReading recommendedReading =
        readTyre(texts[0], texts[1], texts[2], separator, recommended);
    const TyreReading chosenReading = readTyre(texts[3], texts[4], texts[5], separator, chosen);
    if (std::optional<std::string> problem = sizesProblem(recommendedReading, chosenReading)) {
        report.problem = std::move(*problem);
        return report;
    }
    try {
        fill(report, recommended, chosen, shownSpeed, separator);
    } catch (const TooLarge&) {
        report = SpeedometerReport{};
        report.problem = "Для этих размеров числа получаются слишком большими, чтобы их показать.";
    }
    return report;
}

}  // namespace sizecompare::core
