#include "sizecompare/core/wheels.h"

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "sizecompare/core/exact.h"
#include "sizecompare/core/tyre.h"

namespace sizecompare::core {

namespace {

// The shifts are shown to 0,1 mm; the edges from the hub face to 0,01 mm.
constexpr int kShiftDecimals = 1;
constexpr int kEdgeDecimals = 2;
// No wheel is ten kilometres across: a figure this large or larger comes only from a mistyped
// number, and would not fit its column beside two others.
const Exact kLargest(10'000'000);  // mm

// A figure as shown: rounded, and thrown as TooLarge when it would not fit.
Exact shownFigure(const Exact& exact, int decimals) {
    Exact shown = rounded(exact, decimals);
    if (abs(shown) >= kLargest) throw TooLarge{};
    return shown;
}

struct Wheel {
    Exact width;   // mm between the bead seats
    Exact centre;  // the centre plane from the hub face
};

class Writer {
  public:
    explicit Writer(char32_t separator) : separator_(separator) {}

    std::string millimetres(const Exact& shown) const {
        return fixedText(abs(shown), kShiftDecimals, separator_) + " мм";
    }

    // A shift rounded to its shown place, in the words of its direction.
    std::string shift(const Exact& exact, std::string_view more, std::string_view less,
                      std::string_view none) const {
        const Exact shown = shownFigure(exact, kShiftDecimals);
        if (shown == 0) return std::string(none);
        return std::string(shown > 0 ? more : less) + " на " + millimetres(shown);
    }

    EdgeRow edges(const Exact& recommended, const Exact& chosen) const {
        const Exact shown1 = shownFigure(recommended, kEdgeDecimals);
        const Exact shown2 = shownFigure(chosen, kEdgeDecimals);
        return {fixedText(shown1, kEdgeDecimals, separator_),
                fixedText(shown2, kEdgeDecimals, separator_),
                fixedText(shown2 - shown1, kEdgeDecimals, separator_)};
    }

