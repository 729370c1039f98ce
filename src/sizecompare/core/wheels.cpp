#include "sizecompare/core/wheels.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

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

// A figure of the page, and TooLarge when it would not fit.
Figure shownFigure(const Exact& exact, int decimals) {
    Figure figure(exact, decimals);
    if (abs(figure.shown()) >= kLargest) throw TooLarge{};
    return figure;
}

// A name inside a sentence: its first letter, a Cyrillic capital as all the page's names begin,
// in lower case. А..П are D0 90..D0 9F in UTF-8 and а..п D0 B0..D0 BF; Р..Я are D0 A0..D0 AF and
// р..я D1 80..D1 8F.
std::string inSentence(std::string_view name) {
    std::string text(name);
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xD0) {
        const auto second = static_cast<unsigned char>(text[1]);
        if (second >= 0x90 && second <= 0x9F) {
            text[1] = static_cast<char>(second + 0x20);
        } else if (second >= 0xA0 && second <= 0xAF) {
            text[0] = static_cast<char>(0xD1);
            text[1] = static_cast<char>(second - 0x20);
        }
    }
    return text;
}

struct Wheel {
    Exact width;   // mm between the bead seats
    Exact centre;  // the centre plane from the hub face
};

class Writer {
  public:
    explicit Writer(char32_t separator) : separator_(separator) {}

    // "17,7 мм", whichever way the figure goes.
    std::string millimetres(const Figure& shift) const {
        return shift.magnitude().text(separator_, "мм");
    }

    // A shift as shown, in the words of its direction.
    std::string shift(const Figure& shown, std::string_view more, std::string_view less,
                      std::string_view none) const {
        if (shown.sign() == 0) return std::string(none);
        return std::string(shown.sign() > 0 ? more : less) + " на " + millimetres(shown);
    }

    EdgeRow edges(const Exact& recommended, const Exact& chosen) const {
        const Figure shown1 = shownFigure(recommended, kEdgeDecimals);
        const Figure shown2 = shownFigure(chosen, kEdgeDecimals);
        return {shown1.text(separator_), shown2.text(separator_),
                (shown2 - shown1).text(separator_)};
    }

  private:
    char32_t separator_;
};

constexpr std::string_view kInnerMore = "ближе к подвеске";
constexpr std::string_view kInnerLess = "дальше от подвески";
constexpr std::string_view kOuterMore = "дальше наружу";
constexpr std::string_view kOuterLess = "глубже внутрь";
constexpr std::string_view kInPlace = "на том же месте";
constexpr std::string_view kTrackSame = "не изменится";

// An edge's shift toward its side of the wheel: toward the suspension for an inner edge, outward
// toward the arch for an outer one.
struct EdgeShift {
    std::string_view name;
    Figure toward;
};

// How the sentences speak of one side's edges going toward it.
struct Side {
    std::string_view goes;     // "подойдёт к подвеске"
    std::string_view go;       // the same of two edges: "подойдут к подвеске"
    std::string_view farther;  // "ближе"
    std::string_view check;    // what is worth checking when an edge does
};

constexpr Side kSuspensionSide = {
    "подойдёт к подвеске", "подойдут к подвеске", "ближе",
    "стоит проверить на автомобиле зазоры до стойки, рычагов и суппорта"};
constexpr Side kArchSide = {
    "выйдет наружу", "выйдут наружу", "дальше",
    "стоит проверить, не задевает ли колесо арку на поворотах и при ходе подвески"};

// The summary's words for a side: the edges that go farthest toward it, when they go there at all
// and farther than the centre plane does (`centreToward`, as shown); empty otherwise.
std::string farthest(const std::vector<EdgeShift>& edges, const Exact& centreToward,
                     const Side& side, const Writer& write) {
    std::vector<const EdgeShift*> first;
    for (const EdgeShift& edge : edges) {
        if (first.empty() || edge.toward.shown() > first.front()->toward.shown()) {
            first.assign(1, &edge);
        } else if (edge.toward.shown() == first.front()->toward.shown()) {
            first.push_back(&edge);
        }
    }
    const Figure& most = first.front()->toward;
    if (!(most.sign() > 0 && most.shown() > centreToward)) return std::string();
    std::string words;
    for (const EdgeShift* edge : first) {
        if (!words.empty()) words += " и ";
        words += inSentence(edge->name);
    }
    return words + " " + std::string(first.size() == 1 ? side.goes : side.go) + " на " +
           write.millimetres(most);
}

