#include "sizecompare/wheels_page.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <string>
#include <string_view>
#include <utility>

#include "combo_box.h"
#include "figure_name.h"
#include "sizecompare/cross_section_picture.h"
#include "sizecompare/exact.h"
#include "sizecompare/wheels.h"
#include "ui_wheels_page.h"

namespace sizecompare {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// What a label shows of a text that may be empty (a figure that cannot be given): a dash, so that
// no label stands empty.
QString shown(const std::string& utf8) {
    return utf8.empty() ? QStringLiteral("—") : QString::fromStdString(utf8);
}

// A picker's list and its start-up entry.
void fill(QComboBox* box, const QStringList& entries, const QString& startUp) {
    box->addItems(entries);
    box->setCurrentIndex(static_cast<int>(entries.indexOf(startUp)));
}

QString number(const sizecompare::Exact& value, int decimals, char32_t separator) {
    return text(sizecompare::fixedText(value, decimals, separator));
}

// 5,5 J recommended, 6,5 J new, in half inches.
constexpr int kStartRecommendedWidth = 11;
constexpr int kStartChosenWidth = 13;

}  // namespace

WheelsPage::WheelsPage(QWidget* parent)
    : SizesPage(parent), ui_(std::make_unique<Ui::WheelsPage>()) {
    gui::announceAsPicture<CrossSectionPicture>();
    ui_->setupUi(this);

    // Offsets in whole millimetres, the usual spacers; the rim widths, numbers with a separator,
    // come with the first sizes.
    QStringList offsets;
    for (int offset = sizecompare::kLowestOffset; offset <= sizecompare::kHighestOffset; ++offset) {
        offsets.append(QString::number(offset));
    }
    QStringList spacers;
    for (const int spacer : sizecompare::kSpacers) spacers.append(QString::number(spacer));
    // ET 35 recommended, ET 40 new, no spacer.
    fill(ui_->RecommendedOffset, offsets, QStringLiteral("35"));
    fill(ui_->ChosenOffset, offsets, QStringLiteral("40"));
    fill(ui_->Spacer, spacers, QStringLiteral("0"));
    for (gui::ComboBox* box : {ui_->RecommendedWidth, ui_->RecommendedOffset, ui_->ChosenWidth,
                               ui_->ChosenOffset, ui_->Spacer}) {
        connect(box, &gui::ComboBox::changed, this, [this] {
            if (!writingRimWidths_) recompute();
        });
    }
    // The figures scroll when the longest that can be typed leave them no room; they stand on the
    // page's own white.
    ui_->WheelsArea->viewport()->setAutoFillBackground(false);
    ui_->WheelsFigures->setAutoFillBackground(false);
}

WheelsPage::~WheelsPage() = default;

void WheelsPage::setSizes(const sizecompare::SizeTexts& texts) {
    const bool newSeparator =
        ui_->RecommendedWidth->count() == 0 || texts.separator != sizes_.separator;
    sizes_ = texts;
    if (newSeparator) writeRimWidths();
    recompute();
}

// The rim widths' lists in half inches, in the separator of the sizes. A picker that shows an
// entry shows the same width in the new separator; a text typed stays as typed, as the first
// page's pickers keep theirs.
void WheelsPage::writeRimWidths() {
    const QScopedValueRollback<bool> once(writingRimWidths_, true);  // setSizes recomputes
    const auto width = [this](int halves) {
        return number(sizecompare::Exact(halves, 2), 1, sizes_.separator);
    };
    QStringList widths;
    for (int halves = static_cast<int>(2 * sizecompare::kLowestRimWidth);
         halves <= static_cast<int>(2 * sizecompare::kHighestRimWidth); ++halves) {
        widths.append(width(halves));
    }
    for (const auto& [box, startUp] : {std::pair{ui_->RecommendedWidth, kStartRecommendedWidth},
                                       std::pair{ui_->ChosenWidth, kStartChosenWidth}}) {
        const QString shown = box->currentText();
        const int entry = box->count() == 0 ? static_cast<int>(widths.indexOf(width(startUp)))
                                            : box->findText(shown);
        box->clear();
        box->addItems(widths);
        if (entry >= 0) {
            box->setCurrentIndex(entry);
        } else {
            box->setEditText(shown);
        }
    }
}

