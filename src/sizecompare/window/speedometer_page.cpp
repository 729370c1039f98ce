#include "sizecompare/window/speedometer_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <string>
#include <string_view>

#include "gui/figure_name.h"
#include "sizecompare/core/exact.h"
#include "sizecompare/core/speedometer.h"
#include "sizecompare/window/wheel_picture.h"
#include "ui_speedometer_page.h"

namespace sizecompare::window {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A speed with its unit, kept beside it.
QString withKilometresPerHour(const std::string& number) {
    return text(core::withUnit(number, "км/ч"));
}

}  // namespace

SpeedometerPage::SpeedometerPage(QWidget* parent)
    : SizesPage(parent), ui_(std::make_unique<Ui::SpeedometerPage>()) {
    gui::announceAsPicture<WheelPicture>();
    ui_->setupUi(this);
    for (std::size_t i = 0; i < core::kTableSpeeds.size(); ++i) {
        speedRows()[i]->setText(withKilometresPerHour(std::to_string(core::kTableSpeeds[i])));
    }
    // The box takes whole km/h and nothing else: a keystroke or a paste that would make the text
    // anything else, or a speed above the range, is refused, and a box left with an empty text
    // or a speed below the range gets its last speed back. Every keystroke counts at once: a text
    // on its way to a speed ("0", nothing) is told by the page's sentence of the range.
    QSpinBox* box = ui_->SpeedBox;
    box->setRange(core::kLowestSpeed, core::kHighestSpeed);
    box->setValue(core::kStartSpeed);
    box->setSuffix(QStringLiteral("\u00A0км/ч"));
    const QString lowest = QString::number(core::kLowestSpeed);
    ui_->SpeedRange->setText(QStringLiteral("(от %1 до %2)").arg(lowest).arg(core::kHighestSpeed));
    box->setAccessibleDescription(QStringLiteral("от %1 до ").arg(lowest) +
                                  withKilometresPerHour(std::to_string(core::kHighestSpeed)));
    // The box's value tells a new speed, its field every keystroke (a text that is no speed yet
    // among them), and the end of an edit a text given back.
    connect(box, &QSpinBox::valueChanged, this, &SpeedometerPage::recompute);
    connect(box->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
            &SpeedometerPage::recompute);
    connect(box, &QSpinBox::editingFinished, this, &SpeedometerPage::recompute);
    connect(box, &QSpinBox::valueChanged, this, &SpeedometerPage::speedChanged);
}

SpeedometerPage::~SpeedometerPage() = default;

std::array<QLabel*, 4> SpeedometerPage::speedRows() const {
    return {ui_->Speed60, ui_->Speed90, ui_->Speed110, ui_->Speed130};
}

void SpeedometerPage::setSizes(const core::SizeTexts& texts) {
    sizes_ = texts;
    recompute();
}

// The speed as the box's text gives it; none (0) while the text is on its way to one.
int SpeedometerPage::typedSpeed() const {
    // The box reads a text it accepts before its text's other followers hear of it.
    const QSpinBox* box = ui_->SpeedBox;
    return box->hasAcceptableInput() ? box->value() : 0;
}

void SpeedometerPage::recompute() {
    const core::SpeedometerReport report =
        core::speedometerReport(sizes_.views(), typedSpeed(), sizes_.separator);

    Ui::SpeedometerPage& ui = *ui_;
    const bool figures = report.problem.empty();
    ui.Summary->setText(text(figures ? report.speedSentence : report.problem));
    ui.Figures->setVisible(figures);
    ui.Picture->setWheels(report);

    // A column is named by its heading; "Рекомендованный" and "Новый" say what they stand for
    // only by where they stand, so their names say it.
    const QString real = gui::columnName(ui.RealHeading);
    const QString speedDifference = gui::columnName(ui.SpeedDifferenceHeading);
    const QString recommended = QStringLiteral("рекомендованный размер");
    const QString chosen = QStringLiteral("новый размер");
    const QString difference = gui::columnName(ui.DifferenceHeading);
    const std::array<QLabel*, 4> speedRows = this->speedRows();
    const std::array<QLabel*, 4> reals = {ui.Real60, ui.Real90, ui.Real110, ui.Real130};
    const std::array<QLabel*, 4> differences = {ui.SpeedDifference60, ui.SpeedDifference90,
                                                ui.SpeedDifference110, ui.SpeedDifference130};
    for (std::size_t i = 0; i < speedRows.size(); ++i) {
        gui::showFigure({reals[i], text(report.speeds[i].real), speedRows[i], real});
        gui::showFigure(
            {differences[i], text(report.speeds[i].difference), speedRows[i], speedDifference});
    }
    const gui::FigureCell wheels[] = {
        {ui.DiameterRecommended, text(report.recommended.diameter), ui.DiameterCaption,
         recommended},
        {ui.DiameterChosen, text(report.chosen.diameter), ui.DiameterCaption, chosen},
        {ui.DiameterDifference, text(report.diameterDifference), ui.DiameterCaption, difference},
        {ui.CircumferenceRecommended, text(report.recommended.circumference),
         ui.CircumferenceCaption, recommended},
        {ui.CircumferenceChosen, text(report.chosen.circumference), ui.CircumferenceCaption,
         chosen},
        {ui.CircumferenceDifference, text(report.circumferenceDifference), ui.CircumferenceCaption,
         difference},
        {ui.RevolutionsRecommended, text(report.recommended.revolutions), ui.RevolutionsCaption,
         recommended},
        {ui.RevolutionsChosen, text(report.chosen.revolutions), ui.RevolutionsCaption, chosen},
        {ui.RevolutionsDifference, text(report.revolutionsDifference), ui.RevolutionsCaption,
         difference},
        {ui.DiameterPercent, text(report.diameterPercent), ui.PercentCaption, difference},
    };
    for (const gui::FigureCell& cell : wheels) gui::showFigure(cell);
    ui.ReverseSentence->setText(text(report.reverseSentence));
    ui.OdometerSentence->setText(text(report.odometerSentence));
    ui.DirectionSentence->setText(text(report.directionSentence));
    ui.ClearanceSentence->setText(text(report.clearanceSentence));
    ui.LimitSentence->setText(text(report.limitSentence));
    ui.CaveatSentence->setText(text(report.caveatSentence));
}

}  // namespace sizecompare::window