// The advice for a side: every edge that goes toward it, farthest first, with its figure; or, when
// none does, that none does.
std::string advice(const std::vector<EdgeShift>& edges, const Side& side, const Writer& write) {
    std::vector<EdgeShift> toward;
    for (const EdgeShift& edge : edges) {
        if (edge.toward.sign() > 0) toward.push_back(edge);
    }
    std::stable_sort(toward.begin(), toward.end(), [](const EdgeShift& a, const EdgeShift& b) {
        return a.toward.shown() > b.toward.shown();
    });
    const std::string farther(side.farther);
    if (toward.empty()) {
        const std::string tail = " " + farther + ", чем на рекомендованном колесе.";
        if (edges.size() == 1) {
            return std::string(edges[0].name) + " не " + std::string(side.goes) + tail;
        }
        return "Ни " + inSentence(edges[0].name) + ", ни " + inSentence(edges[1].name) + " не " +
               std::string(side.go) + tail;
    }
    std::string sentence = std::string(toward[0].name) + " " + std::string(side.goes) + " на " +
                           write.millimetres(toward[0].toward) + " " + farther;
    for (std::size_t i = 1; i < toward.size(); ++i) {
        sentence +=
            ", " + inSentence(toward[i].name) + " — на " + write.millimetres(toward[i].toward);
    }
    return sentence + ": " + std::string(side.check) + ".";
}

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
        if (reading == Reading::kOtherSeparator) {
            return "Не удаётся прочитать " + std::string(boxes[i].name) + ": " +
                   otherSeparatorSentence(separator) + ".";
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

// The tyres' figures: their sidewalls half the section width either side of their wheel's centre
// plane; the shifts toward the suspension and outward.
struct TyreShifts {
    Figure inner;
    Figure outer;
};

TyreShifts fillTyres(WheelsReport& report, const Wheel& w1, const Wheel& w2, const Tyre& tyre1,
                     const Tyre& tyre2, const Exact& centreOut, const Writer& write) {
    const Exact halfTyreChange = (tyre2.width - tyre1.width) / 2;
    const TyreShifts shifts{shownFigure(halfTyreChange - centreOut, kShiftDecimals),
                            shownFigure(halfTyreChange + centreOut, kShiftDecimals)};
    report.tyreInner = write.shift(shifts.inner, kInnerMore, kInnerLess, kInPlace);
    report.tyreOuter = write.shift(shifts.outer, kOuterMore, kOuterLess, kInPlace);
    report.tyreInnerEdge = write.edges(w1.centre - tyre1.width / 2, w2.centre - tyre2.width / 2);
    report.tyreOuterEdge = write.edges(w1.centre + tyre1.width / 2, w2.centre + tyre2.width / 2);
    report.tyreNote =
        "Шины — с первой страницы: рекомендованная на рекомендованном диске, новая на новом.";
    return shifts;
}

void fill(WheelsReport& report, const Inputs& in, TyreReading reading1, const Tyre& tyre1,
          TyreReading reading2, const Tyre& tyre2, char32_t separator) {
    const Writer write(separator);
    const Wheel& w1 = in.recommended;
    const Wheel& w2 = in.chosen;
    // The centre plane's move outward, and each edge's move toward its side.
    const Exact centreOut = w2.centre - w1.centre;
    const Exact halfRimChange = (w2.width - w1.width) / 2;
    const Figure centre = shownFigure(centreOut, kShiftDecimals);
    const Figure track = shownFigure(2 * centreOut, kShiftDecimals);
    const Figure rimInner = shownFigure(halfRimChange - centreOut, kShiftDecimals);
    const Figure rimOuter = shownFigure(halfRimChange + centreOut, kShiftDecimals);

    report.rimInner = write.shift(rimInner, kInnerMore, kInnerLess, kInPlace);
    report.rimOuter = write.shift(rimOuter, kOuterMore, kOuterLess, kInPlace);
    report.centrePlane = write.shift(centre, "наружу", "внутрь", kInPlace);
    report.track = write.shift(track, "шире", "уже", kTrackSame);
    report.rimInnerEdge = write.edges(w1.centre - w1.width / 2, w2.centre - w2.width / 2);
    report.rimOuterEdge = write.edges(w1.centre + w1.width / 2, w2.centre + w2.width / 2);

    std::vector<EdgeShift> inner = {{kRimInnerName, rimInner}};
    std::vector<EdgeShift> outer = {{kRimOuterName, rimOuter}};
    bool tyres = false;
    if (const std::optional<std::string> problem = sizesProblem(reading1, reading2, separator)) {
        report.tyreProblem =
            "Шины — с первой страницы. " + *problem + " Поэтому показаны только края обода.";
    } else {
        try {
            const TyreShifts shifts = fillTyres(report, w1, w2, tyre1, tyre2, centreOut, write);
            inner.push_back({kTyreInnerName, shifts.inner});
            outer.push_back({kTyreOuterName, shifts.outer});
            tyres = true;
        } catch (const TooLarge&) {
            report.tyreInner = report.tyreOuter = std::string();
            report.tyreInnerEdge = report.tyreOuterEdge = EdgeRow{};
            report.tyreNote = std::string();
            report.tyreProblem =
                "Для этих шин числа получаются слишком большими, чтобы их показать, поэтому "
                "показаны только края обода.";
        }
    }

    // The summary speaks of the shifts as the list shows them.
    const auto still = [](const EdgeShift& edge) { return edge.toward.sign() == 0; };
    if (centre.sign() == 0 && track.sign() == 0 && std::all_of(inner.begin(), inner.end(), still) &&
        std::all_of(outer.begin(), outer.end(), still)) {
        report.summary = std::string(tyres ? "Новое колесо" : "Новый диск") +
                         " встанет на то же место, колея оси " + std::string(kTrackSame) + ".";
    } else {
        report.summary = std::string(kCentrePlaneName) +
                         (centre.sign() == 0 ? " останется " : " сместится ") + report.centrePlane +
                         ", " + inSentence(kTrackName) + (track.sign() == 0 ? " " : " станет ") +
                         report.track;
        std::vector<std::string> edges;
        for (std::string words : {farthest(inner, -centre.shown(), kSuspensionSide, write),
                                  farthest(outer, centre.shown(), kArchSide, write)}) {
            if (!words.empty()) edges.push_back(std::move(words));
        }
        if (!edges.empty()) report.summary += "; " + edges[0];
        if (edges.size() > 1) report.summary += ", " + edges[1];
        report.summary += ".";
    }

    // The offset with the spacer moves the centre plane: the advice judges that figure as shown.
    const Figure offsetChange = centre.magnitude();
    const std::string limit = withUnit(std::to_string(kUsualOffsetLimit), "мм");
    report.offsetSentence =
        offsetChange.sign() == 0
            ? std::string("Вылет с учётом проставки такой же, как у рекомендованного.")
        : offsetChange.shown() <= kUsualOffsetLimit
            ? "Вылет с учётом проставки отличается от рекомендованного на " +
                  write.millimetres(offsetChange) +
                  ": это в пределах обычного совета — не больше " + limit + "."
            : "Вылет с учётом проставки отличается от рекомендованного на " +
                  write.millimetres(offsetChange) + ", а обычно советуют не больше " + limit +
                  ": стоит проверить колесо на автомобиле.";
    report.suspensionSentence = advice(inner, kSuspensionSide, write);
    report.archSentence = advice(outer, kArchSide, write);
    report.caveatSentence =
        "Расчёт не знает подвески, тормозов и арок вашего автомобиля. J — ширина между "
        "посадочными полками обода: закраины и боковины шины выступают за неё. Какой ширины обод "
        "подходит к шине, расчёт не оценивает.";

    report.innerMark = {report.rimInner, rimInner.sign()};
    report.outerMark = tyres ? PictureMark{report.tyreOuter, outer[1].toward.sign()}
                             : PictureMark{report.rimOuter, rimOuter.sign()};
    const auto drawWheel = [tyres](const Wheel& wheel, const Tyre& tyre,
                                   const Exact& mountingFace) {
        DrawnWheel d;
        d.rimInner = drawn(wheel.centre - wheel.width / 2);
        d.rimOuter = drawn(wheel.centre + wheel.width / 2);
        d.mountingFace = drawn(mountingFace);
        if (tyres) {
            d.rimRadius = drawn(tyre.rim / 2);
            d.tyreInner = drawn(wheel.centre - tyre.width / 2);
            d.tyreOuter = drawn(wheel.centre + tyre.width / 2);
            d.tyreRadius = drawn(tyre.outer / 2);
        }
        return d;
    };
    report.recommendedWheel = drawWheel(w1, tyre1, Exact(0));
    report.chosenWheel = drawWheel(w2, tyre2, in.spacer);
    // The spacer as the shifts are shown, to 0,1 mm.
    const Figure spacer(in.spacer, kShiftDecimals);
    report.pictureDescription =
        "Колёса в разрезе, в одном масштабе, от привалочной плоскости ступицы: рекомендованное "
        "контуром, новое закрашено" +
        (spacer.sign() == 0 ? std::string()
                            : "; коричневым — проставка " + write.millimetres(spacer) +
                                  " между ступицей и новым колесом") +
        ". У нового колеса " + inSentence(kRimInnerName) + " " + report.rimInner + ", " +
        (tyres ? inSentence(kTyreOuterName) + " " + report.tyreOuter
               : inSentence(kRimOuterName) + " " + report.rimOuter) +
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
    Tyre tyre1, tyre2;
    const TyreReading reading1 = readTyre(sizes[0], sizes[1], sizes[2], separator, tyre1);
    const TyreReading reading2 = readTyre(sizes[3], sizes[4], sizes[5], separator, tyre2);
    try {
        fill(report, std::get<Inputs>(read), reading1, tyre1, reading2, tyre2, separator);
    } catch (const TooLarge&) {
        report = WheelsReport{};
        report.problem = "Для этих дисков числа получаются слишком большими, чтобы их показать.";
    }
    return report;
}

}  // namespace sizecompare::core
