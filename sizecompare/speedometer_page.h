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

    // The speed in the speed box, km/h.
    int shownSpeed() const;

    // Writes every figure and sentence of the report, or, for a report without figures, its
    // sentence alone in the page's first line with every figure hidden.
    void showReport(const sizecompare::SpeedometerReport& report);

  signals:
    void shownSpeedChanged();

  private:
    std::unique_ptr<Ui::SpeedometerPage> ui_;
};
