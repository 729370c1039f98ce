#include "screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ui {

namespace {

// Moves the direct child widgets of `from` into `to`, in their stacking order, each keeping its
// place, its visibility and, since both lie in one window, its place in the tab order. Moving a
// widget clears the keyboard focus inside it, so the focus is handed back afterwards.
void moveControls(QWidget* from, QWidget* to, const QWidget* except) {
    QWidget* const focus = QApplication::focusWidget();
    const bool hadFocus = focus != nullptr && from->isAncestorOf(focus);
    const QList<QWidget*> controls = from->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control == except || control->isWindow()) continue;
        const bool hidden = control->isHidden();
        const QRect geometry = control->geometry();
        control->setParent(to);
        control->setGeometry(geometry);
        if (!hidden) control->show();
    }
    if (hadFocus) focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void ScreenFit::install(QWidget* window) { new ScreenFit(window); }

QScrollArea* ScreenFit::scrollArea(const QWidget* window) {
    const auto* fit = window->findChild<ScreenFit*>(QString(), Qt::FindDirectChildrenOnly);
    return fit != nullptr ? fit->scroll_.data() : nullptr;
}

ScreenFit::ScreenFit(QWidget* window)
    : QObject(window), window_(window), formSize_(window->size()) {
    window_->installEventFilter(this);
    // A control reached with the keyboard (Tab, a mnemonic, a handler's setFocus) comes into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (scroll_ && now != nullptr) showWhole(now);
    });
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show) {
        if (QWindow* handle = window_->windowHandle()) {
            // Queued, here and below: the window system tells of a new screen or area while it
            // moves or resizes the window, and the window's geometry is the new one only after.
            connect(handle, &QWindow::screenChanged, this, &ScreenFit::watch,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
        watch(window_->screen());
    }
    return QObject::eventFilter(watched, event);
}

// Fits now and again whenever the screen's usable area or scale changes.
void ScreenFit::watch(QScreen* screen) {
    if (screen_ != screen) {
        if (screen_) disconnect(screen_, nullptr, this, nullptr);
        screen_ = screen;
        if (screen_) {
            connect(screen_, &QScreen::availableGeometryChanged, this, &ScreenFit::fit,
                    Qt::QueuedConnection);
            connect(screen_, &QScreen::logicalDotsPerInchChanged, this, &ScreenFit::fit,
                    Qt::QueuedConnection);
        }
    }
    fit();
}

void ScreenFit::fit() {
    if (!screen_) return;
    const QRect area = screen_->availableGeometry();
    const QWindow* handle = window_->windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    const QSize room(std::max(1, area.width() - frame.left() - frame.right()),
                     std::max(1, area.height() - frame.top() - frame.bottom()));

    QSize size = formSize_;
    if (size.width() <= room.width() && size.height() <= room.height()) {
        unwrap();
    } else {
        wrap();
        // Room for the scroll bars that the form's size calls for, where the area has it.
        const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
        bool vertical = size.height() > room.height();
        const bool horizontal = size.width() + (vertical ? bar : 0) > room.width();
        vertical = vertical || size.height() + bar > room.height();
        size = (size + QSize(vertical ? bar : 0, horizontal ? bar : 0)).boundedTo(room);
    }
    window_->setFixedSize(size);
    if (scroll_) scroll_->setGeometry(QRect(QPoint(0, 0), size));

    // The window's frame inside the area, moved no further than that takes.
    const QSize outer = size.grownBy(frame);
    const QPoint place = window_->pos();
    const QPoint inside(
        std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
        std::clamp(place.y(), area.top(),
                   std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (inside != place) window_->move(inside);
}

void ScreenFit::wrap() {
    if (scroll_) return;
    auto* content = new QWidget(window_);
    content->setFixedSize(formSize_);
    moveControls(window_, content, content);
    scroll_ = new QScrollArea(window_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);  // Tab goes on through the controls, as before
    scroll_->setWidget(content);
    scroll_->show();
    if (QWidget* focus = QApplication::focusWidget()) showWhole(focus);
}

// The whole control, not only its text cursor as the scroll area would: a person looks for the box.
void ScreenFit::showWhole(const QWidget* control) {
    QWidget* content = scroll_->widget();
    if (!content->isAncestorOf(control)) return;
    const QRect rect(control->mapTo(content, QPoint(0, 0)), control->size());
    const QSize view = scroll_->viewport()->size();
    // Along each side: the control's start where it is larger than the view, else the least move
    // that brings its far end or its start in.
    const auto scrollTo = [](QScrollBar* bar, int start, int length, int viewLength) {
        const int shown = bar->value();
        if (length > viewLength || start < shown) {
            bar->setValue(start);
        } else if (start + length > shown + viewLength) {
            bar->setValue(start + length - viewLength);
        }
    };
    scrollTo(scroll_->horizontalScrollBar(), rect.x(), rect.width(), view.width());
    scrollTo(scroll_->verticalScrollBar(), rect.y(), rect.height(), view.height());
}

void ScreenFit::unwrap() {
    if (!scroll_) return;
    moveControls(scroll_->widget(), window_, nullptr);
    delete scroll_;  // with the emptied content widget
}

}  // namespace ui
