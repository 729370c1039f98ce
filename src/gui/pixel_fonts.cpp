#include "gui/pixel_fonts.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace gui {

void applyPixelFont(QWidget* widget) {
    const QVariant size = widget->property(kFontPixelSizeProperty);
    if (!size.isValid()) return;
    QFont font = widget->font();
    font.setPixelSize(size.toInt());
    widget->setFont(font);
}

void applyPixelFonts(QWidget* root) {
    applyPixelFont(root);
    for (QWidget* child : root->findChildren<QWidget*>()) applyPixelFont(child);
}

}  // namespace gui
