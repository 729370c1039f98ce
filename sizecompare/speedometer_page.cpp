#include "speedometer_page.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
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

// The speed box takes whole km/h from the lowest to the highest speed and nothing else: digits
// only, at most three; an empty box or a lone "0" may stand while the user types.
class SpeedValidator : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        if (input.isEmpty()) return Intermediate;
        if (input.size() > 3) return Invalid;
        for (const QChar c : input) {
            if (c < u'0' || c > u'9') return Invalid;
        }
        const int speed = input.toInt();
        if (speed > sizecompare::kHighestSpeed) return Invalid;
        return speed >= sizecompare::kLowestSpeed ? Acceptable : Intermediate;
    }
};

}  // namespace

SpeedometerPage::SpeedometerPage(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::SpeedometerPage>()) {
    ui_->setupUi(this);
    const std::array<QLabel*, 4> speedRows = {ui_->Speed60, ui_->Speed90, ui_->Speed110,
                                              ui_->Speed130};
    for (std::size_t i = 0; i < speedRows.size(); ++i) {
        speedRows[i]->setText(QStringLiteral("%1 км/ч").arg(sizecompare::kTableSpeeds[i]));
    }
    QLineEdit* box = ui_->SpeedEdit;
    box->setValidator(new SpeedValidator(box));
    box->installEventFilter(this);
    setShownSpeed(sizecompare::kStartSpeed);
    // Every accepted keystroke counts at once; a box left empty or at "0" gets its last speed back
    // when the user leaves it or presses Enter (eventFilter).
    connect(box, &QLineEdit::textEdited, this, [this] {
        if (ui_->SpeedEdit->hasAcceptableInput()) setShownSpeed(ui_->SpeedEdit->text().toInt());
    });
}

SpeedometerPage::~SpeedometerPage() = default;

int SpeedometerPage::shownSpeed() const { return speed_; }

void SpeedometerPage::setShownSpeed(int speed) {
    if (speed < sizecompare::kLowestSpeed) speed = sizecompare::kLowestSpeed;
    if (speed > sizecompare::kHighestSpeed) speed = sizecompare::kHighestSpeed;
    const QString text = QString::number(speed);
    if (ui_->SpeedEdit->text() != text) ui_->SpeedEdit->setText(text);
    if (speed == speed_) return;
    speed_ = speed;
    emit shownSpeedChanged();
}

// The arrow keys step the speed by one, as in a spin box; leaving the box or Enter puts the speed
// in force back into it.
bool SpeedometerPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ui_->SpeedEdit) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) setShownSpeed(speed_);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            setShownSpeed(speed_ + (key == Qt::Key_Up ? 1 : -1));
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) setShownSpeed(speed_);
    }
    return QWidget::eventFilter(watched, event);
}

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
