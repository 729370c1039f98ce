#include "gui/auto_size_label.h"

#include <QEvent>

namespace gui {

namespace {

int deferrals = 0;  // Deferral objects alive; all on the user-interface thread

}  // namespace

AutoSizeLabel::Deferral::Deferral(QWidget* root) : root_(root) { ++deferrals; }

AutoSizeLabel::Deferral::~Deferral() {
    if (--deferrals != 0) return;
    if (auto* label = qobject_cast<AutoSizeLabel*>(root_)) label->fitToText();
    for (AutoSizeLabel* label : root_->findChildren<AutoSizeLabel*>()) label->fitToText();
}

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

void AutoSizeLabel::fitToText() {
    if (deferrals == 0) resize(sizeHint());
}

}  // namespace gui
