#pragma once
// Both wheels side by side on one scale, standing on one ground line: tyre and rim, the outer
// diameter under each, and how much higher or lower the new wheel's top stands, drawn as a
// dimension line between the two tops beside the new wheel with its words beside it (a label,
// "TopStepMark"). However small the step, the line shows it: an arrow onto each top, from outside
// the two where they stand too close for arrows between them. Screen readers meet it as a picture,
// named, with a description of its figures. Drawn in fixed colours on white, like the form around
// it, whatever the desktop's colour scheme.

#include <QWidget>

#include "sizecompare/window/picture_marks.h"

class QLabel;

namespace sizecompare::core {
struct SpeedometerReport;
}

namespace sizecompare::window {

class WheelPicture : public picture_marks::MarkedPicture {
    Q_OBJECT

  public:
    explicit WheelPicture(QWidget* parent = nullptr);

    // The wheels of a report; a report without figures leaves the picture empty.
    void setWheels(const core::SpeedometerReport& report);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void placeMarks() override;

  private:
    struct Wheel {
        double outer = 0;  // mm
        double rim = 0;    // mm; 0: none drawn
        QString caption;
    };
    struct Scene;

    Scene scene() const;

    Wheel wheels_[2];  // recommended, new
    int step_ = 0;     // the new top higher (1), lower (-1) or level (0), as shown
    QLabel* mark_;
};

}  // namespace sizecompare::window
