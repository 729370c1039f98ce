#pragma once
// Both wheels cut across through the axle, above it, to one scale against the hub's mounting face:
// the new wheel filled (tyre and rim, the disc bolted on, any spacer behind it), the recommended
// one outlined over it, and how far the rim's inner edge and the outer side move, marked under
// them. The outside of the car is to the right. Screen readers meet it as a picture, named, with a
// description of its figures. Drawn in fixed colours on white, like the page around it.

#include <QString>
#include <QWidget>

#include "sizecompare/core/wheels.h"

namespace sizecompare::window {

class CrossSectionPicture : public QWidget {
    Q_OBJECT

  public:
    explicit CrossSectionPicture(QWidget* parent = nullptr);

    // The wheels of a report; a report without figures leaves the picture empty.
    void setWheels(const core::WheelsReport& report);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool shown_ = false;
    core::DrawnWheel wheels_[2];  // recommended, new
    double spacer_ = 0;
    QString innerMark_;
    QString outerMark_;
};

}  // namespace sizecompare::window
