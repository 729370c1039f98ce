#pragma once
// Whether the texts of a window read under a colour scheme, measured from the pixels the window
// draws: the background is the colour most of a text's rectangle has, the text the drawn colour
// that stands out from it most, and the two must reach the contrast that body text needs.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRect>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "gui/legible_colours.h"
#include "support/screen_checks.h"

namespace legibility {

// The contrast that body text needs (WCAG 2, success criterion 1.4.3), held here apart from the
// figure the programs aim for, so that the check does not lean on the code it checks.
inline constexpr double kBodyTextContrast = 4.5;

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
    if (contrast >= kBodyTextContrast) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << widget->objectName().toStdString() << ": contrast " << contrast << " : 1";
}

// Calls `check` with each page of the window's tab widgets in front in turn, first as the window
// opened, so that what a page not yet shown draws is seen too; then brings the first pages back.
template <class Check>
void onEveryPage(QWidget* window, Check check) {
    check();
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int front = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == front) continue;
            tabs->setCurrentIndex(page);
            check();
        }
        tabs->setCurrentIndex(front);
    }
}

// The part of `inner` of `widget` (all of it when null) that a person sees once the scroll areas
// around the widget have brought it into view as far as they can.
inline QRect inView(QWidget* widget, QRect inner) {
    screens::bringIntoView(widget);
    if (inner.isNull()) inner = widget->rect();
    return inner & widget->visibleRegion().boundingRect();
}

// The texts of the window that a person reads, on every page: labels, line edits that hold a text
// (inside their frame; the size boxes' among them) and the views of text boxes and of lists that
// hold rows, each read on its own background, each once, scrolled into view. A text hidden on
// every page is none that a person
// sees.
inline void expectEveryTextReads(QWidget* window) {
    std::set<const QWidget*> checked;
    onEveryPage(window, [&] {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            QWidget* text = widget;
            QRect inner;
            if (const auto* view = qobject_cast<const QPlainTextEdit*>(widget)) {
                text = view->viewport();
            } else if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) {
                text = rich->viewport();
            } else if (const auto* list = qobject_cast<const QAbstractItemView*>(widget)) {
                // A list without rows, or headings without sections, shows no text.
                const auto* headings = qobject_cast<const QHeaderView*>(list);
                if (headings != nullptr
                        ? headings->count() == 0
                        : list->model() == nullptr || list->model()->rowCount() == 0)
                    continue;
                text = list->viewport();  // a table's rows, its headings
            } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
                // An empty box without a placeholder shows no text.
                if (edit->displayText().isEmpty() && edit->placeholderText().isEmpty()) continue;
                if (edit->hasFrame()) inner = edit->rect().adjusted(3, 3, -3, -3);
            } else if (!qobject_cast<const QLabel*>(widget)) {
                continue;
            }
            if (text->isVisible() && checked.insert(text).second) {
                EXPECT_TRUE(reads(window, text, inView(text, inner)));
            }
        }
    });
}

}  // namespace legibility
