#include "sizecompare/window/alternatives_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "gui/decimal_spin_box.h"
#include "gui/pixel_fonts.h"
#include "sizecompare/core/alternatives.h"
#include "sizecompare/window/alternatives_model.h"

namespace sizecompare::window {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

constexpr int kPageFontPixels = 16;
constexpr int kListFontPixels = 14;
// A size typed on the first page is named as typed while it stays short enough to read at a
// glance.
constexpr int kLongestNamedPart = 12;

const QString kPutHint =
    QStringLiteral("Выберите строку и нажмите Enter или дважды щёлкните по ней.");

// The orders of the list that the order box offers: the page's own, then one for each column.
struct Order {
    int column;  // -1: the page's order, the closest first
    const char* name;
};
constexpr Order kOrders[] = {
    {-1, "по близости к рекомендованному"},
    {0, "по размеру"},
    {1, "по внешнему диаметру"},
    {2, "по разнице диаметров, мм"},
    {3, "по разнице диаметров, %"},
    {4, "по реальной скорости"},
    {5, "по изменению клиренса"},
    {6, "по изменению ширины"},
};

QLabel* label(const char* name, const QString& caption, QWidget* parent) {
    auto* made = new QLabel(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// Bold at the page's height: the height comes with the page's fonts (applyPixelFonts), which
// keep the weight.
void embolden(QLabel* made) {
    QFont bold = made->font();
    bold.setBold(true);
    made->setFont(bold);
    made->setProperty(gui::kFontPixelSizeProperty, kPageFontPixels);
}

// A dash until the sentence is known, so that no label stands empty.
QLabel* sentence(const char* name, QWidget* parent) {
    QLabel* made = label(name, QStringLiteral("—"), parent);
    made->setWordWrap(true);
    made->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return made;
}

gui::DecimalSpinBox* spinBox(const char* name, const QString& accessibleName, QWidget* parent) {
    auto* box = new gui::DecimalSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessibleName);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// A size as the first page's pickers hold it, written as on a tyre: "205/70 R15".
QString sizeName(const QString& width, const QString& aspect, const QString& rim) {
    return QStringLiteral("%1/%2\u00A0R%3").arg(width, aspect, rim);
}

}  // namespace

AlternativesPage::AlternativesPage(int speed, QWidget* parent) : SizesPage(parent), speed_(speed) {
    setObjectName(QStringLiteral("AlternativesSheet"));
    setAutoFillBackground(true);
    setProperty(gui::kFontPixelSizeProperty, kPageFontPixels);
    build();
}

AlternativesPage::~AlternativesPage() = default;

void AlternativesPage::build() {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(16, 12, 16, 12);
    page->setSpacing(6);

    summary_ = sentence("AlternativesSummary", this);
    embolden(summary_);
    page->addWidget(summary_);

    // The tolerance, and each range from..to with the sizes of the series it takes in.
    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(8);
    inputs->setVerticalSpacing(4);
    page->addLayout(inputs);
    const auto caption = [this](const char* name, const QString& text, QWidget* buddy) {
        QLabel* made = label(name, text, this);
        made->setBuddy(buddy);
        return made;
    };

    tolerance_ = spinBox("ToleranceBox", QStringLiteral("Допуск по внешнему диаметру, %"), this);
    tolerance_->setUnits(core::kToleranceStepsPerPercent, 1);
    tolerance_->setRange(core::kLowestToleranceSteps, core::kHighestToleranceSteps);
    tolerance_->setValue(core::kStartToleranceSteps);
    tolerance_->setSuffix(QStringLiteral("\u00A0%"));
    toleranceRange_ = label("ToleranceRange", QString(), this);
    inputs->addWidget(caption("ToleranceCaption", QStringLiteral("&Допуск"), tolerance_), 0, 0);
    inputs->addWidget(tolerance_, 0, 1, 1, 3);
    inputs->addWidget(toleranceRange_, 0, 4, 1, 3);

    const auto range = [&](int row, const char* name, const QString& what, const QString& unit,
                           int reach, int step, core::OffsetRange start, gui::DecimalSpinBox*& from,
                           gui::DecimalSpinBox*& to, QLabel*& sizes) {
        const QString plain = QString(what).remove(u'&');
        from = spinBox((name + std::string("From")).c_str(),
                       QStringLiteral("%1 от, %2 от рекомендованного").arg(plain, unit), this);
        to = spinBox((name + std::string("To")).c_str(),
                     QStringLiteral("%1 до, %2 от рекомендованного").arg(plain, unit), this);
        for (gui::DecimalSpinBox* box : {from, to}) {
            box->setSignedAbove(true);
            box->setRange(-reach, reach);
            box->setSingleStep(step);
            box->setAccessibleDescription(
                QStringLiteral("от %1 до %2").arg(box->textOf(-reach), box->textOf(reach)));
        }
        from->setValue(start.from);
        to->setValue(start.to);
        sizes = label((name + std::string("Range")).c_str(), QString(), this);
        embolden(sizes);
        inputs->addWidget(caption((name + std::string("Caption")).c_str(), what, from), row, 0);
        inputs->addWidget(label((name + std::string("FromWord")).c_str(), "от", this), row, 1);
        inputs->addWidget(from, row, 2);
        inputs->addWidget(label((name + std::string("ToWord")).c_str(), "до", this), row, 3);
        inputs->addWidget(to, row, 4);
        inputs->addWidget(label((name + std::string("Reach")).c_str(),
                                QStringLiteral("%1 (от %2 до %3)")
                                    .arg(unit, from->textOf(-reach), from->textOf(reach)),
                                this),
                          row, 5);
        inputs->addWidget(sizes, row, 6);
    };
    range(1, "Rims", QStringLiteral("Д&иски"), QStringLiteral("дюймов"), core::kRimOffsetReach, 1,
          core::kStartRims, rimsFrom_, rimsTo_, rimsRange_);
    range(2, "Widths", QStringLiteral("&Ширина"), QStringLiteral("мм"), core::kWidthOffsetReach,
          core::kWidthOffsetStep, core::kStartWidths, widthsFrom_, widthsTo_, widthsRange_);
    inputs->setColumnStretch(6, 1);
    for (gui::DecimalSpinBox* box : {tolerance_, rimsFrom_, rimsTo_, widthsFrom_, widthsTo_}) {
        connect(box, &QSpinBox::valueChanged, this, &AlternativesPage::listChanged);
    }

    // The list, what it holds above it and what to check below it; none of it for a size that
    // gives no list.
    listArea_ = new QWidget(this);
    listArea_->setObjectName(QStringLiteral("AlternativesListArea"));
    auto* list = new QVBoxLayout(listArea_);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(6);
    page->addWidget(listArea_, 1);
    count_ = sentence("CountSentence", listArea_);
    list->addWidget(count_);

    auto* orderRow = new QHBoxLayout;
    list->addLayout(orderRow);
    sortColumn_ = new QComboBox(listArea_);
    sortColumn_->setObjectName(QStringLiteral("SortColumn"));
    for (const Order& order : kOrders)
        sortColumn_->addItem(QString::fromUtf8(order.name), order.column);
    sortDescending_ = new QCheckBox(QStringLiteral("по &убыванию"), listArea_);
    sortDescending_->setObjectName(QStringLiteral("SortDescending"));
    QLabel* orderCaption = label("SortCaption", QStringLiteral("&Порядок"), listArea_);
    orderCaption->setBuddy(sortColumn_);
    sortColumn_->setAccessibleName(QStringLiteral("Порядок списка"));
    orderRow->addWidget(orderCaption);
    orderRow->addWidget(sortColumn_);
    orderRow->addWidget(sortDescending_);
    orderRow->addStretch(1);

    table_ = new QTableView(listArea_);
    table_->setObjectName(QStringLiteral("AlternativesList"));
    table_->setAccessibleName(QStringLiteral("Подходящие размеры"));
    table_->setProperty(gui::kFontPixelSizeProperty, kListFontPixels);
    model_ = new AlternativesModel(table_);
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);  // Tab goes on to the button
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    QHeaderView* headings = table_->horizontalHeader();
    headings->setSectionResizeMode(QHeaderView::Fixed);  // fitColumns
    table_->viewport()->installEventFilter(this);
    headings->setSortIndicatorClearable(true);
    headings->setSortIndicator(-1, Qt::AscendingOrder);  // the page's order
    headings->setHighlightSections(false);
    table_->setSortingEnabled(true);
    table_->installEventFilter(this);
    list->addWidget(table_, 1);
    connect(headings, &QHeaderView::sortIndicatorChanged, this,
            &AlternativesPage::followTheHeading);
    connect(sortColumn_, &QComboBox::currentIndexChanged, this, &AlternativesPage::sortAsChosen);
    connect(sortDescending_, &QCheckBox::toggled, this, &AlternativesPage::sortAsChosen);

    auto* putRow = new QHBoxLayout;
    list->addLayout(putRow);
    putButton_ = new QPushButton(QStringLiteral("Поставить &новым размером"), listArea_);
    putButton_->setObjectName(QStringLiteral("PutSize"));
    putNote_ = sentence("PutNote", listArea_);
    putNote_->setText(kPutHint);
    putRow->addWidget(putButton_, 0, Qt::AlignTop);
    putRow->addWidget(putNote_, 1);
    connect(putButton_, &QPushButton::clicked, this, &AlternativesPage::putCurrent);
    connect(table_, &QAbstractItemView::doubleClicked, this, &AlternativesPage::putCurrent);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { putButton_->setEnabled(current.isValid()); });
    putButton_->setEnabled(false);

