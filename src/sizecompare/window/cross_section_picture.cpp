#include "sizecompare/window/cross_section_picture.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "sizecompare/window/picture_colours.h"
#include "sizecompare/window/picture_marks.h"

namespace sizecompare::window {

using namespace picture_colours;
using namespace picture_marks;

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
// The marks' brackets stand this many millimetres under the lower rim's shell.
constexpr double kBracketUnderRim = 16;

// Pixels: the shortest arrow drawn (a shift of a few pixels still shows its way) and how far an
// edge's line reaches past its bracket.
constexpr double kShortestArrow = 20;
constexpr double kTick = 5;

enum class Swatch { kOutline, kFill, kSpacer, kHubPlane };

struct LegendEntry {
    Swatch swatch;
    QString text;
};

std::vector<LegendEntry> legend(bool spacer) {
    std::vector<LegendEntry> entries = {
        {Swatch::kOutline, QStringLiteral("рекомендованное колесо")},
        {Swatch::kFill, QStringLiteral("новое колесо")},
    };
    if (spacer) entries.push_back({Swatch::kSpacer, QStringLiteral("проставка")});
    entries.push_back({Swatch::kHubPlane, QStringLiteral("плоскость ступицы")});
    return entries;
}

// The legend's swatches, the room between a swatch and its words and between entries, as the
// words are large.
double swatchWidth(const QFontMetricsF& metrics) { return metrics.height() * 1.2; }
double swatchGap(const QFontMetricsF& metrics) { return metrics.height() * 0.3; }
double entryGap(const QFontMetricsF& metrics) { return metrics.height(); }

double entryWidth(const QFontMetricsF& metrics, const LegendEntry& entry) {
    return swatchWidth(metrics) + swatchGap(metrics) + metrics.horizontalAdvance(entry.text);
}

// The legend's entries in rows as wide as `width` allows, each row a list of entries.
std::vector<std::vector<LegendEntry>> legendRows(const std::vector<LegendEntry>& entries,
                                                 const QFontMetricsF& metrics, double width) {
    std::vector<std::vector<LegendEntry>> rows;
    double used = 0;
    for (const LegendEntry& entry : entries) {
        const double needed = entryWidth(metrics, entry);
        if (rows.empty() || used + entryGap(metrics) + needed > width) {
            rows.push_back({});
            used = needed;
        } else {
            used += entryGap(metrics) + needed;
        }
        rows.back().push_back(entry);
    }
    return rows;
}

}  // namespace

// Where the cut stands on the widget: millimetres across from the hub face (outward to the right)
// and up from the axle, and each mark's bracket.
struct CrossSectionPicture::Cut {
    struct Bracket {
        double from = 0;     // px across: the recommended edge
        double to = 0;       // the new one
        double tail = 0;     // where the arrow starts, the shortest arrow's length back from `to`
        double fromTop = 0;  // px down: where the edges' extension lines start
        double toTop = 0;
        double near() const { return std::min({from, to, tail}); }
        double far() const { return std::max({from, to, tail}); }
    };

    double scale = 0;
    double hubX = 0;
    double lowest = 0;  // mm at drawBottom
    double drawTop = 0;
    double drawBottom = 0;
    double bracketY = 0;
    double legendTop = 0;
    Bracket inner;
    Bracket outer;

    bool valid() const { return scale > 0 && std::isfinite(scale); }
    double x(double across) const { return hubX + across * scale; }
    double y(double up) const { return drawBottom - (up - lowest) * scale; }
    QPointF at(double across, double up) const { return {x(across), y(up)}; }
    QRectF box(double x1, double x2, double y1, double y2) const {
        return QRectF(at(x1, y2), at(x2, y1)).normalized();
    }
};

CrossSectionPicture::CrossSectionPicture(QWidget* parent) : MarkedPicture(parent) {
    inner_.label = picture_marks::newMark(this, QStringLiteral("InnerMark"));
    outer_.label = picture_marks::newMark(this, QStringLiteral("OuterMark"));
}

void CrossSectionPicture::setWheels(const core::WheelsReport& report) {
    shown_ = report.problem.empty();
    if (!shown_) {
        setAccessibleDescription(QString());
    } else {
        wheels_[0] = report.recommendedWheel;
        wheels_[1] = report.chosenWheel;
        tyres_ = wheels_[0].tyreRadius > 0 && wheels_[1].tyreRadius > 0;
        for (core::DrawnWheel& wheel : wheels_) {
            if (wheel.tyreRadius == 0) wheel.rimRadius = kRimWithoutTyre;
        }
        spacer_ = report.chosenWheel.mountingFace;
        inner_.toward = report.innerMark.toward;
        outer_.toward = report.outerMark.toward;
        const auto colour = [](int toward) { return toward > 0 ? kMark : kInk; };
        picture_marks::setMark(inner_.label, QString::fromStdString(report.innerMark.text),
                               colour(inner_.toward));
        picture_marks::setMark(outer_.label, QString::fromStdString(report.outerMark.text),
                               colour(outer_.toward));
        setAccessibleDescription(QString::fromStdString(report.pictureDescription));
    }
    placeMarks();
    update();
}

