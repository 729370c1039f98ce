#include "link_label.h"

#include <QMouseEvent>

namespace ui {

LinkLabel::LinkLabel(QWidget* parent) : AutoSizeLabel(parent) {}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    AutoSizeLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        event->accept();
        // Released elsewhere, the press is withdrawn: no click.
        if (rect().contains(event->position().toPoint())) emit clicked();
        return;
    }
    AutoSizeLabel::mouseReleaseEvent(event);
}

}  // namespace ui
