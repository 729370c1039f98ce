#include "gui/page_scroll_area.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QScrollBar>
#include <algorithm>

namespace gui {

namespace {

// Pixels around the page for the ring that shows the area's focus.
constexpr int kFocusRing = 2;

}  // namespace

PageScrollArea::PageScrollArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setFocusPolicy(Qt::StrongFocus);
    // The page stands on the background of the tab that holds it, inside a ring where the area
    // shows that it has the focus.
    viewport()->setAutoFillBackground(false);
    setViewportMargins(kFocusRing, kFocusRing, kFocusRing, kFocusRing);
}

void PageScrollArea::scrollWithTheWindow(bool withTheWindow) {
    if (withTheWindow_ == withTheWindow) return;
    withTheWindow_ = withTheWindow;
    setVerticalScrollBarPolicy(withTheWindow ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    askForThePagesHeight();
}

bool PageScrollArea::event(QEvent* event) {
    const bool done = QScrollArea::event(event);
    switch (event->type()) {
        case QEvent::Paint:
            // Only the ring: the page shows through the rest of the area.
            if (hasFocus()) {
                QPainter painter(this);
                painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusRing));
                painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
            }
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            update();
            break;
        case QEvent::Polish:
            // The area gives the page it holds a background of its own (setWidget).
            if (widget() != nullptr) widget()->setAutoFillBackground(false);
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Resize:  // the page's height follows its width
            askForThePagesHeight();
            break;
        default:
            break;
    }
    return done;
}

// A new text on the page may make it taller or shorter.
bool PageScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) askForThePagesHeight();
    return QScrollArea::eventFilter(watched, event);
}

bool scrollToAnEnd(QAbstractScrollArea* area, const QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier) return false;
    if (event->key() != Qt::Key_Home && event->key() != Qt::Key_End) return false;
    area->verticalScrollBar()->triggerAction(event->key() == Qt::Key_Home
                                                 ? QAbstractSlider::SliderToMinimum
                                                 : QAbstractSlider::SliderToMaximum);
    return true;
}

// A page that does not scroll of its own lets the keys go on to what scrolls around it.
void PageScrollArea::keyPressEvent(QKeyEvent* event) {
    const QScrollBar* bar = verticalScrollBar();
    if (bar->minimum() == bar->maximum()) {
        event->ignore();
        return;
    }
    if (!scrollToAnEnd(this, event)) QScrollArea::keyPressEvent(event);
}

// While the window scrolls and the page is in view, the area is as tall as the whole page at its
// width; otherwise it asks for nothing. A page out of view asks for nothing, so that the window
// takes the height of the page in view.
void PageScrollArea::askForThePagesHeight() {
    QWidget* page = widget();
    int height = 0;
    if (withTheWindow_ && page != nullptr && isVisible()) {
        page->installEventFilter(this);  // once, however often installed
        const int width = viewport()->width();
        height = std::max(page->hasHeightForWidth() ? page->heightForWidth(width)
                                                    : page->sizeHint().height(),
                          page->minimumSizeHint().height()) +
                 2 * frameWidth() + viewportMargins().top() + viewportMargins().bottom();
    }
    if (height == minimumHeight()) return;
    setMinimumHeight(height);
    // Each holder up to the window learns of it now, not only the page's own layout, so that the
    // window's content follows even while a tab changes, when the page going out of view no longer
    // lays itself out.
    for (QWidget* holder = this; holder != nullptr && !holder->isWindow();
         holder = holder->parentWidget()) {
        holder->updateGeometry();
    }
}

}  // namespace gui
