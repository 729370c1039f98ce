#include "sizecompare/core/comparison.h"

#include <cstddef>
#include <string_view>

#include "runtime/errors.h"
#include "runtime/extended.h"
#include "runtime/float_to_text.h"
#include "runtime/text_to_float.h"

namespace sizecompare::core {

using runtime::Extended;

namespace {

// Every result is stored as a double before it is shown or used again; the store is where
// the rounding to 53 bits happens, and where a result beyond the double range stops the run.
double store(Extended value) { return value.storeDouble(); }

class Run {
  public:
    Run(const std::array<std::string_view, 6>& texts, char32_t separator, ComparisonRun& into)
        : result(into), texts_(texts), separator_(separator) {}

    // Reads and converts ComboBox<box> (1..6) again, as every result does.
    Extended read(int box) const {
        return runtime::textToFloat(texts_[static_cast<std::size_t>(box - 1)], separator_);
    }

    // The number text goes straight into the figure's string, with no string of its own.
    void write(ReportFigure figure, double value) {
        char text[runtime::kMaxFloatText];
        write(figure, std::string_view(text, runtime::writeFloatText(value, separator_, text)));
    }

    void write(ReportFigure figure, std::string_view text) {
        FigureWrite& w = result.writes[result.count++];
        w.figure = figure;
        w.text.assign(text);
    }

    // The conclusion: a fixed text, or a prefix, the number text of an amount and " мм.".
    void writeConclusion(std::string_view prefix, double amount) {
        constexpr std::string_view kMillimetres = " мм.";
        char text[128];  // both prefixes are under 80 bytes
        static_assert(sizeof text >= 80 + runtime::kMaxFloatText + kMillimetres.size());
        std::size_t size = prefix.copy(text, prefix.size());
        size += runtime::writeFloatText(amount, separator_, text + size);
        size += kMillimetres.copy(text + size, kMillimetres.size());
        write(ReportFigure::kConclusion, std::string_view(text, size));
    }

    ComparisonRun& result;

  private:
    const std::array<std::string_view, 6>& texts_;
    char32_t separator_;
};

const Extended kHundred = Extended::fromInt(100);
const Extended kTwo = Extended::fromInt(2);

// One size's D = ((w * a) / 100) * 2 + r * 25.4 and C = r * 25.4 in millimetres, each stored as a
// double as the report stores it (EOverflow beyond that range).
double outerDiameter(Extended width, Extended aspect, Extended rim) {
    const Extended twiceProfile = ((width * aspect) / kHundred) * kTwo;  // kept in extended
    return store(twiceProfile + rim * Extended::inchMillimetres());
}

double rimDiameter(Extended rim) { return store(rim * Extended::inchMillimetres()); }

// D from its own three conversions, read in the boxes' order: of two rejected texts, the first
// box's is the one reported.
double outerDiameter(const Run& run, int widthBox) {
    const Extended w = run.read(widthBox);
    const Extended a = run.read(widthBox + 1);
    const Extended r = run.read(widthBox + 2);
    return outerDiameter(w, a, r);
}

double innerDiameter(const Run& run, int widthBox) { return rimDiameter(run.read(widthBox + 2)); }

double profileHeight(const Run& run, int widthBox) {
    const Extended w = run.read(widthBox);
    const Extended a = run.read(widthBox + 1);
    return store((w * a) / kHundred);
}

double difference(double newer, double older) {
    return store(Extended::fromDouble(newer) - Extended::fromDouble(older));
}

void compare(Run& run) {
    const double oldA = store(run.read(1));
    run.write(ReportFigure::kRecommendedWidth, oldA);
    const double oldD = outerDiameter(run, 1);
    run.write(ReportFigure::kRecommendedOuterDiameter, oldD);
    const double oldC = innerDiameter(run, 1);
    run.write(ReportFigure::kRecommendedRimDiameter, oldC);
    const double oldB = profileHeight(run, 1);
    run.write(ReportFigure::kRecommendedProfileHeight, oldB);

    const double newA = store(run.read(4));
    run.write(ReportFigure::kNewWidth, newA);
    const double newD = outerDiameter(run, 4);
    run.write(ReportFigure::kNewOuterDiameter, newD);
    const double newC = innerDiameter(run, 4);
    run.write(ReportFigure::kNewRimDiameter, newC);
    const double newB = profileHeight(run, 4);
    run.write(ReportFigure::kNewProfileHeight, newB);

    const double dA = difference(newA, oldA);
    const double dD = difference(newD, oldD);
    const double dC = difference(newC, oldC);
    const double dB = difference(newB, oldB);
    run.write(ReportFigure::kWidthDifference, dA);
    run.write(ReportFigure::kOuterDiameterDifference, dD);
    run.write(ReportFigure::kRimDiameterDifference, dC);
    run.write(ReportFigure::kProfileHeightDifference, dB);

    // How much the car rises: half the change of the outer diameter.
    const double t = store(Extended::fromDouble(dD) / kTwo);
    if (t == 0) {
        run.write(ReportFigure::kConclusion, "Вывод: Высота Вашего Автомобиля осталось прежней");
    } else if (t > 0) {
        run.writeConclusion("Вывод: Ваш Автомобиль станет выше на ", t);
    } else {
        run.writeConclusion("Вывод: Ваш Автомобиль станет ниже на ", -t);
    }
}

}  // namespace

ComparisonRun compareSizes(const std::array<std::string_view, 6>& texts, char32_t separator) {
    ComparisonRun result;  // built in place: returned without a copy of its texts
    Run run(texts, separator, result);
    try {
        compare(run);
    } catch (const runtime::Exception&) {
        result.failure = std::current_exception();
    }
    return result;
}

}  // namespace sizecompare::core