QSize CrossSectionPicture::sizeHint() const { return {560, 290}; }

// Room for the legend above, the directions below, and the wheels and their marks between.
QSize CrossSectionPicture::minimumSizeHint() const {
    return {320, static_cast<int>(QFontMetricsF(font()).height() * 4 + 150)};
}

CrossSectionPicture::Cut CrossSectionPicture::cut() const {
    Cut cut;
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const auto rows = legendRows(legend(spacer_ > 0), metrics, width() - 2 * kMargin);
    cut.legendTop = line * 0.2;
    cut.drawTop = cut.legendTop + static_cast<double>(rows.size()) * line * 1.25 + line * 0.5;
    cut.drawBottom = height() - line * 1.5;  // the directions' row under the cut

    // The cut in millimetres.
    double left = 0;
    double right = spacer_ + kDisc;
    double top = 0;
    double lowestRim = wheels_[0].rimRadius;
    for (const core::DrawnWheel& wheel : wheels_) {
        left = std::min({left, wheel.rimInner - kFlangeWidth, tyres_ ? wheel.tyreInner : 0.0});
        right = std::max({right, wheel.rimOuter + kFlangeWidth, tyres_ ? wheel.tyreOuter : 0.0});
        top = std::max(top, tyres_ ? wheel.tyreRadius : wheel.rimRadius + kFlangeHeight);
        lowestRim = std::min(lowestRim, wheel.rimRadius);
    }
    cut.lowest = lowestRim - kShell - kBelowRim;
    // Beside the cut, the room of the wider mark's words and its arrow on either side.
    const int most = static_cast<int>(width() * 0.32);
    const double side = std::max(picture_marks::twoLineWidth(inner_.label, most),
                                 picture_marks::twoLineWidth(outer_.label, most)) +
                        kGap + kShortestArrow;
    cut.scale = std::min((width() - 2 * (kMargin + side)) / (right - left),
                         (cut.drawBottom - cut.drawTop) / (top - cut.lowest));
    if (!cut.valid()) return cut;
    cut.hubX = width() / 2.0 - (left + right) / 2 * cut.scale;
    cut.bracketY = cut.y(lowestRim - kShell - kBracketUnderRim);

    const auto bracket = [&cut](double from, double to, double fromUp, double toUp) {
        Cut::Bracket b{cut.x(from), cut.x(to), 0, cut.y(fromUp), cut.y(toUp)};
        const double way = b.to >= b.from ? 1 : -1;
        b.tail = b.to - way * std::max(std::abs(b.to - b.from), kShortestArrow);
        return b;
    };
    const core::DrawnWheel& recommended = wheels_[0];
    const core::DrawnWheel& chosen = wheels_[1];
    cut.inner = bracket(recommended.rimInner, chosen.rimInner, recommended.rimRadius - kShell,
                        chosen.rimRadius - kShell);
    // The sidewalls from half their height, where the outline stands at the tyre's width.
    const auto middle = [](const core::DrawnWheel& wheel) {
        return (wheel.rimRadius + wheel.tyreRadius) / 2;
    };
    cut.outer = tyres_ ? bracket(recommended.tyreOuter, chosen.tyreOuter, middle(recommended),
                                 middle(chosen))
                       : bracket(recommended.rimOuter, chosen.rimOuter,
                                 recommended.rimRadius - kShell, chosen.rimRadius - kShell);
    return cut;
}

// Each mark's words beside its bracket, outside the cut: the inner one to the left, the outer one
// to the right, kept above the directions' row.
void CrossSectionPicture::placeMarks() {
    const Cut cut = shown_ ? this->cut() : Cut{};
    if (!cut.valid()) {
        inner_.label->hide();
        outer_.label->hide();
        return;
    }
    const int most = static_cast<int>(width() * 0.32);
    const double line = QFontMetricsF(font()).height();
    const auto at = [&](QLabel* label, double x, bool right) {
        const int width = picture_marks::twoLineWidth(label, most);
        const double half = label->heightForWidth(width) / 2.0;
        const double y = std::min(cut.bracketY, cut.drawBottom + line * 0.25 - half);
        picture_marks::place(label, x, right, y, width);
    };
    at(inner_.label, cut.inner.near() - kGap, true);
    at(outer_.label, cut.outer.far() + kGap, false);
}

void CrossSectionPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    if (!shown_) return;
    const Cut cut = this->cut();
    if (!cut.valid()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    const double line = metrics.height();

    // A wheel's outline: the tyre rounded at its shoulders, the rim's shell with its flanges, and
    // the disc from the mounting face inward to the cut's bottom.
    const auto tyrePath = [&](const core::DrawnWheel& wheel) {
        QPainterPath path;
        const QRectF r =
            cut.box(wheel.tyreInner, wheel.tyreOuter, wheel.rimRadius, wheel.tyreRadius);
        const double round = std::min(r.width(), r.height()) * 0.3;
        path.addRoundedRect(r, round, round);
        return path;
    };
    const auto rimPath = [&](const core::DrawnWheel& wheel) {
        QPainterPath path;
        path.addRect(
            cut.box(wheel.rimInner, wheel.rimOuter, wheel.rimRadius - kShell, wheel.rimRadius));
        path.addRect(cut.box(wheel.rimInner - kFlangeWidth, wheel.rimInner,
                             wheel.rimRadius - kShell, wheel.rimRadius + kFlangeHeight));
        path.addRect(cut.box(wheel.rimOuter, wheel.rimOuter + kFlangeWidth,
                             wheel.rimRadius - kShell, wheel.rimRadius + kFlangeHeight));
        path.addRect(cut.box(wheel.mountingFace, wheel.mountingFace + kDisc, cut.lowest,
                             wheel.rimRadius - kShell));
        return path.simplified();
    };
    const QPen outline(kMark, 2, Qt::DashLine);
    const QPen hubPlane(kInk, 1, Qt::DashDotLine);

    const core::DrawnWheel& chosen = wheels_[1];
    if (tyres_) painter.fillPath(tyrePath(chosen), kTyre);
    painter.setPen(QPen(kRimEdge, 1));
    painter.setBrush(kRim);
    painter.drawPath(rimPath(chosen));
    if (spacer_ > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSpacer);
        painter.drawRect(cut.box(0, spacer_, cut.lowest, cut.lowest + kBelowRim * 0.6));
    }

    // The recommended wheel over it, outlined.
    const core::DrawnWheel& recommended = wheels_[0];
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    if (tyres_) painter.drawPath(tyrePath(recommended));
    painter.drawPath(rimPath(recommended));

    // The hub's mounting face across the whole cut, down to the directions either side of it.
    painter.setPen(hubPlane);
    painter.drawLine(QPointF(cut.hubX, cut.drawTop), QPointF(cut.hubX, height() - line * 0.25));
    painter.setPen(kInk);
    const double rowTop = height() - line * 1.25;
    painter.drawText(QRectF(0, rowTop, cut.hubX - kGap, line), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("← внутрь, к подвеске"));
    painter.drawText(QRectF(cut.hubX + kGap, rowTop, width() - cut.hubX - kGap, line),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("наружу, к арке →"));

    // The marks: each edge's extension line down to its bracket, and the arrow from the
    // recommended edge to the new one, in the mark's look.
    const auto bracket = [&](const Cut::Bracket& b, int toward) {
        const QColor colour = toward > 0 ? kMark : kInk;
        const double y = cut.bracketY;
        painter.setPen(QPen(colour, 1, Qt::DotLine));
        painter.drawLine(QPointF(b.from, b.fromTop), QPointF(b.from, y + kTick));
        painter.drawLine(QPointF(b.to, b.toTop), QPointF(b.to, y + kTick));
        if (toward == 0) return;
        const double way = b.to > b.from ? 1 : -1;
        painter.setPen(QPen(colour, 2, toward > 0 ? Qt::SolidLine : Qt::DashLine, Qt::FlatCap));
        painter.drawLine(QPointF(b.tail, y), QPointF(b.to - way * kArrowHead, y));
        picture_marks::drawArrowHead(painter, QPointF(b.to, y), QPointF(way, 0), kArrowHead);
    };
    bracket(cut.inner, inner_.toward);
    bracket(cut.outer, outer_.toward);

    // The legend, its rows centred.
    const auto rows = legendRows(legend(spacer_ > 0), metrics, width() - 2 * kMargin);
    double rowY = cut.legendTop;
    for (const auto& row : rows) {
        double used = -entryGap(metrics);
        for (const LegendEntry& entry : row) used += entryGap(metrics) + entryWidth(metrics, entry);
        double x = (width() - used) / 2;
        for (const LegendEntry& entry : row) {
            const QRectF swatch(x, rowY + line * 0.25, swatchWidth(metrics), line * 0.5);
            switch (entry.swatch) {
                case Swatch::kOutline:
                    painter.setPen(outline);
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(swatch.adjusted(1, 0, -1, 0));
                    break;
                case Swatch::kFill:
                    painter.fillRect(swatch, kTyre);
                    break;
                case Swatch::kSpacer:
                    painter.fillRect(swatch, kSpacer);
                    break;
                case Swatch::kHubPlane:
                    painter.setPen(hubPlane);
                    painter.drawLine(QPointF(swatch.center().x(), rowY),
                                     QPointF(swatch.center().x(), rowY + line));
                    break;
            }
            painter.setPen(kInk);
            const double textX = x + swatchWidth(metrics) + swatchGap(metrics);
            painter.drawText(QRectF(textX, rowY, width() - textX, line),
                             Qt::AlignLeft | Qt::AlignVCenter, entry.text);
            x += entryWidth(metrics, entry) + entryGap(metrics);
        }
        rowY += line * 1.25;
    }
}

}  // namespace sizecompare::window
