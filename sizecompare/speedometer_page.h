#pragma once
// The page "Спидометр и пробег": what the new size does to the speedometer and the odometer, for
// the sizes of the first page's pickers and the speed in its own box. It shows a report it is
// given; the form computes the report on every change of a size or of the speed.

#include <QWidget>
#include <memory>

namespace Ui {
class SpeedometerPage;
}

namespace sizecompare {
struct SpeedometerReport;
}

class SpeedometerPage : public QWidget {
    Q_OBJECT

  public:
    explicit SpeedometerPage(QWidget* parent = nullptr);
    ~SpeedometerPage() override;

    // The speed in the speed box, km/h: its text when that is a speed, else the last one it held.
    int shownSpeed() const;
    // Puts a speed into the box, brought into the box's range.
    void setShownSpeed(int speed);

    // Writes every figure and sentence of the report, or, for a report without figures, its
    // sentence alone in the page's first line with every figure hidden.
    void showReport(const sizecompare::SpeedometerReport& report);

  signals:
    void shownSpeedChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::unique_ptr<Ui::SpeedometerPage> ui_;
    int speed_ = 0;
};
