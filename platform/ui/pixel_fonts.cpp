#include "pixel_fonts.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace ui {

void applyPixelFont(QWidget* widget) {
    const QVariant size = widget->property(kFontPixelSizeProperty);
    if (!size.isValid()) return;
    QFont font = widget->font();
    // A widget styled by a style sheet takes its face from the application, not from its parent:
    // Qt hands a parent's font on to it only from a parent that has a style sheet of its own. So
    // it is given its parent's face here, unless the form gives it one, and it hands that face on
    // to its own styled children.
    if (widget->testAttribute(Qt::WA_StyleSheet) && widget->parentWidget() != nullptr &&
        (font.resolveMask() & QFont::FamiliesResolved) == 0) {
        font.setFamilies(widget->parentWidget()->font().families());
    }
    font.setPixelSize(size.toInt());
    widget->setFont(font);
}

void applyPixelFonts(QWidget* root) {
    applyPixelFont(root);
    for (QWidget* child : root->findChildren<QWidget*>()) applyPixelFont(child);
}

}  // namespace ui
