#include "pixel_fonts.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

void applyOwn(QWidget* widget) {
    const QVariant size = widget->property(kFontPixelSizeProperty);
    if (!size.isValid()) return;
    QFont font = widget->font();
    font.setPixelSize(size.toInt());
    widget->setFont(font);
}

}  // namespace

void applyPixelFonts(QWidget* root) {
    applyOwn(root);
    for (QWidget* child : root->findChildren<QWidget*>()) applyOwn(child);
}

}  // namespace ui
