#pragma once
// The table of the page "Маркировка": one row for each part of the marking read
// (core::MarkingRow), in the order of the text, with three columns: the part as read, what it
// means, its value. Read only. Screen readers hear each cell with its part and its column:
// "94, значение: 670 кг"; the part's own cell is its name.

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "sizecompare/core/marking.h"

namespace sizecompare::window {

class MarkingModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    enum Column { kRead, kMeaning, kValue, kColumns };

    // Texts as wide as any cell of the column usually is, for the column's width; a wider one
    // wraps.
    static QString widestCell(Column column);

    void setRows(const std::vector<core::MarkingRow>& rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    struct Row {
        QString cells[kColumns];
    };
    std::vector<Row> rows_;
};

}  // namespace sizecompare::window
