#include "auto_size_label.h"

#include <QEvent>

namespace ui {

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void AutoSizeLabel::setText(const QString& text) {
    QLabel::setText(text);
    fitToText();
}

void AutoSizeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitToText();
}

void AutoSizeLabel::fitToText() { resize(sizeHint()); }

}  // namespace ui
