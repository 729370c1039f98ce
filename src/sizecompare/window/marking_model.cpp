#include "sizecompare/window/marking_model.h"

#include "gui/figure_name.h"

namespace sizecompare::window {

namespace {

// A column: its heading, the heading as a screen reader says it after the part, and the widest
// text it usually holds (a size without an aspect ratio at its assumed one; a dual load index's
// loads, and a tyre's age in years and months).
struct Column {
    const char* heading;
    const char* name;
    const char* widest;
};

constexpr Column kColumnList[MarkingModel::kColumns] = {
    {"Часть", "часть", "7.50 R16C при 82\u00A0%"},
    {"Что означает", "что означает", ""},
    {"Значение", "значение", "1030\u00A0кг / 1000\u00A0кг"},
};

// A part without a value shows a dash, so that no cell of its row reads as missing.
QString shown(const std::string& utf8) {
    return utf8.empty() ? QStringLiteral("—") : QString::fromStdString(utf8);
}

}  // namespace

QString MarkingModel::widestCell(Column column) {
    return QString::fromUtf8(kColumnList[column].widest);
}

void MarkingModel::setRows(const std::vector<core::MarkingRow>& rows) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(rows.size());
    for (const core::MarkingRow& row : rows) {
        rows_.push_back({{shown(row.read), shown(row.meaning), shown(row.value)}});
    }
    endResetModel();
}

int MarkingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MarkingModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant MarkingModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumns) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const QString& cell = row.cells[index.column()];
    switch (role) {
        case Qt::DisplayRole:
            return cell;
        case Qt::AccessibleTextRole:
            if (index.column() == kRead) return cell;
            return gui::figureName(row.cells[kRead],
                                   QString::fromUtf8(kColumnList[index.column()].name), cell);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
        default:
            return {};
    }
}

QVariant MarkingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromUtf8(kColumnList[section].heading);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return QAbstractTableModel::headerData(section, orientation, role);
    }
}

}  // namespace sizecompare::window
