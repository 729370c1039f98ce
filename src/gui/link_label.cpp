#include "gui/link_label.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPalette>

#include "gui/legible_colours.h"

namespace gui {

LinkLabel::LinkLabel(QWidget* parent) : AutoSizeLabel(parent) { useLinkBlue(); }

// A new background (the form's colours, the desktop's scheme) may call for another blue; setting
// the same blue again changes nothing, so this ends.
void LinkLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) useLinkBlue();
    AutoSizeLabel::changeEvent(event);
}

void LinkLabel::useLinkBlue() {
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::WindowText,
                         linkBlueOn(colours.color(group, QPalette::Window)));
    }
    if (colours != palette()) setPalette(colours);
}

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

}  // namespace gui
