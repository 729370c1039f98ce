#pragma once
// Both wheels side by side on one scale, standing on one ground line: tyre and rim, the outer
// diameter under each, and how much higher or lower the new wheel's top stands. Screen readers
// meet it as a picture, named, with a description of its figures. Drawn in fixed
// colours on white, like the form around it, whatever the desktop's colour scheme.

#include <QWidget>

namespace sizecompare::core {
struct SpeedometerReport;
}

namespace sizecompare::window {

class WheelPicture : public QWidget {
    Q_OBJECT

  public:
    explicit WheelPicture(QWidget* parent = nullptr);

    // The wheels of a report; a report without figures leaves the picture empty.
    void setWheels(const core::SpeedometerReport& report);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Wheel {
        double outer = 0;  // mm
        double rim = 0;    // mm; 0: none drawn
        QString caption;
    };
    Wheel wheels_[2];  // recommended, new
    QString difference_;
};

}  // namespace sizecompare::window
