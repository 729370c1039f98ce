#pragma once
// A label that answers a mouse click: clicked() fires when the left button, pressed on the label,
// is released over it. It sizes itself to its caption and draws it in a link blue that reads on
// its background, light or dark; the rest of the look (font, cursor) is left to the form.

#include "gui/auto_size_label.h"

namespace gui {

class LinkLabel : public AutoSizeLabel {
    Q_OBJECT

  public:
    explicit LinkLabel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void useLinkBlue();

    bool pressed_ = false;
};

}  // namespace gui