    advice_ = sentence("AdviceSentence", listArea_);
    list->addWidget(advice_);
}

void AlternativesPage::setSizes(const core::SizeTexts& texts) {
    const bool sameRecommended =
        !stale_ && texts.separator == sizes_.separator &&
        std::equal(texts.utf8.begin(), texts.utf8.begin() + 3, sizes_.utf8.begin());
    sizes_ = texts;
    const Size chosen = {text(texts.utf8[3]), text(texts.utf8[4]), text(texts.utf8[5])};
    if (chosen != put_) {
        put_ = {};
        putNote_->setText(kPutHint);
    }
    if (!sameRecommended) listChanged();
}

void AlternativesPage::setSpeed(int speed) {
    if (speed == speed_) return;
    speed_ = speed;
    listChanged();
}

void AlternativesPage::listChanged() {
    if (isVisible()) {
        recompute();
    } else {
        stale_ = true;
    }
}

void AlternativesPage::showEvent(QShowEvent* event) {
    SizesPage::showEvent(event);
    if (stale_) recompute();
}

void AlternativesPage::recompute() {
    stale_ = false;
    for (gui::DecimalSpinBox* box : {tolerance_, rimsFrom_, rimsTo_, widthsFrom_, widthsTo_}) {
        box->setSeparator(sizes_.separator);
    }
    toleranceRange_->setText(
        QStringLiteral("от внешнего диаметра (от %1 до %2)")
            .arg(tolerance_->textOf(tolerance_->minimum()),
                 tolerance_->textOf(tolerance_->maximum()) + tolerance_->suffix()));

    core::AlternativesQuery query;
    query.width = sizes_.utf8[0];
    query.aspect = sizes_.utf8[1];
    query.rim = sizes_.utf8[2];
    query.tolerance = core::Exact(tolerance_->value(), core::kToleranceStepsPerPercent);
    query.rims = {rimsFrom_->value(), rimsTo_->value()};
    query.widths = {widthsFrom_->value(), widthsTo_->value()};
    query.speed = speed_;
    core::AlternativesPage page = core::alternativesPage(query, sizes_.separator);

    const bool listed = page.problem.empty();
    // The band's sentence gives the recommended diameter.
    summary_->setText(
        listed ? QStringLiteral("Рекомендованный размер — %1 (верхний ряд первой страницы). %2")
                     .arg(text(page.recommendedSize), text(page.bandSentence))
               : text(page.problem));
    rimsRange_->setText(listed ? text(page.rimRange) : QStringLiteral("—"));
    widthsRange_->setText(listed ? text(page.widthRange) : QStringLiteral("—"));
    listArea_->setVisible(listed);
    if (listed) showList(std::move(page));
    // Laid out at once: a sentence that now takes more lines pushes what is below it down before
    // anything is drawn.
    layout()->activate();
}

