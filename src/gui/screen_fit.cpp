#include "gui/screen_fit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QMargins>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "gui/page_scroll_area.h"

namespace gui {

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

// The view of the scrolled form. A control that Tab reaches comes into view as ScreenFit shows it,
// whole or from its start (showWhole); the scroll area's own way would then centre a control
// taller than the view, a page among them, and hide its start. The keys that a page passes on
// move the view as they would move the page.
class FormView : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

  protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    void keyPressEvent(QKeyEvent* event) override {
        if (!scrollToAnEnd(this, event)) QScrollArea::keyPressEvent(event);
    }
};

// Whether `object` is the control with the keyboard focus or a part of it (a combo box's field).
bool withinFocus(const QObject* object) {
    const QWidget* focus = QApplication::focusWidget();
    const auto* widget = qobject_cast<const QWidget*>(object);
    return focus != nullptr && widget != nullptr &&
           (widget == focus || focus->isAncestorOf(widget));
}

// Whether `object` is a list (a table view) or a part of one (its rows' viewport, its scroll bars):
// a list scrolls its rows with the wheel, focused or not, and a turn that finds it at its end goes
// on to the window.
bool withinList(const QObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (qobject_cast<const QAbstractItemView*>(object) != nullptr) return true;
        if (object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow()) break;
    }
    return false;
}

}  // namespace

// Only the compositor places a window on Wayland, and only it knows the panels.
void ScreenFit::install(QWidget* window) {
    install(window, QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
                        ? Sizing::ByWindowManager
                        : Sizing::ByProgram);
}

void ScreenFit::install(QWidget* window, Sizing sizing) { new ScreenFit(window, sizing); }

QScrollArea* ScreenFit::scrollArea(const QWidget* window) {
    const auto* fit = window->findChild<ScreenFit*>(QString(), Qt::FindDirectChildrenOnly);
    return fit != nullptr ? fit->scroll_.data() : nullptr;
}

