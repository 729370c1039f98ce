#include "sizecompare/window/marking_page.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStringView>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "sizecompare/core/tyre.h"
#include "sizecompare/window/marking_model.h"
#include "ui_marking_page.h"

namespace sizecompare::window {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A size as the first page's rows hold it, written as on a tyre: "205/55 R16".
QString sizeText(const std::string& width, const std::string& aspect, const std::string& rim) {
    return text(core::sizeText(width, aspect, rim));
}

std::chrono::year_month_day today() {
    const QDate date = QDate::currentDate();
    return std::chrono::year{date.year()} /
           std::chrono::month{static_cast<unsigned>(date.month())} /
           std::chrono::day{static_cast<unsigned>(date.day())};
}

}  // namespace

MarkingPage::MarkingPage(QWidget* parent)
    : SizesPage(parent), ui_(std::make_unique<Ui::MarkingPage>()), model_(new MarkingModel(this)) {
    ui_->setupUi(this);
    QTableView* table = ui_->MarkingTable;
    table->setModel(model_);
    // The meaning takes the room the part and its value leave; each row is as tall as its
    // longest text wrapped.
    QHeaderView* columns = table->horizontalHeader();
    columns->setSectionResizeMode(MarkingModel::kRead, QHeaderView::Fixed);
    columns->setSectionResizeMode(MarkingModel::kMeaning, QHeaderView::Stretch);
    columns->setSectionResizeMode(MarkingModel::kValue, QHeaderView::Fixed);
    columns->setSectionsClickable(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fitColumns();
    connect(ui_->MarkingBox, &QLineEdit::textChanged, this, &MarkingPage::markingEdited);
    connect(ui_->PutRecommended, &QPushButton::clicked, this, [this] { put(true); });
    connect(ui_->PutNew, &QPushButton::clicked, this, [this] { put(false); });
}

MarkingPage::~MarkingPage() = default;

QWidget* MarkingPage::typingControl() { return ui_->MarkingBox; }

// The figures are written in the sizes' separator: a new one reads the marking again.
void MarkingPage::setSizes(const core::SizeTexts& texts) {
    const bool newSeparator = !sized_ || texts.separator != sizes_.separator;
    sizes_ = texts;
    sized_ = true;
    if (newSeparator) read();
}

// The scroll area shows or hides its bar in a queued call after its first layout, which happens
// as the page is shown: made at once, so that the page is whole as it first comes to the front.
void MarkingPage::showEvent(QShowEvent* event) {
    SizesPage::showEvent(event);
    QCoreApplication::sendPostedEvents(ui_->MarkingArea, QEvent::MetaCall);
}

void MarkingPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) fitColumns();
    SizesPage::changeEvent(event);
}

// The part's and the value's columns as wide as their usual texts and their headings.
void MarkingPage::fitColumns() {
    QTableView* table = ui_->MarkingTable;
    QHeaderView* columns = table->horizontalHeader();
    const QFontMetrics metrics(table->font());
    // The item's text margin on each side, as the style lays a cell out, and the grid line.
    const int margins =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 1;
    for (const MarkingModel::Column column : {MarkingModel::kRead, MarkingModel::kValue}) {
        const int cell = metrics.horizontalAdvance(MarkingModel::widestCell(column)) + margins;
        columns->resizeSection(column, std::max(cell, columns->sectionSizeHint(column)));
    }
}

// A letter chosen to be read by its sound stays so while the text changes elsewhere: the places
// after the change move with it, one inside it is dropped.
void MarkingPage::markingEdited(const QString& edited) {
    if (!bySound_.empty()) {
        const qsizetype shorter = std::min(marking_.size(), edited.size());
        qsizetype same = 0;
        while (same < shorter && marking_[same] == edited[same]) ++same;
        qsizetype sameEnd = 0;
        while (sameEnd < shorter - same &&
               marking_[marking_.size() - 1 - sameEnd] == edited[edited.size() - 1 - sameEnd]) {
            ++sameEnd;
        }
        std::vector<qsizetype> kept;
        for (const qsizetype at : bySound_) {
            if (at < same) {
                kept.push_back(at);
            } else if (at >= marking_.size() - sameEnd) {
                kept.push_back(at + edited.size() - marking_.size());
            }
        }
        bySound_ = std::move(kept);
    }
    marking_ = edited;
    read();
}

