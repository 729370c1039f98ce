#pragma once
// Whether the texts of a window read under a colour scheme, measured from the pixels the window
// draws: the background is the colour most of a text's rectangle has, the text the drawn colour
// that stands out from it most, and the two must reach the contrast that body text needs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>

#include "legible_colours.h"

namespace legibility {

// The schemes a person may run the programs under: Qt's own light Fusion look, the same with a
// dark palette as desktops' dark modes give it, and the classic Windows look.
inline const char* const kSchemes[] = {"light Fusion", "dark Fusion", "Windows"};

// A test name for each scheme ("light_Fusion").
inline std::string schemeTestName(const testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

inline QPalette darkPalette() {
    QPalette dark(QColor(0x35, 0x35, 0x35));  // a window colour; Qt derives the shades from it
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, QColor(0x7f, 0x7f, 0x7f));
    }
    return dark;
}

// The application's style and palette for the lifetime of the object; windows made while it
// lives start in them.
class SchemeInUse {
  public:
    explicit SchemeInUse(const std::string& scheme)
        : palette_(QApplication::palette()), style_(QApplication::style()->name()) {
        QApplication::setStyle(QStyleFactory::create(scheme == "Windows" ? "Windows" : "Fusion"));
        QApplication::setPalette(
            scheme == "dark Fusion" ? darkPalette() : QApplication::style()->standardPalette());
    }
    ~SchemeInUse() {
        QApplication::setStyle(QStyleFactory::create(style_));
        QApplication::setPalette(palette_);
    }
    SchemeInUse(const SchemeInUse&) = delete;
    SchemeInUse& operator=(const SchemeInUse&) = delete;

  private:
    QPalette palette_;
    QString style_;
};

// The contrast of the text drawn in `area` of `window` (window coordinates) against the area's
// background.
inline double drawnContrast(QWidget* window, const QRect& area) {
    const QImage image = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xffffffu];
    }
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            background = colour;
        }
    }
    double contrast = 1.0;
    for (const auto& [colour, count] : counts) {
        contrast = std::max(contrast, gui::contrastRatio(QColor(colour), QColor(background)));
    }
    return contrast;
}

// `widget`'s rectangle, or `inner` of it, in the coordinates of `window`.
inline QRect rectInWindow(const QWidget* window, const QWidget* widget, QRect inner = {}) {
    if (inner.isNull()) inner = widget->rect();
    return inner.translated(widget->mapTo(window, QPoint(0, 0)));
}

// The text of `widget`, in `inner` of it where the control draws a frame or bevel around its text,
// reads on its background.
inline testing::AssertionResult reads(QWidget* window, const QWidget* widget, QRect inner = {}) {
    const double contrast = drawnContrast(window, rectInWindow(window, widget, inner));
    if (contrast >= gui::kLegibleContrast) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << widget->objectName().toStdString() << ": contrast " << contrast << " : 1";
}

}  // namespace legibility
