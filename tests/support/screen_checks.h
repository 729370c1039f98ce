#pragma once
// What of a window a person sees and can reach on the screen it is on. The tests run once per
// screen that CTest describes to the offscreen platform: a desk screen, laptop screens less their
// task bar, scaled ones.

#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QString>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "gui/screen_fit.h"

namespace screens {

// Whether `screen` has room for the window of `program` ("sizecompare", "wheelsize"): what the
// description of the screen says (TEST_SCREEN, from screens-and-fonts.cmake), never worked out
// from the figures that the fit itself reads.
inline bool roomFor(const QScreen* screen, const char* program) {
    const QString path = qEnvironmentVariable("TEST_SCREEN");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no description of the test screens (TEST_SCREEN \"" << path.toStdString()
                      << "\"): the screen tests run on the offscreen platform's test screens";
        return false;
    }
    const QJsonArray described = QJsonDocument::fromJson(file.readAll())["screens"].toArray();
    for (const QJsonValue& one : described) {
        if (one["name"].toString() == screen->name()) {
            return one["roomFor"].toArray().contains(QString::fromLatin1(program));
        }
    }
    ADD_FAILURE() << "no screen \"" << screen->name().toStdString() << "\" in "
                  << path.toStdString();
    return false;
}

// The rectangle of `widget` in the coordinates of `window`, one of its ancestors.
inline QRect rectIn(const QWidget* window, const QWidget* widget) {
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The part of the window that shows its controls: the whole window, or the scroll area's view.
inline QRect shownPart(const QWidget* window) {
    const QScrollArea* scroll = gui::ScreenFit::scrollArea(window);
    return scroll != nullptr ? rectIn(window, scroll->viewport()) : window->rect();
}

// Each scroll area around `widget` scrolled, innermost first, as little as brings the widget into
// view as far as the area can show it.
inline void bringIntoView(QWidget* widget) {
    for (QWidget* holder = widget->parentWidget(); holder != nullptr;
         holder = holder->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(holder))
            area->ensureWidgetVisible(widget, 0, 0);
    }
}

// What the holders of `widget` up to its window let show, in the widget's coordinates: the part of
// the plane that lies inside every one of them, the views of scroll areas among them.
inline QRect viewAround(const QWidget* widget) {
    QRect view(QPoint(-(1 << 20), -(1 << 20)), QSize(1 << 21, 1 << 21));
    for (const QWidget* holder = widget->parentWidget(); holder != nullptr;
         holder = holder->parentWidget()) {
        view &= QRect(widget->mapFrom(holder, QPoint(0, 0)), holder->size());
        if (holder->isWindow()) break;
    }
    return view;
}

// The rows of `widget` in view as far as the view shows them: all of them, or as many as the view
// is high. (A window narrower than its form scrolls sideways as well; the rows are what the wheel
// and Page Down reach.)
inline bool rowsInView(const QWidget* widget) {
    const QRect view = viewAround(widget);
    const QRect shown = view & widget->rect();
    return !shown.isEmpty() && shown.height() >= std::min(widget->height(), view.height());
}

// The whole of `widget` in view, through every scroll area around it.
inline bool wholeThroughEveryView(const QWidget* widget) {
    return viewAround(widget).contains(widget->rect());
}

inline bool wholeInView(const QWidget* window, const QWidget* widget) {
    return shownPart(window).contains(rectIn(window, widget));
}

// As much of the widget in view as the view can show: all of it, or the whole view along a side
// where the widget is larger.
inline bool asMuchInViewAsFits(const QWidget* window, const QWidget* widget) {
    const QRect view = shownPart(window);
    const QRect shown = view & rectIn(window, widget);
    return shown.width() >= std::min(widget->width(), view.width()) &&
           shown.height() >= std::min(widget->height(), view.height());
}

// Waits until a window manager has framed the window and the window, frame and caption included,
// lies inside the available area; says what it saw when that does not come.
inline testing::AssertionResult waitUntilFramedInsideTheArea(const QWidget* window) {
    const auto inside = [window] {
        return !window->windowHandle()->frameMargins().isNull() &&
               window->screen()->availableGeometry().contains(window->frameGeometry());
    };
    if (QTest::qWaitFor(inside, 60000)) return testing::AssertionSuccess();
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QMargins margins = window->windowHandle()->frameMargins();
    return testing::AssertionFailure()
           << "frame " << frame.width() << "x" << frame.height() << " at " << frame.x() << ","
           << frame.y() << " (borders " << margins.left() << "/" << margins.right() << "/"
           << margins.top() << "/" << margins.bottom() << ") outside the area " << area.width()
           << "x" << area.height() << " at " << area.x() << "," << area.y();
}

// Where the screen has room for the form (`room`, as roomFor tells it), the window is the form: its
// size, its place, its controls where the form puts them. Where it has not, the window lies inside
// the available area, as large as the form and its scroll bars ask and the area allows, and
// scrolls its controls.
inline void expectFitsItsScreen(const QWidget* window, QSize formSize, QPoint formPlace,
                                bool room) {
    const QRect area = window->screen()->availableGeometry();
    SCOPED_TRACE(testing::Message()
                 << "available area " << area.width() << "x" << area.height()
                 << " at device pixel ratio " << window->screen()->devicePixelRatio());
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " "
                                      << frame.width() << "x" << frame.height();
    const QScrollArea* scroll = gui::ScreenFit::scrollArea(window);
    if (room) {
        EXPECT_EQ(window->size(), formSize);
        EXPECT_EQ(window->pos(), formPlace);
        EXPECT_EQ(scroll, nullptr);
        return;
    }
    ASSERT_NE(scroll, nullptr);
    const QSize inside = area.size().shrunkBy(window->windowHandle()->frameMargins());
    EXPECT_TRUE(window->width() == inside.width() || window->width() > formSize.width());
    EXPECT_TRUE(window->height() == inside.height() || window->height() > formSize.height());
    EXPECT_EQ(scroll->geometry(), window->rect());
    EXPECT_EQ(scroll->widget()->size(), formSize);
    // Nothing of the form is hidden behind a scroll bar that cannot move.
    EXPECT_GE(scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum(),
              formSize.width());
    EXPECT_GE(scroll->viewport()->height() + scroll->verticalScrollBar()->maximum(),
              formSize.height());
}

// One notch of the mouse wheel, turned towards the user, at `at` in the window, as the window
// system delivers it: to the control under the pointer, passed on to its parents while none takes
// it.
inline void turnWheelDownAt(QWidget* window, QPoint at) {
    QWidget* under = window->childAt(at);
    if (under == nullptr) under = window;
    const QPointF local = under->mapFrom(window, at);
    QWheelEvent wheel(local, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent would mark it as the program's own event, which Qt hands to no parent.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(under, &wheel);
    QCoreApplication::processEvents();
}

// The same over the middle of what the window shows.
inline void turnWheelDown(QWidget* window) { turnWheelDownAt(window, shownPart(window).center()); }

// Tab, pressed `steps` times from the control that has the focus, brings each control it reaches
// as far into view as the view can show it.
inline void expectTabBringsEachControlIntoView(const QWidget* window, int steps) {
    for (int step = 0; step < steps; ++step) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(asMuchInViewAsFits(window, focus)) << focus->objectName().toStdString();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

// Turns the wheel until `target` is wholly in view; false when forty notches do not bring it.
inline bool scrollIntoViewWithTheWheel(QWidget* window, const QWidget* target) {
    for (int notch = 0; notch < 40 && !wholeInView(window, target); ++notch) {
        turnWheelDown(window);
    }
    return wholeInView(window, target);
}

}  // namespace screens
