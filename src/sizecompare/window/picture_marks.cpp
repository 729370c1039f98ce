#include "sizecompare/window/picture_marks.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace sizecompare::window::picture_marks {

void MarkedPicture::resizeEvent(QResizeEvent*) { placeMarks(); }

void MarkedPicture::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) placeMarks();
    QWidget::changeEvent(event);
}

QLabel* newMark(QWidget* picture, const QString& name) {
    auto* mark = new QLabel(picture);
    mark->setObjectName(name);
    mark->setWordWrap(true);
    mark->setAutoFillBackground(false);
    mark->hide();
    return mark;
}

void setMark(QLabel* mark, const QString& text, const QColor& colour) {
    QPalette palette = mark->palette();
    palette.setColor(QPalette::WindowText, colour);
    mark->setPalette(palette);
    mark->setText(text);
}

int twoLineWidth(const QLabel* mark, int most) {
    const QFontMetrics metrics(mark->font());
    const QString& text = mark->text();
    const auto lines = [&](int width) {
        return metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height() /
               metrics.lineSpacing();
    };
    int wide = std::min(most, metrics.horizontalAdvance(text) + 1);
    if (lines(wide) > 2) return wide;  // words longer than the room: as wide as it may be
    int narrow = 1;
    while (narrow < wide) {  // the narrowest width of at most two lines
        const int middle = (narrow + wide) / 2;
        if (lines(middle) <= 2) {
            wide = middle;
        } else {
            narrow = middle + 1;
        }
    }
    // The words drawn at that width take its room, not more: a wrapped line ends where its last
    // word does.
    return metrics.boundingRect(QRect(0, 0, wide, 10000), Qt::TextWordWrap, text).width() + 1;
}

void place(QLabel* mark, double x, bool right, double y, int width) {
    const QWidget* picture = mark->parentWidget();
    const int height = mark->heightForWidth(width);
    const int left = static_cast<int>(std::lround(right ? x - width : x));
    const int top = static_cast<int>(std::lround(y - height / 2.0));
    mark->setAlignment(right ? Qt::AlignRight | Qt::AlignVCenter
                             : Qt::AlignLeft | Qt::AlignVCenter);
    mark->setGeometry(std::clamp(left, 0, std::max(0, picture->width() - width)),
                      std::clamp(top, 0, std::max(0, picture->height() - height)), width, height);
    mark->show();
}

void drawArrowHead(QPainter& painter, QPointF tip, QPointF direction, double length) {
    const QPointF back = tip - direction * length;
    const QPointF side(-direction.y() * length * 0.45, direction.x() * length * 0.45);
    const QColor colour = painter.pen().color();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({tip, back + side, back - side}));
    painter.restore();
}

}  // namespace sizecompare::window::picture_marks
