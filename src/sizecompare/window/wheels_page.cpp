#include "sizecompare/window/wheels_page.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <string>
#include <string_view>
#include <utility>

#include "gui/combo_box.h"
#include "gui/figure_name.h"
#include "sizecompare/core/exact.h"
#include "sizecompare/core/wheels.h"
#include "sizecompare/window/cross_section_picture.h"
#include "ui_wheels_page.h"

namespace sizecompare::window {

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

QString number(const core::Exact& value, int decimals, char32_t separator) {
    return text(core::fixedText(value, decimals, separator));
}

// 5,5 J recommended, 6,5 J new, in half inches.
constexpr int kStartRecommendedWidth = 11;
constexpr int kStartChosenWidth = 13;

}  // namespace

WheelsPage::WheelsPage(QWidget* parent)
    : SizesPage(parent), ui_(std::make_unique<Ui::WheelsPage>()) {
    gui::announceAsPicture<CrossSectionPicture>();
    ui_->setupUi(this);

    // Each thing measured by its one name, in the list of shifts and in the table of edges alike.
    const std::pair<QLabel*, std::string_view> names[] = {
        {ui_->RimInnerCaption, core::kRimInnerName},
        {ui_->RimOuterCaption, core::kRimOuterName},
        {ui_->TyreInnerCaption, core::kTyreInnerName},
        {ui_->TyreOuterCaption, core::kTyreOuterName},
        {ui_->CentrePlaneCaption, core::kCentrePlaneName},
        {ui_->TrackCaption, core::kTrackName},
        {ui_->RimInnerEdgeCaption, core::kRimInnerName},
        {ui_->RimOuterEdgeCaption, core::kRimOuterName},
        {ui_->TyreInnerEdgeCaption, core::kTyreInnerName},
        {ui_->TyreOuterEdgeCaption, core::kTyreOuterName},
    };
    for (const auto& [label, name] : names) {
        label->setText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }

    // Offsets in whole millimetres, the usual spacers; the rim widths, numbers with a separator,
    // come with the first sizes.
    QStringList offsets;
    for (int offset = core::kLowestOffset; offset <= core::kHighestOffset; ++offset) {
        offsets.append(QString::number(offset));
    }
    QStringList spacers;
    for (const int spacer : core::kSpacers) spacers.append(QString::number(spacer));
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
}

WheelsPage::~WheelsPage() = default;

void WheelsPage::setSizes(const core::SizeTexts& texts) {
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
        return number(core::Exact(halves, 2), 1, sizes_.separator);
    };
    QStringList widths;
    for (int halves = static_cast<int>(2 * core::kLowestRimWidth);
         halves <= static_cast<int>(2 * core::kHighestRimWidth); ++halves) {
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
    const core::WheelsReport report = core::wheelsReport({width1, offset1, width2, offset2, spacer},
                                                         sizes_.views(), sizes_.separator);

    const bool figures = report.problem.empty();
    ui.WheelsSummary->setText(text(figures ? report.summary : report.problem));
    ui.WheelsFigures->setVisible(figures);
    ui.SectionPicture->setWheels(report);

    // Without tyres the tyre's rows keep their places, each with a dash, and the sentence under
    // them says why.
    ui.TyreNote->setText(shown(report.tyreProblem.empty() ? report.tyreNote : report.tyreProblem));

    const QString shift = QStringLiteral("смещение");
    const gui::FigureCell shifts[] = {
        {ui.RimInnerShift, shown(report.rimInner), ui.RimInnerCaption, shift},
        {ui.RimOuterShift, shown(report.rimOuter), ui.RimOuterCaption, shift},
        {ui.TyreInnerShift, shown(report.tyreInner), ui.TyreInnerCaption, shift},
        {ui.TyreOuterShift, shown(report.tyreOuter), ui.TyreOuterCaption, shift},
        {ui.CentrePlaneShift, shown(report.centrePlane), ui.CentrePlaneCaption, shift},
        {ui.TrackShift, shown(report.track), ui.TrackCaption, QStringLiteral("изменение")},
    };
    for (const gui::FigureCell& cell : shifts) gui::showFigure(cell);

    // Each edge's row: both wheels' positions and the change between them.
    struct Edge {
        QLabel* recommended;
        QLabel* chosen;
        QLabel* change;
        const core::EdgeRow& figures;
        const QLabel* row;
    };
    const Edge edges[] = {
        {ui.RimInnerEdgeRecommended, ui.RimInnerEdgeChosen, ui.RimInnerEdgeChange,
         report.rimInnerEdge, ui.RimInnerEdgeCaption},
        {ui.RimOuterEdgeRecommended, ui.RimOuterEdgeChosen, ui.RimOuterEdgeChange,
         report.rimOuterEdge, ui.RimOuterEdgeCaption},
        {ui.TyreInnerEdgeRecommended, ui.TyreInnerEdgeChosen, ui.TyreInnerEdgeChange,
         report.tyreInnerEdge, ui.TyreInnerEdgeCaption},
        {ui.TyreOuterEdgeRecommended, ui.TyreOuterEdgeChosen, ui.TyreOuterEdgeChange,
         report.tyreOuterEdge, ui.TyreOuterEdgeCaption},
    };
    for (const Edge& edge : edges) {
        gui::showFigure({edge.recommended, shown(edge.figures.recommended), edge.row,
                         QStringLiteral("рекомендованное колесо, мм от ступицы")});
        gui::showFigure({edge.chosen, shown(edge.figures.chosen), edge.row,
                         QStringLiteral("новое колесо, мм от ступицы")});
        gui::showFigure(
            {edge.change, shown(edge.figures.change), edge.row, QStringLiteral("изменение, мм")});
    }
    ui.OffsetSentence->setText(shown(report.offsetSentence));
    ui.SuspensionSentence->setText(shown(report.suspensionSentence));
    ui.ArchSentence->setText(shown(report.archSentence));
    ui.CaveatSentence->setText(shown(report.caveatSentence));
}

}  // namespace sizecompare::window
