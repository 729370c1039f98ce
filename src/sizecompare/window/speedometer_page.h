#pragma once
// The page "Спидометр": what the new size does to the speedometer and the odometer, for
// the sizes of the first page's pickers and the speed in its own box. It keeps the sizes it was
// last given and works its figures out again whenever they or its speed change.

#include <array>
#include <memory>

#include "sizecompare/core/size_texts.h"
#include "sizecompare/window/sizes_page.h"

class QLabel;

namespace sizecompare::window::Ui {
class SpeedometerPage;
}

namespace sizecompare::window {

class SpeedometerPage : public SizesPage {
    Q_OBJECT

  public:
    explicit SpeedometerPage(QWidget* parent = nullptr);
    ~SpeedometerPage() override;

    // The six texts of the first page's pickers; the page shows their figures, or for sizes
    // without figures a sentence alone in its first line.
    void setSizes(const core::SizeTexts& texts) override;

  signals:
    // Each new speed of the page's box, km/h (the list of sizes that fit gives real speeds at it).
    void speedChanged(int speed);

  private:
    void recompute();
    int typedSpeed() const;
    // The captions of the speed table's rows, in the order of core::kTableSpeeds.
    std::array<QLabel*, 4> speedRows() const;

    std::unique_ptr<Ui::SpeedometerPage> ui_;
    core::SizeTexts sizes_;
};

}  // namespace sizecompare::window