void MarkingPage::read() {
    // The core counts places in characters.
    std::vector<std::size_t> bySound;
    for (const qsizetype at : bySound_) {
        bySound.push_back(
            static_cast<std::size_t>(QStringView(marking_).first(at).toUcs4().size()));
    }
    reading_ = core::readMarking(marking_.toStdString(), today(), sizes_.separator, bySound);
    bySound_.clear();
    for (const core::LetterChoice& choice : reading_.choices) {
        if (choice.bySound) bySound_.push_back(static_cast<qsizetype>(choice.span.utf16Begin));
    }

    const bool typed = !marking_.trimmed().isEmpty();
    QString reading;
    if (!typed) {
        reading = QStringLiteral("Маркировка не введена.");
    } else if (reading_.standard.empty()) {
        reading = QStringLiteral("Ничего не прочитано.");
    } else {
        reading = QStringLiteral("Прочитано: %1").arg(text(reading_.standard));
    }
    ui_->ReadingText->setText(reading);

    QStringList notes;
    for (const core::MarkingProblem& problem : reading_.problems)
        notes.append(text(problem.sentence));
    if (!reading_.unreadSentence.empty()) notes.append(text(reading_.unreadSentence));
    if (notes.isEmpty()) {
        notes.append(typed ? QStringLiteral("Все части маркировки прочитаны.")
                           : QStringLiteral("Каждая часть маркировки — строка таблицы: как она "
                                            "прочитана, что означает и её значение."));
    }
    ui_->MarkingNotes->setText(notes.join(u'\n'));

    model_->setRows(reading_.rows);
    showChoices();
    showComparison({});
}

// A button for each letter that reads as two speed symbols, offering the reading it does not
// have now; Tab reaches them after the box, in the order of the text.
void MarkingPage::showChoices() {
    const std::vector<core::LetterChoice>& choices = reading_.choices;
    while (choiceButtons_.size() < choices.size()) {
        const std::size_t index = choiceButtons_.size();
        auto* button = new QPushButton(ui_->LetterChoices);
        button->setAutoDefault(false);
        button->setObjectName(QStringLiteral("LetterChoice%1").arg(index + 1));
        static_cast<QVBoxLayout*>(ui_->LetterChoices->layout())
            ->addWidget(button, 0, Qt::AlignLeft);
        QWidget::setTabOrder(
            index == 0 ? static_cast<QWidget*>(ui_->MarkingBox) : choiceButtons_.back(), button);
        connect(button, &QPushButton::clicked, this, [this, index] { choose(index); });
        choiceButtons_.push_back(button);
    }
    for (std::size_t i = 0; i < choiceButtons_.size(); ++i) {
        QPushButton* button = choiceButtons_[i];
        if (i < choices.size()) {
            const core::LetterChoice& choice = choices[i];
            button->setText(QStringLiteral("Читать «%1» (знак %2) как %3")
                                .arg(text(choice.typed))
                                .arg(choice.position + 1)
                                .arg(text(choice.otherText)));
        }
        button->setVisible(i < choices.size());
    }
    ui_->LetterChoices->setVisible(!choices.empty());
}

void MarkingPage::choose(std::size_t choice) {
    if (choice >= reading_.choices.size()) return;
    const auto at = static_cast<qsizetype>(reading_.choices[choice].span.utf16Begin);
    const auto chosen = std::find(bySound_.begin(), bySound_.end(), at);
    if (chosen == bySound_.end()) {
        bySound_.push_back(at);
    } else {
        bySound_.erase(chosen);
    }
    read();
}

// Into a row of the first page, which hands its sizes back before this returns: the sentence
// names the size the row held before.
void MarkingPage::put(bool recommended) {
    const core::PickerTexts& pickers = reading_.pickers;
    if (!pickers.available) return;
    const Size size = {text(pickers.width), text(pickers.aspect), text(pickers.rim)};
    const std::size_t first = recommended ? 0 : 3;
    const core::SizeTexts before = sizes_;
    if (recommended) {
        emit recommendedSizeChosen(size);
    } else {
        emit newSizeChosen(size);
    }
    const QString shown = sizeText(pickers.width, pickers.aspect, pickers.rim);
    const bool replaced = !std::equal(before.utf8.begin() + first, before.utf8.begin() + first + 3,
                                      sizes_.utf8.begin() + first);
    QString sentence;
    if (replaced) {
        sentence =
            QStringLiteral("%1 размером на первой странице поставлен %2 вместо %3.")
                .arg(recommended ? QStringLiteral("Рекомендованным") : QStringLiteral("Новым"),
                     shown,
                     sizeText(before.utf8[first], before.utf8[first + 1], before.utf8[first + 2]));
    } else {
        sentence =
            QStringLiteral("%1 размер на первой странице уже %2.")
                .arg(recommended ? QStringLiteral("Рекомендованный") : QStringLiteral("Новый"),
                     shown);
    }
    showComparison(sentence);
}

// What the buttons would put into the first page, and why where it is not the marking's own
// size; then what the last press did.
void MarkingPage::showComparison(const QString& put) {
    const core::PickerTexts& pickers = reading_.pickers;
    QString note;
    if (!reading_.hasSize) {
        note = QStringLiteral("Размера в маркировке нет: сравнивать нечего.");
    } else if (!pickers.available) {
        note = text(pickers.sentence);
    } else {
        note = QStringLiteral("Размер для сравнения на первой странице: %1.")
                   .arg(sizeText(pickers.width, pickers.aspect, pickers.rim));
        if (!pickers.sentence.empty()) note += u' ' + text(pickers.sentence);
    }
    if (!put.isEmpty()) note += u'\n' + put;
    ui_->ComparisonNote->setText(note);
    ui_->PutRecommended->setEnabled(pickers.available);
    ui_->PutNew->setEnabled(pickers.available);
}

}  // namespace sizecompare::window
