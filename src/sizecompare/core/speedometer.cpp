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
    const auto text = [separator](const Figure& figure) { return figure.text(separator); };
    const auto measured = [separator](const Figure& figure, std::string_view unit) {
        return figure.text(separator, unit);
    };
    const Exact& d1 = recommended.outer;
    const Exact& d2 = chosen.outer;

    // The wheels' figures as shown, and their differences from the shown figures.
    const Figure diameter1(d1, 1);
    const Figure diameter2(d2, 1);
    const Figure circumference1(roundedPiTimes(d1, 1), 1);
    const Figure circumference2(roundedPiTimes(d2, 1), 1);
    const Figure revolutions1(roundedOverPi(kKilometre / d1, 0), 0);
    const Figure revolutions2(roundedOverPi(kKilometre / d2, 0), 0);
    report.recommended = {text(diameter1), text(circumference1), text(revolutions1)};
    report.chosen = {text(diameter2), text(circumference2), text(revolutions2)};
    report.diameterDifference = text(diameter2 - diameter1);
    report.circumferenceDifference = text(circumference2 - circumference1);
    report.revolutionsDifference = text(revolutions2 - revolutions1);
    const Figure percent(100 * (d2 - d1) / d1, 2);
    report.diameterPercent = text(percent);

    // At v on the speedometer the car really goes v * D2 / D1; to really go v, hold v * D1 / D2.
    const auto real = [&](int shown) { return Figure(shown * d2 / d1, 1); };
    const std::string speed = withUnit(std::to_string(shownSpeed), "км/ч");
    report.speedSentence = "При " + speed + " на спидометре реальная скорость будет " +
                           measured(real(shownSpeed), "км/ч") + ".";
    report.reverseSentence = "Чтобы на самом деле ехать " + speed + ", держите на спидометре " +
                             measured(Figure(shownSpeed * d1 / d2, 1), "км/ч") + ".";
    for (std::size_t i = 0; i < kTableSpeeds.size(); ++i) {
        const Figure realSpeed = real(kTableSpeeds[i]);
        report.speeds[i] = {kTableSpeeds[i], text(realSpeed),
                            text(realSpeed - Figure(kTableSpeeds[i], 0))};
    }
    report.odometerSentence = "За " + withUnit(std::to_string(kOdometerCount), "км") +
                              " по одометру автомобиль на самом деле проедет " +
                              measured(Figure(kOdometerCount * d2 / d1, 1), "км") + ".";

    // The axle, and the body with it, rises or sinks by half the change of the outer diameter.
    const Figure clearance((d2 - d1) / 2, 2);
    if (clearance.sign() == 0) {
        report.clearanceSentence = "Дорожный просвет (клиренс) не изменится.";
    } else {
        report.clearanceSentence =
            "Дорожный просвет (клиренс) " +
            std::string(clearance.sign() > 0 ? "увеличится" : "уменьшится") + " на " +
            measured(clearance.magnitude(), "мм") + ": ось колеса, а с ней и кузов, " +
            (clearance.sign() > 0 ? "поднимется" : "опустится") + " на половину разницы диаметров.";
    }

    // The advice judges the difference as shown: 3,00 % is within it, 3,01 % is not.
    const Figure difference = percent.magnitude();
    const bool within = difference.shown() <= kUsualLimitPercent;
    report.limitSentence =
        "Обычно советуют, чтобы внешний диаметр отличался от рекомендованного не больше чем на " +
        withUnit(std::to_string(kUsualLimitPercent), "%") + "; здесь разница " +
        measured(difference, "%") +
        (within ? ", в пределах этого совета." : ", больше, чем советуют.") +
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
    const Figure step = diameter2 - diameter1;  // the tops stand apart by the shown difference
    const std::string top = step.sign() == 0  ? "на той же высоте"
                            : step.sign() > 0 ? "выше на " + measured(step, "мм")
                                              : "ниже на " + measured(step.magnitude(), "мм");
    report.topOfWheel = "Верх нового колеса " + top;
    report.topStep = step.sign();
    report.pictureDescription = "Колёса в одном масштабе: рекомендованное высотой " +
                                measured(diameter1, "мм") + ", новое высотой " +
                                measured(diameter2, "мм") + "; верх нового колеса " + top + ".";
}

}  // namespace

SpeedometerReport speedometerReport(const std::array<std::string_view, 6>& texts, int shownSpeed,
                                    char32_t separator) {
    SpeedometerReport report;
    Tyre recommended, chosen;
    const TyreReading recommendedReading =
        readTyre(texts[0], texts[1], texts[2], separator, recommended);
    const TyreReading chosenReading = readTyre(texts[3], texts[4], texts[5], separator, chosen);
    if (std::optional<std::string> problem =
            sizesProblem(recommendedReading, chosenReading, separator)) {
        report.problem = std::move(*problem);
        return report;
    }
    if (shownSpeed < kLowestSpeed || shownSpeed > kHighestSpeed) {
        report.problem = "Скорость на спидометре должна быть от " + std::to_string(kLowestSpeed) +
                         " до " + withUnit(std::to_string(kHighestSpeed), "км/ч") + ".";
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
