#pragma once
// What both pictures mark their figures with: a label beside the thing measured, in a fixed colour
// on the picture's white, and arrowheads for the lines that point at it.

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

class QLabel;
class QPainter;

namespace sizecompare::window::picture_marks {

// Pixels, the same in both pictures: the margin along a picture's sides, the gap between a mark's
// line and its words, and an arrowhead's length.
inline constexpr double kMargin = 8;
inline constexpr double kGap = 6;
inline constexpr double kArrowHead = 8;

// A picture whose marks are labels standing by what they measure, placed again whenever the
// picture's size or face changes.
class MarkedPicture : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    virtual void placeMarks() = 0;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// A label of the picture, named for tests and screen readers, that wraps its words and draws on the
// picture's own white.
QLabel* newMark(QWidget* picture, const QString& name);

// The label's text, in `colour` whatever the desktop's colour scheme.
void setMark(QLabel* mark, const QString& text, const QColor& colour);

// The narrowest width, up to `most`, at which the label shows its text in at most two lines.
int twoLineWidth(const QLabel* mark, int most);

// The label as tall as its text at `width`, its right edge (right) or left edge (!right) at `x`,
// centred on `y`, and kept inside the picture.
void place(QLabel* mark, double x, bool right, double y, int width);

// A filled arrowhead with its point at `tip`, pointing along `direction` (a unit vector).
void drawArrowHead(QPainter& painter, QPointF tip, QPointF direction, double length);

}  // namespace sizecompare::window::picture_marks
