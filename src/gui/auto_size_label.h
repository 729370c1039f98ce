#pragma once
// A one-line label that sizes itself to its text and font: its top-left corner stays where the
// form put it, and it grows or shrinks to the right and downwards.

#include <QLabel>

namespace gui {

class AutoSizeLabel : public QLabel {
    Q_OBJECT

  public:
    explicit AutoSizeLabel(QWidget* parent = nullptr);

    // Hides QLabel::setText (not virtual): every caption write goes through here, from the
    // generated form code and from handlers alike.
    void setText(const QString& text);

    // While one is alive, labels do not fit themselves to each new text and font; when the last
    // one ends, every label under the given root is fitted once, to its final text and font.
    // A form that sets up dozens of labels, texts first and fonts afterwards, so measures each
    // label once instead of after every step, and loads no font that it then replaces: the
    // sizes come out the same, since a fit depends only on the final text and font.
    class Deferral {
      public:
        explicit Deferral(QWidget* root);
        ~Deferral();
        Deferral(const Deferral&) = delete;
        Deferral& operator=(const Deferral&) = delete;

      private:
        QWidget* root_;
    };

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void fitToText();
};

}  // namespace gui
