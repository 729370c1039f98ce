#include "gui/decimal_spin_box.h"

#include <QChar>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace gui {

namespace {

constexpr char16_t kMinusSign = u'\u2212';
// More digits than any box's range needs, and no more than a 32-bit value takes.
constexpr int kMostDigits = 9;

}  // namespace

DecimalSpinBox::DecimalSpinBox(QWidget* parent) : QSpinBox(parent) {}

void DecimalSpinBox::setUnits(int divisor, int decimals) {
    divisor_ = divisor;
    decimals_ = decimals;
    setSuffix(suffix());  // writes the value again
}

void DecimalSpinBox::setSignedAbove(bool plus) {
    plus_ = plus;
    setSuffix(suffix());
}

void DecimalSpinBox::setSeparator(char32_t separator) {
    if (separator == separator_) return;
    separator_ = separator;
    setSuffix(suffix());
}

int DecimalSpinBox::placesScale() const {
    int scale = 1;
    for (int i = 0; i < decimals_; ++i) scale *= 10;
    return scale;
}

QString DecimalSpinBox::textOf(int value) const {
    const std::int64_t units =
        std::llabs(static_cast<std::int64_t>(value)) * (placesScale() / divisor_);
    QString text = value < 0 ? QString(QChar(kMinusSign)) : plus_ && value > 0 ? "+" : "";
    text += QString::number(units / placesScale());
    if (decimals_ > 0) {
        text += QString::fromUcs4(&separator_, 1);
        text += QString::number(units % placesScale()).rightJustified(decimals_, u'0');
    }
    return text;
}

QString DecimalSpinBox::textFromValue(int value) const { return textOf(value); }

int DecimalSpinBox::valueFromText(const QString& text) const {
    const Reading reading = read(text);
    return reading.state == QValidator::Acceptable ? reading.value : value();
}

QValidator::State DecimalSpinBox::validate(QString& input, int&) const { return read(input).state; }

// Sign, digits, at most one separator and the places after it, around the prefix and suffix.
DecimalSpinBox::Reading DecimalSpinBox::read(const QString& input) const {
    QStringView text(input);
    if (!prefix().isEmpty() && text.startsWith(prefix())) text = text.sliced(prefix().size());
    const QString unit = suffix().trimmed();
    if (!suffix().isEmpty() && text.endsWith(suffix())) {
        text.chop(suffix().size());
    } else if (!unit.isEmpty() && text.endsWith(unit)) {
        text.chop(unit.size());
    }
    text = text.trimmed();

    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == kMinusSign || text[0] == u'+')) {
        negative = text[0] != u'+';
        text = text.sliced(1);
    }
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int digits = 0;
    int places = -1;  // digits after the separator; -1 before it
    const QString separator = QString::fromUcs4(&separator_, 1);
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128) {
            if (++digits > kMostDigits) return {QValidator::Invalid, 0};
            const int digit = c.unicode() - u'0';
            if (places < 0) {
                whole = whole * 10 + digit;
            } else {
                if (++places > decimals_) return {QValidator::Invalid, 0};
                fraction = fraction * 10 + digit;
            }
        } else if (places < 0 && decimals_ > 0 &&
                   (QStringView(&c, 1) == separator || c == u'.' || c == u',')) {
            places = 0;
        } else {
            return {QValidator::Invalid, 0};
        }
    }
    if (digits == 0) return {QValidator::Intermediate, 0};
    for (int i = std::max(places, 0); i < decimals_; ++i) fraction *= 10;
    const std::int64_t units = whole * placesScale() + fraction;
    const int perValue = placesScale() / divisor_;
    const std::int64_t magnitude = units / perValue;
    const std::int64_t value = negative ? -magnitude : magnitude;
    // More digits only take a value farther from zero.
    if (value > maximum() && value > 0) return {QValidator::Invalid, 0};
    if (value < minimum() && value < 0) return {QValidator::Invalid, 0};
    if (units % perValue != 0) {
        return {places >= decimals_ ? QValidator::Invalid : QValidator::Intermediate, 0};
    }
    if (value < minimum() || value > maximum()) return {QValidator::Intermediate, 0};
    return {QValidator::Acceptable, static_cast<int>(value)};
}

}  // namespace gui
