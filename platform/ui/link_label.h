#pragma once
// A label that answers a mouse click: clicked() fires when the left button, pressed on the label,
// is released over it. It sizes itself to its caption; the look (colour, cursor) is left to the
// form.

#include "auto_size_label.h"

namespace ui {

class LinkLabel : public AutoSizeLabel {
    Q_OBJECT

  public:
    explicit LinkLabel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace ui
