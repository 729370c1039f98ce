#pragma once
// The width a QLineEdit has for its text before it scrolls it, which hides the text's start: the
// style's contents rectangle less the text margins, the 2 pixels QLineEdit keeps clear on either
// side, and 1 for the cursor's column. A text of at most this advance is shown whole.

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

inline int roomForText(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->contentsRect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    return contents.width() - 2 * 2 - 1;
}
