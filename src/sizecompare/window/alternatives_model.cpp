#include "sizecompare/window/alternatives_model.h"

#include <QFont>
#include <QModelIndexList>
#include <algorithm>
#include <string>
#include <utility>

#include "gui/figure_name.h"

namespace sizecompare::window {

namespace {

using core::Alternative;

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A column: its heading on two lines, the heading as a screen reader says it after a size, its
// cell of a row, the widest figure it can hold (no diameter of the series reaches 1300 mm, and the
// widest tolerance keeps every difference within a tenth of the recommended diameter) and whether
// its figure is a change, which a plus sign marks above zero.
struct Column {
    const char* heading;
    const char* name;
    const std::string Alternative::*cell;
    const char* widest;
    bool change;
};

// %1: the speed on the speedometer.
constexpr Column kColumnList[AlternativesModel::kColumns] = {
    {"Размер", "размер", &Alternative::size, "355/85\u00A0R24\u00A0(ваш)", false},
    {"Диаметр\nD, мм", "внешний диаметр D, мм", &Alternative::diameter, "0000,0", false},
    {"Разница\nD, мм", "разница диаметров, мм", &Alternative::difference, "\u2212000,0", true},
    {"Разница\nD, %", "разница диаметров, %", &Alternative::percent, "\u221200,00", true},
    {"Скорость\nпри %1, км/ч", "реальная скорость при %1\u00A0км/ч на спидометре, км/ч",
     &Alternative::speed, "000,0", false},
    {"Клиренс,\nмм", "изменение клиренса, мм", &Alternative::clearance, "\u221200,00", true},
    {"Ширина,\nмм", "изменение ширины, мм", &Alternative::widthChange, "\u2212000,0", true},
};

// A change above zero with its sign: "+0,6"; none, "0,0", and one below zero as they are.
QString signedChange(QString figure) {
    const bool none = std::all_of(figure.begin(), figure.end(),
                                  [](QChar c) { return c == u'0' || !c.isDigit(); });
    if (!none && !figure.startsWith(QChar(0x2212))) figure.prepend(u'+');
    return figure;
}

bool withSpeed(int column) { return column == static_cast<int>(core::AlternativeColumn::kSpeed); }

}  // namespace

QString AlternativesModel::widestCell(int column) {
    return QString::fromUtf8(kColumnList[column].widest);
}

void AlternativesModel::setRows(std::vector<core::Alternative> rows, int speed) {
    beginResetModel();
    rows_ = std::move(rows);
    speed_ = speed;
    arrange();
    endResetModel();
}

const core::Alternative& AlternativesModel::alternative(int row) const {
    return rows_.at(static_cast<std::size_t>(row));
}

int AlternativesModel::rowOf(int width, int aspect, int rim) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Alternative& row) {
        return row.width == width && row.aspect == aspect && row.rim == rim;
    });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

int AlternativesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int AlternativesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

// The car's own size says so, in its text and in bold.
QString AlternativesModel::sizeText(const Alternative& row) const {
    return row.recommended ? text(row.size) + QStringLiteral("\u00A0(ваш)") : text(row.size);
}

QVariant AlternativesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumns) return {};
    const Alternative& row = rows_[static_cast<std::size_t>(index.row())];
    const Column& column = kColumnList[index.column()];
    const bool size = index.column() == 0;
    const QString figure = size            ? sizeText(row)
                           : column.change ? signedChange(text(row.*column.cell))
                                           : text(row.*column.cell);
    switch (role) {
        case Qt::DisplayRole:
            return figure;
        case Qt::AccessibleTextRole: {
            // The size's own cell is its name.
            if (size) return figure;
            QString name = QString::fromUtf8(column.name);
            if (withSpeed(index.column())) name = name.arg(speed_);
            return gui::figureName(sizeText(row), name, figure);
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter | (size ? Qt::AlignLeft : Qt::AlignRight));
        case Qt::FontRole:
            if (row.recommended) {
                QFont bold;
                bold.setBold(true);  // the rest from the view's font
                return bold;
            }
            return {};
        default:
            return {};
    }
}

QVariant AlternativesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const Column& column = kColumnList[section];
    QString shown;
    switch (role) {
        case Qt::DisplayRole:
            shown = QString::fromUtf8(column.heading);
            break;
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            shown = QString::fromUtf8(column.name);
            if (role == Qt::ToolTipRole) shown[0] = shown[0].toUpper();
            break;
        default:
            return QAbstractTableModel::headerData(section, orientation, role);
    }
    return withSpeed(section) ? shown.arg(speed_) : shown;
}

void AlternativesModel::sort(int column, Qt::SortOrder order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The current and selected rows stay with their sizes: each row is known by its closeness.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> closeness;
    closeness.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before) {
        closeness.push_back(rows_[static_cast<std::size_t>(index.row())].closeness);
    }
    sortColumn_ = column;
    sortOrder_ = order;
    arrange();
    std::vector<int> rowOfCloseness(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        rowOfCloseness[static_cast<std::size_t>(rows_[row].closeness)] = static_cast<int>(row);
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (std::size_t i = 0; i < closeness.size(); ++i) {
        after.append(index(rowOfCloseness[static_cast<std::size_t>(closeness[i])],
                           before[static_cast<qsizetype>(i)].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void AlternativesModel::arrange() {
    if (sortColumn_ < 0 || sortColumn_ >= kColumns) {
        std::sort(rows_.begin(), rows_.end(), [](const Alternative& a, const Alternative& b) {
            return a.closeness < b.closeness;
        });
        return;
    }
    core::sortAlternatives(rows_, static_cast<core::AlternativeColumn>(sortColumn_),
                           sortOrder_ == Qt::DescendingOrder);
}

}  // namespace sizecompare::window
