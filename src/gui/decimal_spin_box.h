#pragma once
// A spin box of a number in a range that counts whole steps of 1/divisor and shows each value as a
// decimal with a fixed number of places, in the decimal separator it is given: the tolerance box
// 0,5 to 10 % in half per cents ("3,0 %") counts 1 to 20 halves. A figure below zero carries the
// minus sign (−), and one above zero a plus sign where the box says so ("+2" inches from a rim).
// Whatever is typed or pasted that could not become a value in the range is refused; a text left
// unfinished gives the box its last value back, as QSpinBox does.

#include <QSpinBox>
#include <QString>
#include <QValidator>

namespace gui {

class DecimalSpinBox : public QSpinBox {
    Q_OBJECT

  public:
    explicit DecimalSpinBox(QWidget* parent = nullptr);

    // value() counts units of 1/divisor, shown with `decimals` places; 10 to the power `decimals`
    // is a multiple of `divisor` (1 and 0 places for whole numbers, 2 and 1 place for halves).
    void setUnits(int divisor, int decimals);
    // Whether a value above zero is shown with a plus sign, as an offset is.
    void setSignedAbove(bool plus);
    // The separator of the shown value and of a typed one ('.' and ',' are taken as well).
    void setSeparator(char32_t separator);

    // A value as the box shows it, without its suffix: "3,0", "−20", "+2".
    QString textOf(int value) const;

    // Whether a text, its suffix included or not, is a value of the box, could become one as more
    // is typed, or can not; and the value it is.
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;

  protected:
    QString textFromValue(int value) const override;

  private:
    struct Reading {
        QValidator::State state;
        int value;
    };
    Reading read(const QString& input) const;
    int placesScale() const;  // 10 to the power decimals_

    int divisor_ = 1;
    int decimals_ = 0;
    bool plus_ = false;
    char32_t separator_ = U'.';
};

}  // namespace gui
