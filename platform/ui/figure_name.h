#pragma once
// A figure in a table as a screen reader names it: a value alone ("185") tells a listener
// nothing, so its name carries its row's caption and its column too.

#include <QString>

namespace gui {

//   figureName("Внешний диаметр (D), мм", "новый размер", "668.0")
//     -> "Внешний диаметр (D), мм, новый размер: 668.0"
inline QString figureName(const QString& row, const QString& column, const QString& value) {
    return QStringLiteral("%1, %2: %3").arg(row, column, value);
}

}  // namespace gui
