#pragma once
// A figure in a table as a screen reader names it: a value alone ("185") tells a listener
// nothing, so its name carries its row's caption and its column too. And a drawn picture, which
// a screen reader would otherwise pass over as an unnamed part of its window, announced as one.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QString>

namespace gui {

//   figureName("Внешний диаметр (D), мм", "новый размер", "668.0")
//     -> "Внешний диаметр (D), мм, новый размер: 668.0"
inline QString figureName(const QString& row, const QString& column, const QString& value) {
    return QStringLiteral("%1, %2: %3").arg(row, column, value);
}

// Names a figure's label by its row's caption, its column and its current text.
inline void nameFigure(QLabel* value, const QLabel* row, const char* column) {
    value->setAccessibleName(figureName(row->text(), QString::fromUtf8(column), value->text()));
}

// Every widget of class Picture is met by screen readers as a picture (QAccessible::Graphic), with
// its accessible name and description. Once per class; later calls do nothing.
template <class Picture>
void announceAsPicture() {
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& className, QObject* object) -> QAccessibleInterface* {
                if (className != QLatin1String(Picture::staticMetaObject.className()))
                    return nullptr;
                return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
            });
        return true;
    }();
    (void)installed;
}

}  // namespace gui
