#include "sizecompare/window/wheel_picture.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "sizecompare/core/speedometer.h"
#include "sizecompare/window/picture_colours.h"
#include "sizecompare/window/picture_marks.h"

namespace sizecompare::window {

using namespace picture_colours;
using namespace picture_marks;

namespace {

// Pixels: the room from the new wheel to the dimension line, the shaft of an arrow drawn from
// outside onto a top, and how far the tops' lines reach past the dimension line.
constexpr double kToTheLine = 14;
constexpr double kOutsideShaft = 9;
constexpr double kPastTheLine = 6;

}  // namespace

// Where the wheels and the dimension line stand on the widget.
struct WheelPicture::Scene {
    double ground = 0;
    double centres[2] = {};
    double radii[2] = {};
    double tops[2] = {};
    double lineX = 0;  // the dimension line
    double markWidth = 0;
    bool valid = false;
};

WheelPicture::WheelPicture(QWidget* parent)
    : MarkedPicture(parent), mark_(picture_marks::newMark(this, QStringLiteral("TopStepMark"))) {}

void WheelPicture::setWheels(const core::SpeedometerReport& report) {
    if (!report.problem.empty()) {
        wheels_[0] = wheels_[1] = Wheel{};
        step_ = 0;
        setAccessibleDescription(QString());
    } else {
        wheels_[0] = {report.recommendedOuter, report.recommendedRim,
                      QStringLiteral("Рекомендованный\n%1\u00A0мм")
                          .arg(QString::fromStdString(report.recommended.diameter))};
        wheels_[1] = {report.chosenOuter, report.chosenRim,
                      QStringLiteral("Новый\n%1\u00A0мм")
                          .arg(QString::fromStdString(report.chosen.diameter))};
        step_ = report.topStep;
        picture_marks::setMark(mark_, QString::fromStdString(report.topOfWheel),
                               step_ == 0 ? kInk : kMark);
        setAccessibleDescription(QString::fromStdString(report.pictureDescription));
    }
    placeMarks();
    update();
}

// The picture takes the height the figures leave it, and has at the least the room for both
// wheels of a size that shows their tyres and for the captions under them.
QSize WheelPicture::sizeHint() const { return minimumSizeHint(); }

QSize WheelPicture::minimumSizeHint() const {
    return {320, static_cast<int>(QFontMetricsF(font()).height() * 3.5 + 100)};
}

WheelPicture::Scene WheelPicture::scene() const {
    Scene scene;
    if (!(wheels_[0].outer > 0 && wheels_[1].outer > 0)) return scene;
    const double line = QFontMetricsF(font()).height();
    scene.markWidth = picture_marks::twoLineWidth(mark_, static_cast<int>(width() * 0.34));
    // Room above the higher top for an arrow onto it, under the ground for the captions.
    const double top = kArrowHead + kOutsideShaft + 4;
    scene.ground = height() - line * 2.5;
    const double wheelsWidth =
        width() - kMargin - scene.markWidth - kGap - kPastTheLine - kToTheLine;
    const double slot = wheelsWidth / 2;
    const double largest = std::max(wheels_[0].outer, wheels_[1].outer);
    const double scale = std::min((scene.ground - top) / largest, (slot - 16) / largest);
    if (!(scale > 0) || !std::isfinite(scale)) return scene;
    for (int i = 0; i < 2; ++i) {
        scene.radii[i] = wheels_[i].outer * scale / 2;
        scene.centres[i] = slot * i + slot / 2;
        scene.tops[i] = scene.ground - 2 * scene.radii[i];
    }
    scene.lineX = scene.centres[1] + scene.radii[1] + kToTheLine;
    scene.valid = true;
    return scene;
}

// The words of the step beside the dimension line, at its middle.
void WheelPicture::placeMarks() {
    const Scene scene = this->scene();
    if (!scene.valid) {
        mark_->hide();
        return;
    }
    picture_marks::place(mark_, scene.lineX + kPastTheLine + kGap, false,
                         (scene.tops[0] + scene.tops[1]) / 2, static_cast<int>(scene.markWidth));
}

void WheelPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    const Scene scene = this->scene();
    if (!scene.valid) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const double line = QFontMetricsF(font()).height();

    for (int i = 0; i < 2; ++i) {
        const Wheel& wheel = wheels_[i];
        const double radius = scene.radii[i];
        const QPointF centre(scene.centres[i], scene.ground - radius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kTyre);
        painter.drawEllipse(centre, radius, radius);
        if (wheel.rim > 0) {
            const double rimRadius = radius * wheel.rim / wheel.outer;
            painter.setPen(QPen(kRimEdge, 1));
            painter.setBrush(kRim);
            painter.drawEllipse(centre, rimRadius, rimRadius);
            painter.setBrush(kRimEdge);
            painter.drawEllipse(centre, rimRadius / 5, rimRadius / 5);
        }
        painter.setPen(kInk);
        const double slot = scene.centres[1] - scene.centres[0];
        painter.drawText(QRectF(centre.x() - slot / 2, scene.ground + line * 0.25, slot, line * 2),
                         Qt::AlignHCenter, wheel.caption);
    }
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(QPointF(kMargin, scene.ground), QPointF(width() - kMargin, scene.ground));

    // Each top's line out to the dimension line: the recommended one dashed, as an outline, from
    // its wheel across; the new one solid.
    const QColor colour = step_ == 0 ? kInk : kMark;
    const double end = scene.lineX + kPastTheLine;
    painter.setPen(QPen(colour, 1, Qt::DashLine));
    painter.drawLine(QPointF(scene.centres[0], scene.tops[0]), QPointF(end, scene.tops[0]));
    if (step_ == 0) return;
    painter.setPen(QPen(colour, 1));
    painter.drawLine(QPointF(scene.centres[1], scene.tops[1]), QPointF(end, scene.tops[1]));

    // The dimension line between the tops: arrows between them where they have the room, else
    // an arrow onto each from outside, so that the smallest step still reads as two levels.
    const double upper = std::min(scene.tops[0], scene.tops[1]);
    const double lower = std::max(scene.tops[0], scene.tops[1]);
    const double x = scene.lineX;
    painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::FlatCap));
    if (lower - upper >= 2 * kArrowHead + 4) {
        painter.drawLine(QPointF(x, upper + kArrowHead), QPointF(x, lower - kArrowHead));
        picture_marks::drawArrowHead(painter, QPointF(x, upper), QPointF(0, -1), kArrowHead);
        picture_marks::drawArrowHead(painter, QPointF(x, lower), QPointF(0, 1), kArrowHead);
    } else {
        painter.drawLine(QPointF(x, upper - kArrowHead - kOutsideShaft),
                         QPointF(x, lower + kArrowHead + kOutsideShaft));
        picture_marks::drawArrowHead(painter, QPointF(x, upper), QPointF(0, 1), kArrowHead);
        picture_marks::drawArrowHead(painter, QPointF(x, lower), QPointF(0, -1), kArrowHead);
    }
}

}  // namespace sizecompare::window
