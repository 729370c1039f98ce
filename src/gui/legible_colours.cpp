#include "gui/legible_colours.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace gui {

namespace {

// Relative luminance of an sRGB colour, each channel taken back to linear light.
double luminance(const QColor& colour) {
    const auto linear = [](float channel) {
        const double c = channel;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleOn(const QColor& colour, const QColor& background, const QColor& towards) {
    for (int tenth = 0; tenth <= 10; ++tenth) {
        const QColor candidate = mix(colour, towards, tenth / 10.0);
        if (contrastRatio(candidate, background) >= kLegibleContrast) return candidate;
    }
    return towards;
}

void makeDisabledTextsLegible(QPalette& palette) {
    constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kTextsOn[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
    };
    for (const auto& [text, background] : kTextsOn) {
        palette.setColor(QPalette::Disabled, text,
                         legibleOn(palette.color(QPalette::Disabled, text),
                                   palette.color(QPalette::Disabled, background),
                                   palette.color(QPalette::Active, text)));
    }
}

QColor linkBlueOn(const QColor& background) {
    return legibleOn(QColor(0, 0, 255), background, QColor(200, 220, 255));
}

}  // namespace gui
