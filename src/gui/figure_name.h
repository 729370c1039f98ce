#pragma once
// A figure in a table, shown in its label and named as a screen reader should announce it: a value
// alone ("185") tells a listener nothing, so its name carries its row's caption and its column
// too. And a drawn picture, which a screen reader would otherwise pass over as an unnamed part of
// its window, announced as one.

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
inline void nameFigure(QLabel* value, const QLabel* row, const QString& column) {
    value->setAccessibleName(figureName(row->text(), column, value->text()));
}

// A column's heading as it stands in a figure's name, after the row's caption:
//   "Реальная скорость, км/ч" -> "реальная скорость, км/ч"
inline QString columnName(QString heading) {
    if (!heading.isEmpty()) heading[0] = heading[0].toLower();
    return heading;
}

inline QString columnName(const QLabel* heading) { return columnName(heading->text()); }

// Shows a figure in its label and names the label for screen readers by its row's caption and
// its column. A figure without a row (a sentence that says it all) goes unnamed: Qt announces each
// new text of an unnamed label. A template, so that a label whose class hides QLabel::setText
// (AutoSizeLabel fits its size there) is written through its own.
template <class Label>
void showFigure(Label* value, const QString& figure, const QLabel* row, const QString& column) {
    value->setText(figure);
    if (row) nameFigure(value, row, column);
}

// A figure of a page's table, as showFigure takes it.
struct FigureCell {
    QLabel* value;
    QString figure;
    const QLabel* row;
    QString column;
};

inline void showFigure(const FigureCell& cell) {
    showFigure(cell.value, cell.figure, cell.row, cell.column);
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
