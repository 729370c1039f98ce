#include "sizecompare/speedometer_page.h"

#include <QLabel>
#include <QSpinBox>
#include <string>
#include <string_view>

#include "figure_name.h"
#include "sizecompare/speedometer.h"
#include "sizecompare/wheel_picture.h"
#include "ui_speedometer_page.h"

namespace sizecompare {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

SpeedometerPage::SpeedometerPage(QWidget* parent)
    : SizesPage(parent), ui_(std::make_unique<Ui::SpeedometerPage>()) {
    gui::announceAsPicture<WheelPicture>();
    ui_->setupUi(this);
    for (std::size_t i = 0; i < sizecompare::kTableSpeeds.size(); ++i) {
        speedRows()[i]->setText(QStringLiteral("%1 км/ч").arg(sizecompare::kTableSpeeds[i]));
    }
    // The box takes whole km/h in its range and nothing else: a keystroke or a paste that would
    // make the text anything else is refused, and a box left empty gets its last speed back.
    // Every accepted keystroke counts at once.
    QSpinBox* box = ui_->SpeedBox;
    box->setRange(sizecompare::kLowestSpeed, sizecompare::kHighestSpeed);
    box->setValue(sizecompare::kStartSpeed);
    const QString range = QStringLiteral("от %1 до %2")
                              .arg(sizecompare::kLowestSpeed)
                              .arg(sizecompare::kHighestSpeed);
    ui_->SpeedRange->setText(QStringLiteral("(%1)").arg(range));
    box->setAccessibleDescription(range + QStringLiteral(" км/ч"));
    connect(box, &QSpinBox::valueChanged, this, &SpeedometerPage::recompute);
}

SpeedometerPage::~SpeedometerPage() = default;

std::array<QLabel*, 4> SpeedometerPage::speedRows() const {
    return {ui_->Speed60, ui_->Speed90, ui_->Speed110, ui_->Speed130};
}

void SpeedometerPage::setSizes(const sizecompare::SizeTexts& texts) {
    sizes_ = texts;
    recompute();
}

void SpeedometerPage::recompute() {
    const sizecompare::SpeedometerReport report =
        sizecompare::speedometerReport(sizes_.views(), ui_->SpeedBox->value(), sizes_.separator);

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
    const std::array<QLabel*, 4> speedRows = this->speedRows();
    const std::array<QLabel*, 4> reals = {ui.Real60, ui.Real90, ui.Real110, ui.Real130};
    const std::array<QLabel*, 4> differences = {ui.SpeedDifference60, ui.SpeedDifference90,
                                                ui.SpeedDifference110, ui.SpeedDifference130};
    for (std::size_t i = 0; i < speedRows.size(); ++i) {
        for (const Cell& cell :
             {Cell{reals[i], report.speeds[i].real, speedRows[i], "реальная скорость, км/ч"},
              Cell{differences[i], report.speeds[i].difference, speedRows[i], "разница, км/ч"}}) {
            cell.value->setText(text(cell.figure));
            gui::nameFigure(cell.value, cell.row, cell.column);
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
        gui::nameFigure(cell.value, cell.row, cell.column);
    }
    ui.ReverseSentence->setText(text(report.reverseSentence));
    ui.OdometerSentence->setText(text(report.odometerSentence));
    ui.DirectionSentence->setText(text(report.directionSentence));
    ui.ClearanceSentence->setText(text(report.clearanceSentence));
    ui.LimitSentence->setText(text(report.limitSentence));
    ui.CaveatSentence->setText(text(report.caveatSentence));
}

}  // namespace sizecompare
