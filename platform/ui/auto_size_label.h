#pragma once
// A one-line label that sizes itself to its text and font: its top-left corner stays where the
// form put it, and it grows or shrinks to the right and downwards.

#include <QLabel>

namespace ui {

class AutoSizeLabel : public QLabel {
    Q_OBJECT

  public:
    explicit AutoSizeLabel(QWidget* parent = nullptr);

    // Hides QLabel::setText (not virtual): every caption write goes through here, from the
    // generated form code and from handlers alike.
    void setText(const QString& text);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void fitToText();
};

}  // namespace ui
