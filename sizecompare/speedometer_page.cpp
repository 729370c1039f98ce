#include "speedometer_page.h"

#include <QLabel>
#include <QSpinBox>
#include <array>
#include <string>

#include "speedometer.h"
#include "ui_speedometer_page.h"

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A figure as a screen reader names it: its row's caption, its column, its value, as the report
// on the first page names its values.
void nameForScreenReaders(QLabel* value, const QLabel* row, const char* column) {
    value->setAccessibleName(
        QStringLiteral("%1, %2: %3").arg(row->text(), QString::fromUtf8(column), value->text()));
}

}  // namespace

SpeedometerPage::SpeedometerPage(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::SpeedometerPage>()) {
    ui_->setupUi(this);
    ui_->SpeedEdit->setRange(sizecompare::kLowestSpeed, sizecompare::kHighestSpeed);
    ui_->SpeedEdit->setValue(sizecompare::kStartSpeed);
    connect(ui_->SpeedEdit, &QSpinBox::valueChanged, this, &SpeedometerPage::shownSpeedChanged);
}

SpeedometerPage::~SpeedometerPage() = default;

int SpeedometerPage::shownSpeed() const { return ui_->SpeedEdit->value(); }

void SpeedometerPage::showReport(const sizecompare::SpeedometerReport& report) {
    Ui::SpeedometerPage& ui = *ui_;
    const bool figures = report.problem.empty();
    ui.Summary->setText(text(figures ? report.speedSentence : report.problem));
    ui.Figures->setVisible(figures);
    ui.Picture->setWheels(report);

    struct Cell {
        QLabel* value;
        const std::string& figure;
        const QLabel* row;
        const char* column;
    };
    const std::array<QLabel*, 4> speedRows = {ui.Speed60, ui.Speed90, ui.Speed110, ui.Speed130};
    const std::array<QLabel*, 4> reals = {ui.Real60, ui.Real90, ui.Real110, ui.Real130};
    const std::array<QLabel*, 4> differences = {ui.SpeedDifference60, ui.SpeedDifference90,
                                                ui.SpeedDifference110, ui.SpeedDifference130};
    for (std::size_t i = 0; i < speedRows.size(); ++i) {
        speedRows[i]->setText(QStringLiteral("%1 км/ч").arg(sizecompare::kTableSpeeds[i]));
        for (const Cell& cell :
             {Cell{reals[i], report.speeds[i].real, speedRows[i], "реальная скорость, км/ч"},
              Cell{differences[i], report.speeds[i].difference, speedRows[i], "разница, км/ч"}}) {
            cell.value->setText(text(cell.figure));
            nameForScreenReaders(cell.value, cell.row, cell.column);
        }
    }
    const Cell wheels[] = {
        {ui.DiameterRecommended, report.recommended.diameter, ui.DiameterCaption,
         "рекомендованный размер"},
        {ui.DiameterChosen, report.chosen.diameter, ui.DiameterCaption, "новый размер"},
        {ui.DiameterDifference, report.diameterDifference, ui.DiameterCaption, "разница"},
        {ui.CircumferenceRecommended, report.recommended.circumference, ui.CircumferenceCaption,
         "рекомендованный размер"},
        {ui.CircumferenceChosen, report.chosen.circumference, ui.CircumferenceCaption,
         "новый размер"},
        {ui.CircumferenceDifference, report.circumferenceDifference, ui.CircumferenceCaption,
         "разница"},
        {ui.RevolutionsRecommended, report.recommended.revolutions, ui.RevolutionsCaption,
         "рекомендованный размер"},
        {ui.RevolutionsChosen, report.chosen.revolutions, ui.RevolutionsCaption, "новый размер"},
        {ui.RevolutionsDifference, report.revolutionsDifference, ui.RevolutionsCaption, "разница"},
        {ui.DiameterPercent, report.diameterPercent, ui.PercentCaption, "разница"},
    };
    for (const Cell& cell : wheels) {
        cell.value->setText(text(cell.figure));
        nameForScreenReaders(cell.value, cell.row, cell.column);
    }
    ui.OdometerSentence->setText(text(report.odometerSentence));
    ui.LimitSentence->setText(text(report.limitSentence));
    ui.DirectionSentence->setText(text(report.directionSentence));
}
