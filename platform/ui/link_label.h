#pragma once
// A label that answers a mouse click: clicked() fires when the left button, pressed on the label,
// is released over it. The look (colour, cursor) is left to the form.

#include <QLabel>

namespace ui {

class LinkLabel : public QLabel {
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