void AlternativesPage::showList(core::AlternativesPage page) {
    count_->setText(text(page.countSentence));
    advice_->setText(text(page.adviceSentence));
    // The row that was current stays current while the list holds its size.
    const QModelIndex current = table_->currentIndex();
    const int column = current.isValid() ? current.column() : 0;
    int width = 0;
    int aspect = 0;
    int rim = 0;
    if (current.isValid()) {
        const core::Alternative& was = model_->alternative(current.row());
        width = was.width;
        aspect = was.aspect;
        rim = was.rim;
    }
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    model_->setRows(std::move(page.rows), speed_);
    fitColumns();  // the speed's heading
    const int row = model_->rowOf(width, aspect, rim);
    if (row >= 0) table_->setCurrentIndex(model_->index(row, column));
    putButton_->setEnabled(table_->currentIndex().isValid());
}

// The order box and the headings show one order: a click on a heading sets the box, the box
// sorts as a click would.
void AlternativesPage::sortAsChosen() {
    const int column = sortColumn_->currentData().toInt();
    table_->sortByColumn(column,
                         sortDescending_->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void AlternativesPage::followTheHeading(int column, Qt::SortOrder order) {
    fitColumns();
    const QSignalBlocker quietColumn(sortColumn_);
    const QSignalBlocker quietOrder(sortDescending_);
    sortColumn_->setCurrentIndex(sortColumn_->findData(column));
    sortDescending_->setChecked(order == Qt::DescendingOrder);
}

// Each column as wide as its heading and its widest figure, whatever the list, so that nothing
// moves as the list changes, the column sorted by wider by the mark of its order beside its
// heading; the room left over shared among them.
void AlternativesPage::fitColumns() {
    const QHeaderView* headings = table_->horizontalHeader();
    const QFontMetrics headingFont = headings->fontMetrics();
    // What the style takes from a heading's room for the mark, as it lays a heading out.
    QStyleOptionHeader option;
    option.initFrom(headings);
    option.state |= QStyle::State_Horizontal;
    option.rect = QRect(0, 0, 1000, std::max(headings->height(), headings->sizeHint().height()));
    const QStyle* style = headings->style();
    const int unmarked = style->subElementRect(QStyle::SE_HeaderLabel, &option, headings).width();
    option.sortIndicator = QStyleOptionHeader::SortDown;
    const int mark =
        unmarked - style->subElementRect(QStyle::SE_HeaderLabel, &option, headings).width();
    QFont bold = table_->font();
    bold.setBold(true);
    const QFontMetrics cellFont(bold);
    constexpr int kRoom = 14;  // the cell's and the heading's margins, and some air
    std::array<int, AlternativesModel::kColumns> widths{};
    int total = 0;
    for (int column = 0; column < AlternativesModel::kColumns; ++column) {
        int width = cellFont.horizontalAdvance(AlternativesModel::widestCell(column));
        const QStringList lines =
            model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().split(u'\n');
        for (const QString& line : lines)
            width = std::max(width, headingFont.horizontalAdvance(line));
        if (column == headings->sortIndicatorSection()) width += mark;
        widths[static_cast<std::size_t>(column)] = width + kRoom;
        total += width + kRoom;
    }
    const int spare = std::max(0, table_->viewport()->width() - total);
    for (int column = 0; column < AlternativesModel::kColumns; ++column) {
        const int share = spare / AlternativesModel::kColumns +
                          (column < spare % AlternativesModel::kColumns ? 1 : 0);
        table_->setColumnWidth(column, widths[static_cast<std::size_t>(column)] + share);
    }
}

bool AlternativesPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport() && event->type() == QEvent::Resize) fitColumns();
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex current = table_->currentIndex();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && current.isValid()) {
            putCurrent();
            return true;
        }
        // Home and End go to the first and the last row, as in any list of rows.
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) &&
            key->modifiers() == Qt::NoModifier && model_->rowCount() > 0) {
            const int row = key->key() == Qt::Key_Home ? 0 : model_->rowCount() - 1;
            table_->setCurrentIndex(model_->index(row, current.isValid() ? current.column() : 0));
            table_->scrollTo(table_->currentIndex());
            return true;
        }
    }
    return SizesPage::eventFilter(watched, event);
}

void AlternativesPage::putCurrent() {
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) return;
    const core::Alternative& row = model_->alternative(current.row());
    const Size chosen = {QString::number(row.width), QString::number(row.aspect),
                         QString::number(row.rim)};
    const Size before = {text(sizes_.utf8[3]), text(sizes_.utf8[4]), text(sizes_.utf8[5])};
    const QString name = text(row.size);
    if (chosen == before) {
        putNote_->setText(QStringLiteral("%1 уже стоит новым размером.").arg(name));
        return;
    }
    const bool named = std::all_of(before.begin(), before.end(), [](const QString& part) {
        return !part.trimmed().isEmpty() && part.size() <= kLongestNamedPart;
    });
    put_ = chosen;
    emit sizeChosen(chosen);
    putNote_->setText(QStringLiteral("Новым размером на первой странице поставлен %1 вместо %2.")
                          .arg(name, named ? sizeName(before[0], before[1], before[2])
                                           : QStringLiteral("прежнего")));
}

}  // namespace sizecompare::window
