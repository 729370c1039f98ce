#pragma once
// A page of our own that follows the six sizes of the first page's pickers: it keeps the sizes it
// was last given and shows their figures, worked out again for every new set, in the separator
// that comes with them.

#include <QWidget>

#include "sizecompare/core/size_texts.h"

namespace sizecompare::window {

class SizesPage : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;

    virtual void setSizes(const core::SizeTexts& texts) = 0;

    // The control that takes the typing when the page is reached by a click on its tab or by
    // Ctrl+Tab, or none: then the focus goes where Qt moves it. Moving along the tab bar with the
    // arrow keys leaves the focus on the tab bar, whatever the page.
    virtual QWidget* typingControl() { return nullptr; }
};

}  // namespace sizecompare::window