void WheelsPage::recompute() {
    Ui::WheelsPage& ui = *ui_;
    const std::string width1 = ui.RecommendedWidth->currentText().toStdString();
    const std::string offset1 = ui.RecommendedOffset->currentText().toStdString();
    const std::string width2 = ui.ChosenWidth->currentText().toStdString();
    const std::string offset2 = ui.ChosenOffset->currentText().toStdString();
    const std::string spacer = ui.Spacer->currentText().toStdString();
    const sizecompare::WheelsReport report = sizecompare::wheelsReport(
        {width1, offset1, width2, offset2, spacer}, sizes_.views(), sizes_.separator);

    const bool figures = report.problem.empty();
    ui.WheelsSummary->setText(text(figures ? report.summary : report.problem));
    ui.WheelsArea->setVisible(figures);
    ui.SectionPicture->setWheels(report);

    // Without tyres the tyre's rows keep their places, each with a dash, and the sentence under
    // them says why.
    ui.TyreNote->setText(shown(report.tyreProblem.empty() ? report.tyreNote : report.tyreProblem));

    struct Cell {
        QLabel* value;
        const std::string& figure;
        const QLabel* row;
        const char* column;
    };
    const Cell cells[] = {
        {ui.RimInnerShift, report.rimInner, ui.RimInnerCaption, "смещение"},
        {ui.RimOuterShift, report.rimOuter, ui.RimOuterCaption, "смещение"},
        {ui.TyreInnerShift, report.tyreInner, ui.TyreInnerCaption, "смещение"},
        {ui.TyreOuterShift, report.tyreOuter, ui.TyreOuterCaption, "смещение"},
        {ui.CentrePlaneShift, report.centrePlane, ui.CentrePlaneCaption, "смещение"},
        {ui.TrackShift, report.track, ui.TrackCaption, "изменение"},
        {ui.RimInnerEdgeRecommended, report.rimInnerEdge.recommended, ui.RimInnerEdgeCaption,
         "рекомендованное колесо, мм от ступицы"},
        {ui.RimInnerEdgeChosen, report.rimInnerEdge.chosen, ui.RimInnerEdgeCaption,
         "новое колесо, мм от ступицы"},
        {ui.RimInnerEdgeChange, report.rimInnerEdge.change, ui.RimInnerEdgeCaption,
         "изменение, мм"},
        {ui.RimOuterEdgeRecommended, report.rimOuterEdge.recommended, ui.RimOuterEdgeCaption,
         "рекомендованное колесо, мм от ступицы"},
        {ui.RimOuterEdgeChosen, report.rimOuterEdge.chosen, ui.RimOuterEdgeCaption,
         "новое колесо, мм от ступицы"},
        {ui.RimOuterEdgeChange, report.rimOuterEdge.change, ui.RimOuterEdgeCaption,
         "изменение, мм"},
        {ui.TyreInnerEdgeRecommended, report.tyreInnerEdge.recommended, ui.TyreInnerEdgeCaption,
         "рекомендованное колесо, мм от ступицы"},
        {ui.TyreInnerEdgeChosen, report.tyreInnerEdge.chosen, ui.TyreInnerEdgeCaption,
         "новое колесо, мм от ступицы"},
        {ui.TyreInnerEdgeChange, report.tyreInnerEdge.change, ui.TyreInnerEdgeCaption,
         "изменение, мм"},
        {ui.TyreOuterEdgeRecommended, report.tyreOuterEdge.recommended, ui.TyreOuterEdgeCaption,
         "рекомендованное колесо, мм от ступицы"},
        {ui.TyreOuterEdgeChosen, report.tyreOuterEdge.chosen, ui.TyreOuterEdgeCaption,
         "новое колесо, мм от ступицы"},
        {ui.TyreOuterEdgeChange, report.tyreOuterEdge.change, ui.TyreOuterEdgeCaption,
         "изменение, мм"},
    };
    for (const Cell& cell : cells) {
        cell.value->setText(shown(cell.figure));
        gui::nameFigure(cell.value, cell.row, cell.column);
    }
    ui.OffsetSentence->setText(shown(report.offsetSentence));
    ui.SuspensionSentence->setText(shown(report.suspensionSentence));
    ui.ArchSentence->setText(shown(report.archSentence));
    ui.CaveatSentence->setText(shown(report.caveatSentence));
}

}  // namespace sizecompare
