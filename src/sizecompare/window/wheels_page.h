#pragma once
// The page "Диски": where the new wheel sits against the recommended one, from the rim
// widths and offsets in its own pickers, a spacer, and the tyres of the first page's pickers. It
// keeps the sizes it was last given and works its figures out again whenever they or one of its
// pickers change.

#include <memory>

#include "sizecompare/core/size_texts.h"
#include "sizecompare/window/sizes_page.h"

namespace sizecompare::window::Ui {
class WheelsPage;
}

namespace sizecompare::window {

class WheelsPage : public SizesPage {
    Q_OBJECT

  public:
    explicit WheelsPage(QWidget* parent = nullptr);
    ~WheelsPage() override;

    // The six texts of the first page's pickers, and the separator of the figures and of the rim
    // widths' lists.
    void setSizes(const core::SizeTexts& texts) override;

  private:
    void writeRimWidths();
    void recompute();

    std::unique_ptr<Ui::WheelsPage> ui_;
    core::SizeTexts sizes_;
    bool writingRimWidths_ = false;  // the pickers' changes wait for the lists to be written
};

}  // namespace sizecompare::window
