#pragma once
// Both wheels cut across through the axle, above it, to one scale against the hub's mounting face:
// the new wheel filled (tyre and rim, the disc bolted on, any spacer behind it), the recommended
// one outlined over it, a legend of the four above them. The outside of the car is to the right.
// Two marks stand by the edges they measure, each a bracket from the recommended edge to the new
// one under the wheels with an arrow the way the edge goes and the list's words beside it: the
// rims' inner edges toward the suspension, and the tyres' outer sidewalls (the rims' outer edges
// without tyres) out toward the arch. A mark toward its side is drawn in the picture's red, one
// away from it in black and dashed. The marks' texts are labels ("InnerMark", "OuterMark"), drawn
// as the page's texts are at the screen's scale.
//
// Screen readers meet it as a picture, named, with a description of its figures. Drawn in fixed
// colours on white, like the page around it.

#include <QString>
#include <QWidget>

#include "sizecompare/core/wheels.h"
#include "sizecompare/window/picture_marks.h"

class QLabel;

namespace sizecompare::window {

class CrossSectionPicture : public picture_marks::MarkedPicture {
    Q_OBJECT

  public:
    explicit CrossSectionPicture(QWidget* parent = nullptr);

    // The wheels of a report; a report without figures leaves the picture empty.
    void setWheels(const core::WheelsReport& report);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void placeMarks() override;

  private:
    struct Cut;
    struct Mark {
        QLabel* label = nullptr;
        int toward = 0;
    };

    Cut cut() const;

    bool shown_ = false;
    bool tyres_ = false;
    core::DrawnWheel wheels_[2];  // recommended, new
    double spacer_ = 0;
    Mark inner_;
    Mark outer_;
};

}  // namespace sizecompare::window
