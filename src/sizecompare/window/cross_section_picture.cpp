#include "sizecompare/window/cross_section_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "sizecompare/window/picture_colours.h"

namespace sizecompare::window {

using namespace picture_colours;

namespace {

// Millimetres of the rim drawn beyond its width: the flanges stand this far past the bead seats
// and this high above them; the rim's shell and the disc are this thick.
constexpr double kFlangeWidth = 6;
constexpr double kFlangeHeight = 17;
constexpr double kShell = 5;
constexpr double kDisc = 10;
// How much of the wheel below the rim's shell the cut shows, and the radius at which the rims are
// drawn when the first page gives no tyres.
constexpr double kBelowRim = 45;
constexpr double kRimWithoutTyre = 200;

}  // namespace

CrossSectionPicture::CrossSectionPicture(QWidget* parent) : QWidget(parent) {}

void CrossSectionPicture::setWheels(const core::WheelsReport& report) {
    shown_ = report.problem.empty();
    if (!shown_) {
        setAccessibleDescription(QString());
    } else {
        wheels_[0] = report.recommendedWheel;
        wheels_[1] = report.chosenWheel;
        for (core::DrawnWheel& wheel : wheels_) {
            if (wheel.tyreRadius == 0) wheel.rimRadius = kRimWithoutTyre;
        }
        spacer_ = report.chosenWheel.mountingFace;
        innerMark_ = QString::fromStdString(report.innerMark.text);
        outerMark_ = QString::fromStdString(report.outerMark.text);
        setAccessibleDescription(QString::fromStdString(report.pictureDescription));
    }
    update();
}

QSize CrossSectionPicture::sizeHint() const { return {560, 300}; }

// Room for the legend above, the marks and the hub's name below, and the wheels between.
QSize CrossSectionPicture::minimumSizeHint() const {
    return {320, static_cast<int>(QFontMetricsF(font()).height() * 4 + 140)};
}

void CrossSectionPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    if (!shown_) return;
    painter.setRenderHint(QPainter::Antialiasing);

    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const bool tyres = wheels_[0].tyreRadius > 0 && wheels_[1].tyreRadius > 0;

    // The cut in millimetres: across from the hub face (outward to the right), up from the axle.
    double left = 0;
    double right = spacer_ + kDisc;
    double top = 0;
    double bottom = wheels_[0].rimRadius;
    for (const core::DrawnWheel& wheel : wheels_) {
        left = std::min({left, wheel.rimInner - kFlangeWidth, tyres ? wheel.tyreInner : 0.0});
        right = std::max({right, wheel.rimOuter + kFlangeWidth, tyres ? wheel.tyreOuter : 0.0});
        top = std::max(top, tyres ? wheel.tyreRadius : wheel.rimRadius + kFlangeHeight);
        bottom = std::min(bottom, wheel.rimRadius);
    }
    bottom -= kShell + kBelowRim;
    const double drawLeft = 12;
    const double drawTop = line * 1.5;
    const double drawBottom = height() - line * 2.75;
    const double scale = std::min((width() - 2 * drawLeft) / (right - left),
                                  (drawBottom - drawTop) / (top - bottom));
    if (!(scale > 0) || !std::isfinite(scale)) return;
    // Centred across; the cut's bottom on the picture's bottom line.
    const double offsetX = (width() - (right - left) * scale) / 2 - left * scale;
    const auto at = [&](double across, double up) {
        return QPointF(offsetX + across * scale, drawBottom - (up - bottom) * scale);
    };
    const auto box = [&](double x1, double x2, double y1, double y2) {
        return QRectF(at(x1, y2), at(x2, y1)).normalized();
    };

    // A wheel's outline: the tyre rounded at its shoulders, the rim's shell with its flanges, and
    // the disc from the mounting face inward to the cut's bottom.
    const auto tyrePath = [&](const core::DrawnWheel& wheel) {
        QPainterPath path;
        const QRectF r = box(wheel.tyreInner, wheel.tyreOuter, wheel.rimRadius, wheel.tyreRadius);
        const double round = std::min(r.width(), r.height()) * 0.3;
        path.addRoundedRect(r, round, round);
        return path;
    };
    const auto rimPath = [&](const core::DrawnWheel& wheel) {
        QPainterPath path;
        path.addRect(
            box(wheel.rimInner, wheel.rimOuter, wheel.rimRadius - kShell, wheel.rimRadius));
        path.addRect(box(wheel.rimInner - kFlangeWidth, wheel.rimInner, wheel.rimRadius - kShell,
                         wheel.rimRadius + kFlangeHeight));
        path.addRect(box(wheel.rimOuter, wheel.rimOuter + kFlangeWidth, wheel.rimRadius - kShell,
                         wheel.rimRadius + kFlangeHeight));
        path.addRect(
            box(wheel.mountingFace, wheel.mountingFace + kDisc, bottom, wheel.rimRadius - kShell));
        return path.simplified();
    };

    const core::DrawnWheel& chosen = wheels_[1];
    if (tyres) painter.fillPath(tyrePath(chosen), kTyre);
    painter.setPen(QPen(kRimEdge, 1));
    painter.setBrush(kRim);
    painter.drawPath(rimPath(chosen));
    if (spacer_ > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSpacer);
        painter.drawRect(box(0, spacer_, bottom, bottom + kBelowRim * 0.6));
    }

    // The recommended wheel over it, outlined.
    const core::DrawnWheel& recommended = wheels_[0];
    QPen dashed(kMark, 2, Qt::DashLine);
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    if (tyres) painter.drawPath(tyrePath(recommended));
    painter.drawPath(rimPath(recommended));

    // The hub's mounting face across the whole cut.
    painter.setPen(QPen(kInk, 1, Qt::DashDotLine));
    painter.drawLine(at(0, bottom), at(0, top));

    // The shifts: from each old edge to the new one, under the wheels, with the figure.
    const auto mark = [&](double from, double to, const QString& figure, Qt::Alignment align) {
        const double y = drawBottom + line * 0.3;
        const double x1 = at(from, bottom).x();
        const double x2 = at(to, bottom).x();
        painter.setPen(QPen(kMark, 1, Qt::DotLine));
        painter.drawLine(QPointF(x1, drawTop), QPointF(x1, y));
        painter.drawLine(QPointF(x2, drawTop), QPointF(x2, y));
        painter.setPen(QPen(kMark, 2));
        painter.drawLine(QPointF(x1, y), QPointF(x2, y));
        const double middle = (x1 + x2) / 2;
        const double room = width() / 2.0;
        QRectF where(middle - room / 2, y + line * 0.1, room, line);
        where.moveLeft(std::clamp(where.left(), 0.0, width() - room));
        painter.setPen(kMark);
        painter.drawText(where, static_cast<int>(align | Qt::AlignTop), figure);
    };
    mark(recommended.rimInner, chosen.rimInner, innerMark_, Qt::AlignLeft);
    if (tyres) {
        mark(recommended.tyreOuter, chosen.tyreOuter, outerMark_, Qt::AlignRight);
    } else {
        mark(recommended.rimOuter, chosen.rimOuter, outerMark_, Qt::AlignRight);
    }
    painter.setPen(kInk);
    painter.drawText(QRectF(0, drawBottom + line * 1.5, width(), line), Qt::AlignHCenter,
                     QStringLiteral("Штрихпунктир — плоскость ступицы; наружу — вправо"));
    painter.drawText(QRectF(0, 0, width(), line * 1.25), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("Пунктир — рекомендованное колесо, заливка — новое"));
}

}  // namespace sizecompare::window
