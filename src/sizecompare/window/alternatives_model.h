#pragma once
// The list of the page "Подбор" for its table view: one row for each size of the series that
// fits (core::Alternative), seven columns of its figures, the headings carrying the units. Sorted
// by the table view through sort(), each column by its exact value (core::sortAlternatives), rows
// that tie in the page's order; any other column, -1 among them, gives the page's order, the
// closest first. Screen readers hear each cell with its size and its column:
// "215/50 R14, внешний диаметр D, мм: 570,6".

#include <QAbstractTableModel>
#include <QString>
#include <vector>

#include "sizecompare/core/alternatives.h"

namespace sizecompare::window {

class AlternativesModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    static constexpr int kColumns = 7;  // in the order of core::AlternativeColumn

    // A text as wide as any cell of the column can be, the car's own size in bold for the first.
    static QString widestCell(int column);

    // A new list, kept in the order last asked of sort(); `speed` is the speed on the
    // speedometer that the real speeds are for, which its heading names.
    void setRows(std::vector<core::Alternative> rows, int speed);
    const core::Alternative& alternative(int row) const;
    // The row of a size, or -1.
    int rowOf(int width, int aspect, int rim) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

  private:
    QString sizeText(const core::Alternative& row) const;
    void arrange();

    std::vector<core::Alternative> rows_;
    int speed_ = core::kStartSpeed;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace sizecompare::window