  private:
    char32_t separator_;
};

constexpr std::string_view kInnerMore = "ближе к подвеске";
constexpr std::string_view kInnerLess = "дальше от подвески";
constexpr std::string_view kOuterMore = "дальше наружу";
constexpr std::string_view kOuterLess = "глубже внутрь";
constexpr std::string_view kInPlace = "на том же месте";

struct Inputs {
    Wheel recommended;
    Wheel chosen;
    Exact spacer;
};

// The sentence for the page's own texts when they give no wheels, or the wheels.
std::variant<std::string, Inputs> readWheels(const WheelTexts& texts, char32_t separator) {
    struct Box {
        std::string_view text;
        const char* name;  // as it is read: "Не удаётся прочитать <name>"
    };
    const Box boxes[] = {
        {texts.recommendedWidth, "ширину обода (J) рекомендованного диска"},
        {texts.recommendedOffset, "вылет (ET) рекомендованного диска"},
        {texts.chosenWidth, "ширину обода (J) нового диска"},
        {texts.chosenOffset, "вылет (ET) нового диска"},
        {texts.spacer, "толщину проставки"},
    };
    std::optional<Exact> values[std::size(boxes)];
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        Exact value;
        const Reading reading = readExact(boxes[i].text, separator, value);
        if (reading == Reading::kNotANumber) {
            return "Не удаётся прочитать " + std::string(boxes[i].name) +
                   ": в этом поле должно быть число.";
        }
        if (reading == Reading::kTooLong) {
            return "Не удаётся посчитать " + std::string(boxes[i].name) +
                   ": страница считает с числами до " + std::to_string(kMostDigits) +
                   " цифр, если записать их полностью.";
        }
        values[i] = value;
    }
    const Exact& width1 = *values[0];
    const Exact& width2 = *values[2];
    if (!(width1 > 0) || !(width2 > 0)) {
        const std::string_view which = !(width1 > 0) && !(width2 > 0) ? "обоих дисков"
                                       : !(width1 > 0) ? "рекомендованного диска"
                                                       : "нового диска";
        return "Ширина обода (J) " + std::string(which) + " должна быть больше нуля.";
    }
    if (*values[4] < 0) {
        return std::string(
            "Толщина проставки не может быть меньше нуля: проставка только отодвигает колесо "
            "наружу.");
    }
    const Exact& spacer = *values[4];
    return Inputs{{width1 * inchMillimetres(), -*values[1]},
                  {width2 * inchMillimetres(), spacer - *values[3]},
                  spacer};
}

constexpr const char* kArchWithoutTyres =
    "Куда сместится боковина шины, будет видно, когда на первой странице будут размеры обеих "
    "шин.";

// The tyres' rows: their sidewalls half the section width either side of their wheel's centre
// plane.
void fillTyres(WheelsReport& report, const Wheel& w1, const Wheel& w2, const Tyre& tyre1,
               const Tyre& tyre2, const Exact& centreOut, const Writer& write) {
    const Exact halfTyreChange = (tyre2.width - tyre1.width) / 2;
    const Exact tyreInnerIn = halfTyreChange - centreOut;
    const Exact tyreOuterOut = halfTyreChange + centreOut;
    report.tyreInner = write.shift(tyreInnerIn, kInnerMore, kInnerLess, kInPlace);
    report.tyreOuter = write.shift(tyreOuterOut, kOuterMore, kOuterLess, kInPlace);
    report.tyreInnerEdge = write.edges(w1.centre - tyre1.width / 2, w2.centre - tyre2.width / 2);
    report.tyreOuterEdge = write.edges(w1.centre + tyre1.width / 2, w2.centre + tyre2.width / 2);
    report.tyreNote =
        "Шины — с первой страницы: рекомендованная на рекомендованном диске, новая на новом.";
    const Exact tyreOuterShown = shownFigure(tyreOuterOut, kShiftDecimals);
    report.archSentence =
        tyreOuterShown > 0
            ? "Шина выйдет наружу на " + write.millimetres(tyreOuterShown) +
                  " дальше: стоит проверить, не задевает ли колесо арку на поворотах и при ходе "
                  "подвески."
            : std::string("Шина не выйдет наружу дальше, чем на рекомендованном колесе.");
}

void fill(WheelsReport& report, const Inputs& in, const std::optional<Tyre>& tyre1,
          const std::optional<Tyre>& tyre2, char32_t separator) {
    const Writer write(separator);
    const Wheel& w1 = in.recommended;
    const Wheel& w2 = in.chosen;
    // The centre plane's move outward, and each edge's move outward.
    const Exact centreOut = w2.centre - w1.centre;
    const Exact halfRimChange = (w2.width - w1.width) / 2;
    const Exact rimInnerIn = halfRimChange - centreOut;   // toward the suspension
    const Exact rimOuterOut = halfRimChange + centreOut;  // toward the arch

    report.rimInner = write.shift(rimInnerIn, kInnerMore, kInnerLess, kInPlace);
    report.rimOuter = write.shift(rimOuterOut, kOuterMore, kOuterLess, kInPlace);
    report.centrePlane = write.shift(centreOut, "наружу", "внутрь", kInPlace);
    report.track = write.shift(2 * centreOut, "шире", "уже", "не изменится");
    report.rimInnerEdge = write.edges(w1.centre - w1.width / 2, w2.centre - w2.width / 2);
    report.rimOuterEdge = write.edges(w1.centre + w1.width / 2, w2.centre + w2.width / 2);

    const Exact centreShown = shownFigure(centreOut, kShiftDecimals);
    report.summary = centreShown == 0
                         ? "Новое колесо встанет на то же место, колея оси не изменится."
                         : "Новое колесо сместится " +
                               std::string(centreShown > 0 ? "наружу" : "внутрь") + " на " +
                               write.millimetres(centreShown) + ", колея оси станет " +
                               (centreShown > 0 ? "шире" : "уже") + " на " +
                               write.millimetres(shownFigure(2 * centreOut, kShiftDecimals)) + ".";

    // How far the new offset, with the spacer, stands from the recommended one, compared exactly.
    const Exact offsetChange = abs(centreOut);
    report.offsetSentence =
        "Вылет с учётом проставки отличается от рекомендованного на " +
        write.millimetres(shownFigure(offsetChange, kShiftDecimals)) +
        (offsetChange <= kUsualOffsetLimit
             ? ": это в пределах обычного совета — не больше " + std::to_string(kUsualOffsetLimit) +
                   " мм."
             : ", а обычно советуют не больше " + std::to_string(kUsualOffsetLimit) +
                   " мм: стоит проверить колесо на автомобиле.");
    const Exact rimInnerShown = shownFigure(rimInnerIn, kShiftDecimals);
    report.suspensionSentence =
        rimInnerShown > 0
            ? "Обод подойдёт к подвеске на " + write.millimetres(rimInnerShown) +
                  " ближе: стоит проверить на автомобиле зазоры до стойки, рычагов и суппорта."
            : std::string("Обод не подойдёт к подвеске ближе, чем рекомендованный.");

    std::optional<Exact> outerOut;
    bool tyres = tyre1 && tyre2;
    if (tyres) {
        try {
            fillTyres(report, w1, w2, *tyre1, *tyre2, centreOut, write);
            outerOut = (tyre2->width - tyre1->width) / 2 + centreOut;
        } catch (const TooLarge&) {
            tyres = false;
            report.tyreInner = report.tyreOuter = std::string();
            report.tyreInnerEdge = report.tyreOuterEdge = EdgeRow{};
            report.tyreProblem =
                "Для этих шин числа получаются слишком большими, чтобы их показать, поэтому "
                "показаны только края обода.";
            report.archSentence = kArchWithoutTyres;
        }
    } else {
        report.tyreProblem =
            "Размер шины на первой странице не удаётся прочитать как шину, поэтому показаны только "
            "края обода: ширина и профиль должны быть числами больше нуля, диаметр диска — не "
            "меньше нуля.";
        report.archSentence = kArchWithoutTyres;
    }
    report.caveatSentence =
        "Расчёт не знает подвески, тормозов и арок вашего автомобиля. J — ширина между "
        "посадочными полками обода: закраины и боковины шины выступают за неё. Какой ширины обод "
        "подходит к шине, расчёт не оценивает.";

    report.innerMark = write.millimetres(rimInnerShown);
    report.outerMark =
        write.millimetres(shownFigure(outerOut ? *outerOut : rimOuterOut, kShiftDecimals));
    const auto drawWheel = [](const Wheel& wheel, const std::optional<Tyre>& tyre,
                              const Exact& mountingFace) {
        DrawnWheel d;
        d.rimInner = drawn(wheel.centre - wheel.width / 2);
        d.rimOuter = drawn(wheel.centre + wheel.width / 2);
        d.mountingFace = drawn(mountingFace);
        if (tyre) {
            d.rimRadius = drawn(tyre->rim / 2);
            d.tyreInner = drawn(wheel.centre - tyre->width / 2);
            d.tyreOuter = drawn(wheel.centre + tyre->width / 2);
            d.tyreRadius = drawn(tyre->outer / 2);
        }
        return d;
    };
    report.recommendedWheel = drawWheel(w1, tyres ? tyre1 : std::nullopt, Exact(0));
    report.chosenWheel = drawWheel(w2, tyres ? tyre2 : std::nullopt, in.spacer);
    report.pictureDescription =
        "Колёса в разрезе, в одном масштабе, от привалочной плоскости ступицы: рекомендованное "
        "контуром, новое закрашено. Внутренний край обода нового колеса " +
        report.rimInner + ", " +
        (tyres ? "наружная боковина шины " + report.tyreOuter
               : "наружный край обода " + report.rimOuter) +
        ".";
}

}  // namespace

WheelsReport wheelsReport(const WheelTexts& wheels, const std::array<std::string_view, 6>& sizes,
                          char32_t separator) {
    WheelsReport report;
    std::variant<std::string, Inputs> read = readWheels(wheels, separator);
    if (auto* problem = std::get_if<std::string>(&read)) {
        report.problem = std::move(*problem);
        return report;
    }
    try {
        fill(report, std::get<Inputs>(read), exactTyre(sizes[0], sizes[1], sizes[2], separator),
             exactTyre(sizes[3], sizes[4], sizes[5], separator), separator);
    } catch (const TooLarge&) {
        report = WheelsReport{};
        report.problem = "Для этих дисков числа получаются слишком большими, чтобы их показать.";
    }
    return report;
}

}  // namespace sizecompare::core
