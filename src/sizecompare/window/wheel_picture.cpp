#include "sizecompare/window/wheel_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

#include "sizecompare/core/speedometer.h"
#include "sizecompare/window/picture_colours.h"

namespace sizecompare::window {

using namespace picture_colours;

WheelPicture::WheelPicture(QWidget* parent) : QWidget(parent) {}

void WheelPicture::setWheels(const core::SpeedometerReport& report) {
    if (!report.problem.empty()) {
        wheels_[0] = wheels_[1] = Wheel{};
        difference_.clear();
        setAccessibleDescription(QString());
    } else {
        wheels_[0] = {report.recommendedOuter, report.recommendedRim,
                      QStringLiteral("Рекомендованный\n%1 мм")
                          .arg(QString::fromStdString(report.recommended.diameter))};
        wheels_[1] = {
            report.chosenOuter, report.chosenRim,
            QStringLiteral("Новый\n%1 мм").arg(QString::fromStdString(report.chosen.diameter))};
        difference_ = QString::fromStdString(report.topOfWheel);
        setAccessibleDescription(QString::fromStdString(report.pictureDescription));
    }
    update();
}

// The picture takes the height the figures leave: all of it asked for by nothing, so that the
// longest figures that can be typed still have their room on the page.
QSize WheelPicture::sizeHint() const { return {560, 0}; }

QSize WheelPicture::minimumSizeHint() const { return {0, 0}; }

void WheelPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    if (!(wheels_[0].outer > 0 && wheels_[1].outer > 0)) return;
    painter.setRenderHint(QPainter::Antialiasing);

    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    // Too little room for the tops' text, a wheel and the captions: no picture rather than a cut
    // one (its description still tells a screen reader the figures).
    if (height() < line * 6) return;
    const double top = line * 1.5;                // room for the tops' text above the taller wheel
    const double ground = height() - line * 2.5;  // the two lines of each caption under it
    const double slot = width() / 2.0;
    const double largest = std::max(wheels_[0].outer, wheels_[1].outer);
    const double scale = std::min((ground - top) / largest, (slot - 24) / largest);
    if (!(scale > 0)) return;

    double tops[2];
    double rights[2];
    for (int i = 0; i < 2; ++i) {
        const Wheel& wheel = wheels_[i];
        const double radius = wheel.outer * scale / 2;
        const QPointF centre(slot * i + slot / 2, ground - radius);
        tops[i] = ground - 2 * radius;
        rights[i] = centre.x() + radius;
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTyre);
        painter.drawEllipse(centre, radius, radius);
        if (wheel.rim > 0) {
            const double rimRadius = wheel.rim * scale / 2;
            painter.setPen(QPen(kRimEdge, 1));
            painter.setBrush(kRim);
            painter.drawEllipse(centre, rimRadius, rimRadius);
            painter.setBrush(kRimEdge);
            painter.drawEllipse(centre, rimRadius / 5, rimRadius / 5);
        }
        painter.setPen(kInk);
        painter.drawText(QRectF(slot * i, ground + line * 0.25, slot, line * 2), Qt::AlignHCenter,
                         wheel.caption);
    }
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(QPointF(8, ground), QPointF(width() - 8, ground));

    // The tops: a dashed line from the recommended wheel's top across to the new wheel, and the
    // step between the two tops marked beside the new wheel.
    QPen dashed(kMark, 1, Qt::DashLine);
    painter.setPen(dashed);
    const double markX = std::min(rights[1] + 12, width() - 12.0);
    painter.drawLine(QPointF(slot / 2, tops[0]), QPointF(markX + 6, tops[0]));
    painter.drawLine(QPointF(slot + slot / 2, tops[1]), QPointF(markX + 6, tops[1]));
    painter.setPen(QPen(kMark, 2));
    painter.drawLine(QPointF(markX, tops[0]), QPointF(markX, tops[1]));
    // The tops' text across the whole width, where any figure has room.
    painter.setPen(kMark);
    const double textTop = std::min(tops[0], tops[1]) - line * 1.25;
    painter.drawText(QRectF(0, textTop, width(), line), Qt::AlignHCenter, difference_);
}

}  // namespace sizecompare::window