ScreenFit::ScreenFit(QWidget* window, Sizing sizing)
    : QObject(window), window_(window), sizing_(sizing), formSize_(window->size()) {
    window_->installEventFilter(this);
    // A control reached with the keyboard (Tab, a mnemonic, a handler's setFocus) comes into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (scroll_ && now != nullptr) showWhole(now);
    });
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    QWindow* handle = window_->windowHandle();
    if (watched == handle) {
        // Shown by the window system: on X11 the window manager has framed the window by then,
        // and tells the frame's size only now.
        if (event->type() == QEvent::Expose) {
            fitToANewFrame();
            if (maximiseWhenShown_ && handle->isExposed()) maximise();
        }
        return false;
    }
    if (watched != window_) {
        if (!scroll_ || !watched->isWidgetType()) return false;
        // A page asks for another height (PageScrollArea), or a holder's own hints changed.
        if (watched == scroll_->widget()) {
            if (event->type() == QEvent::LayoutRequest) growForPages();
            return false;
        }
        switch (event->type()) {
            case QEvent::Wheel:
                // A control of the scrolled form: the wheel goes on to the view unless the control
                // has the focus or is a list. Ignored, the event is offered to the control's
                // parents, up to the view.
                if (withinFocus(watched) || withinList(watched)) return false;
                event->ignore();
                return true;
            case QEvent::ChildAdded:
                // A control that joins the scrolled form later (a page built when first shown),
                // with whatever it holds already.
                if (QObject* child = static_cast<QChildEvent*>(event)->child();
                    child->isWidgetType()) {
                    auto* control = static_cast<QWidget*>(child);
                    adopt(control);
                    for (QWidget* inner : control->findChildren<QWidget*>()) adopt(inner);
                }
                return false;
            case QEvent::Polish:
                // A control that joined while it was being made has its own class and focus
                // policy only now.
                takeIn(static_cast<QWidget*>(watched));
                return false;
            default:
                return false;
        }
    }
    switch (event->type()) {
        case QEvent::Show:
            if (handle != nullptr) {
                // Queued, here and below: the window system tells of a new screen or area while it
                // moves or resizes the window, and the window's geometry is the new one only after.
                connect(handle, &QWindow::screenChanged, this, &ScreenFit::followScreen,
                        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
                handle->installEventFilter(this);
            }
            followScreen(window_->screen());
            break;
        case QEvent::Resize:
            if (scroll_) scroll_->setGeometry(window_->rect());
            fitToANewFrame();
            break;
        case QEvent::Move:
            // A window manager may change the frame later (another theme, another look when
            // maximised); it moves the window then.
            fitToANewFrame();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::fitToANewFrame() {
    const QWindow* handle = window_->windowHandle();
    if (screen_ && handle != nullptr && handle->frameMargins() != frame_) fit();
}

// Fits now and again whenever the screen's usable area or scale changes.
void ScreenFit::followScreen(QScreen* screen) {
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
    frame_ = handle != nullptr ? handle->frameMargins() : QMargins();
    const QSize room(std::max(1, area.width() - frame_.left() - frame_.right()),
                     std::max(1, area.height() - frame_.top() - frame_.bottom()));

    if (formSize_.width() <= room.width() && formSize_.height() <= room.height()) {
        unwrap();
        sizeToForm();
    } else {
        wrap();
        if (sizing_ == Sizing::ByWindowManager) {
            // Any size the window manager gives; the form keeps its own inside the view.
            window_->setMinimumSize(QSize(0, 0));
            window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            // Asked for once the window is on the screen: asked for before, Qt draws the first
            // frame at the size of the whole screen, panels included, before the compositor has
            // answered, and a compositor may refuse that frame and end the program.
            if (handle != nullptr && handle->isExposed()) {
                maximise();
            } else {
                maximiseWhenShown_ = true;
            }
            return;
        }
        sizeToArea(room);
    }
    if (sizing_ == Sizing::ByWindowManager) return;

    // The window's frame inside the area, moved no further than that takes. The frame's place is
    // worked out from the window's own and the frame just read: Qt's idea of the frame (pos(),
    // move()) may still be the one from before the window manager told its size.
    const QPoint corner(frame_.left(), frame_.top());
    const QRect client = window_->geometry();
    const QSize outer = client.size().grownBy(frame_);
    const QPoint place = client.topLeft() - corner;
    const QPoint inside(
        std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
        std::clamp(place.y(), area.top(),
                   std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (inside != place) window_->setGeometry(QRect(inside + corner, client.size()));
}

void ScreenFit::maximise() {
    maximiseWhenShown_ = false;
    window_->setWindowState(window_->windowState() | Qt::WindowMaximized);
}

void ScreenFit::sizeToForm() {
    maximiseWhenShown_ = false;
    if (window_->windowState() & Qt::WindowMaximized) {
        window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
    }
    window_->setFixedSize(formSize_);
}

// As large as the form and the scroll bars it calls for ask, where the area has the room.
void ScreenFit::sizeToArea(QSize room) {
    QSize size = scroll_->widget()->size();
    const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    bool vertical = size.height() > room.height();
    const bool horizontal = size.width() + (vertical ? bar : 0) > room.width();
    vertical = vertical || size.height() + bar > room.height();
    size = (size + QSize(vertical ? bar : 0, horizontal ? bar : 0)).boundedTo(room);
    window_->setFixedSize(size);
    scroll_->setGeometry(QRect(QPoint(0, 0), size));
}

void ScreenFit::wrap() {
    if (scroll_) return;
    auto* content = new QWidget(window_);
    content->setFixedSize(formSize_);
    moveControls(window_, content, content);
    scroll_ = new FormView(window_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);  // Tab goes on through the controls, as before
    // A view wider than the form (a maximised window) shows it in the middle, on the form's own
    // background.
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->viewport()->setBackgroundRole(QPalette::Window);
    scroll_->viewport()->setAutoFillBackground(true);
    scroll_->setWidget(content);
    scroll_->setGeometry(window_->rect());
    scroll_->show();
    content->installEventFilter(this);
    for (QWidget* control : content->findChildren<QWidget*>()) adopt(control);
    if (QWidget* focus = QApplication::focusWidget()) showWhole(focus);
}

// The wheel over the control scrolls the view (eventFilter) and focuses nothing.
void ScreenFit::adopt(QWidget* control) {
    control->installEventFilter(this);  // once, however often installed
    takeIn(control);
}

void ScreenFit::takeIn(QWidget* control) {
    keepFromWheelFocus(control);
    if (auto* page = qobject_cast<PageScrollArea*>(control)) holdPage(page);
}

// The page scrolls with the window; the form's control that holds it grows with it.
void ScreenFit::holdPage(PageScrollArea* page) {
    QWidget* content = scroll_->widget();
    QWidget* holder = page;
    while (holder != nullptr && holder->parentWidget() != content) holder = holder->parentWidget();
    if (holder == nullptr) return;
    if (std::none_of(holders_.begin(), holders_.end(),
                     [holder](const Holder& known) { return known.control == holder; })) {
        holders_.append({holder, holder->geometry()});
    }
    page->scrollWithTheWindow(true);
}

// Each holder as tall as its pages ask, never shorter than in the form; the content down to the
// lowest of them.
void ScreenFit::growForPages() {
    int bottom = formSize_.height();
    for (const Holder& holder : std::as_const(holders_)) {
        if (!holder.control) continue;
        const int height =
            std::max(holder.inTheForm.height(), holder.control->minimumSizeHint().height());
        if (holder.control->height() != height) {
            holder.control->setGeometry(
                QRect(holder.inTheForm.topLeft(), QSize(holder.inTheForm.width(), height)));
        }
        bottom = std::max(bottom, holder.inTheForm.y() + height);
    }
    QWidget* content = scroll_->widget();
    if (content->height() == bottom) return;
    content->setFixedSize(formSize_.width(), bottom);
    fit();  // a view that needed no vertical scroll bar may need one now
}

void ScreenFit::keepFromWheelFocus(QWidget* control) {
    if (control->focusPolicy() != Qt::WheelFocus) return;
    control->setFocusPolicy(Qt::StrongFocus);
    wheelFocusControls_.append(control);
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
    for (const Holder& holder : std::as_const(holders_)) {
        if (holder.control) holder.control->setGeometry(holder.inTheForm);
    }
    holders_.clear();
    for (QWidget* control : scroll_->widget()->findChildren<QWidget*>()) {
        control->removeEventFilter(this);
        if (auto* page = qobject_cast<PageScrollArea*>(control)) page->scrollWithTheWindow(false);
    }
    for (const QPointer<QWidget>& control : std::as_const(wheelFocusControls_)) {
        if (control) control->setFocusPolicy(Qt::WheelFocus);
    }
    wheelFocusControls_.clear();
    moveControls(scroll_->widget(), window_, nullptr);
    scroll_->widget()->removeEventFilter(this);
    delete scroll_;  // with the emptied content widget
}

}  // namespace gui
