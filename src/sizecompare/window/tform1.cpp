#include "sizecompare/window/tform1.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <array>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "gui/application.h"
#include "gui/auto_size_label.h"
#include "gui/combo_box.h"
#include "gui/figure_name.h"
#include "gui/form_face.h"
#include "gui/pixel_fonts.h"
#include "gui/regional_settings.h"
#include "gui/screen_fit.h"
#include "sizecompare/core/comparison.h"
#include "sizecompare/core/size_texts.h"
#include "sizecompare/core/speedometer.h"
#include "sizecompare/core/tyre_sizes.h"
#include "sizecompare/window/alternatives_page.h"
#include "sizecompare/window/lazy_pages.h"
#include "sizecompare/window/marking_page.h"
#include "sizecompare/window/speedometer_page.h"
#include "sizecompare/window/wheels_page.h"
#include "ui_form1.h"

// The pictures and texts live in this static library; referencing their registration keeps the
// linker from dropping it. Outside any namespace, as Q_INIT_RESOURCE requires; Qt ignores a second
// registration.
static void registerResources() { Q_INIT_RESOURCE(sizecompare); }

namespace sizecompare::window {

namespace {

QString resourceText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("missing resource");
    return QString::fromUtf8(file.readAll());
}

// The report's figures in the form, in the order of core::ReportFigure: the label that shows each
// and, for screen readers, the caption of its row and its column. A value alone ("185") tells a
// listener nothing; its name carries its row and column. The conclusion needs none: its text says
// it all, and Qt announces each new text of an unnamed label.
using LabelOfForm = gui::AutoSizeLabel* Ui::Form1::*;
struct ReportCell {
    LabelOfForm value;
    LabelOfForm row;  // null for the conclusion
    const char* column;
};
constexpr const char* kRecommendedColumn = "старый размер";
constexpr const char* kNewColumn = "новый размер";
constexpr const char* kDifferenceColumn = "сравнение";
constexpr std::array<ReportCell, core::ComparisonRun::kMaxWrites> kReport = {{
    {&Ui::Form1::Label8, &Ui::Form1::Label7, kRecommendedColumn},
    {&Ui::Form1::Label10, &Ui::Form1::Label9, kRecommendedColumn},
    {&Ui::Form1::Label12, &Ui::Form1::Label11, kRecommendedColumn},
    {&Ui::Form1::Label24, &Ui::Form1::Label23, kRecommendedColumn},
    {&Ui::Form1::Label16, &Ui::Form1::Label7, kNewColumn},
    {&Ui::Form1::Label17, &Ui::Form1::Label9, kNewColumn},
    {&Ui::Form1::Label18, &Ui::Form1::Label11, kNewColumn},
    {&Ui::Form1::Label25, &Ui::Form1::Label23, kNewColumn},
    {&Ui::Form1::Label20, &Ui::Form1::Label7, kDifferenceColumn},
    {&Ui::Form1::Label21, &Ui::Form1::Label9, kDifferenceColumn},
    {&Ui::Form1::Label22, &Ui::Form1::Label11, kDifferenceColumn},
    {&Ui::Form1::Label26, &Ui::Form1::Label23, kDifferenceColumn},
    {&Ui::Form1::Label27, nullptr, nullptr},
}};

void nameForScreenReaders(const Ui::Form1& form, const ReportCell& cell) {
    if (cell.row) gui::nameFigure(form.*cell.value, form.*cell.row, QString::fromUtf8(cell.column));
}

QString entryText(std::string_view entry) {
    return QString::fromLatin1(entry.data(), static_cast<qsizetype>(entry.size()));
}

// Tabs with less room beside their captions than the styles give, the same for every tab, so that
// the captions of all six pages stand on one row across the form without scroll arrows.
class TightTabsStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return kTabSpace;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

  private:
    static constexpr int kTabSpace = 12;  // pixels beside a caption, both sides together
};

// Gives a size box its list and its start-up entry.
template <std::size_t N>
void fillSizeBox(QComboBox* box, const std::array<std::string_view, N>& entries,
                 std::string_view startUp) {
    for (const std::string_view entry : entries) box->addItem(entryText(entry));
    box->setCurrentIndex(box->findText(entryText(startUp)));
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Form1>()), speed_(core::kStartSpeed) {
    registerResources();
    gui::useFormFace(this);
    {
        const gui::AutoSizeLabel::Deferral fitOnceAtTheEnd(this);
        ui_->setupUi(this);
        // Pages of our own after the two of the form.
        ownPages_ = new LazyPages(ui_->PageControl1);
        // The speed on the speedometer is that page's, and the list of sizes that fit gives the
        // real speeds for it.
        ownPages_->add(QStringLiteral("Спидометр"), [this](QWidget* holder) -> SizesPage* {
            auto* page = new SpeedometerPage(holder);
            connect(page, &SpeedometerPage::speedChanged, this, [this](int speed) {
                speed_ = speed;
                if (alternatives_) alternatives_->setSpeed(speed);
            });
            return page;
        });
        ownPages_->add<WheelsPage>(QStringLiteral("Диски"));
        ownPages_->add(QStringLiteral("Подбор"), [this](QWidget* holder) -> SizesPage* {
            alternatives_ = new AlternativesPage(speed_, holder);
            connect(alternatives_, &AlternativesPage::sizeChosen, this,
                    [this](const AlternativesPage::Size& size) { putSize(SizeRow::kNew, size); });
            return alternatives_;
        });
        ownPages_->add(QStringLiteral("Маркировка"), [this](QWidget* holder) -> SizesPage* {
            auto* page = new MarkingPage(holder);
            connect(
                page, &MarkingPage::recommendedSizeChosen, this,
                [this](const MarkingPage::Size& size) { putSize(SizeRow::kRecommended, size); });
            connect(page, &MarkingPage::newSizeChosen, this,
                    [this](const MarkingPage::Size& size) { putSize(SizeRow::kNew, size); });
            return page;
        });
        // The tabs in the application's own style, but tighter.
        auto* tabsStyle = new TightTabsStyle(QStyleFactory::create(QApplication::style()->name()));
        tabsStyle->setParent(ui_->PageControl1->tabBar());
        ui_->PageControl1->tabBar()->setStyle(tabsStyle);
        gui::applyPixelFonts(this);
    }
    // uic keeps only the size of a top-level form; the window's size is that of its content,
    // which nothing changes but a screen too small for it. Its place is the start-up's.
    setFixedSize(ui_->PageControl1->geometry().bottomRight().x() + 1,
                 ui_->PageControl1->geometry().bottomRight().y() + 1);
    gui::ScreenFit::install(this);
    tabsInTheDesktopsColours();

    const QString advertisement =
        resourceText(QStringLiteral(":/sizecompare/texts/advertisement.txt"));
    ui_->Memo1->setPlainText(advertisement);
    ui_->Memo2->setPlainText(advertisement);
    ui_->RichEdit1->setPlainText(resourceText(QStringLiteral(":/sizecompare/texts/reference.txt")));

    for (const ReportCell& cell : kReport) nameForScreenReaders(*ui_, cell);

    // The sizes 185/65 R13 against 205/70 R15 at start-up.
    fillSizeBox(ui_->ComboBox1, core::kWidths, "185");
    ui_->ComboBox1->addItem(entryText(core::kRecommendedWidthExtra));
    fillSizeBox(ui_->ComboBox2, core::kAspectRatios, "65");
    fillSizeBox(ui_->ComboBox3, core::kRims, "13");
    fillSizeBox(ui_->ComboBox4, core::kWidths, "205");
    fillSizeBox(ui_->ComboBox5, core::kAspectRatios, "70");
    fillSizeBox(ui_->ComboBox6, core::kRims, "15");

    // The pages of our own show the start sizes' figures when first shown; the report waits for
    // a change.
    ownPages_->setSizes(sizeTexts());

    // Connected only now: the texts the form set up fire nothing. A change reads the six texts
    // once; the pages follow it first, so that they are up to date when the report's error box
    // comes up.
    for (gui::ComboBox* box : {ui_->ComboBox1, ui_->ComboBox2, ui_->ComboBox3, ui_->ComboBox4,
                               ui_->ComboBox5, ui_->ComboBox6}) {
        connect(box, &gui::ComboBox::changed, this, [this] {
            if (!puttingSize_) sizesChanged();
        });
    }
    connect(ui_->Button1, &QPushButton::clicked, this,
            [this] { gui::Application::guard([this] { Button1Click(sizeTexts()); }); });
    // The pages of our own write their figures and lists in the separator: they follow its
    // change at once, the report at its next run.
    gui::RegionalSettings::onChange(this, [this] { ownPages_->setSizes(sizeTexts()); });
}

TForm1::~TForm1() = default;

void TForm1::sizesChanged() {
    const core::SizeTexts texts = sizeTexts();
    ownPages_->setSizes(texts);
    gui::Application::guard([this, &texts] { Button1Click(texts); });
}

void TForm1::putSize(SizeRow row, const std::array<QString, 3>& size) {
    const std::array<gui::ComboBox*, 3> boxes =
        row == SizeRow::kRecommended
            ? std::array<gui::ComboBox*, 3>{ui_->ComboBox1, ui_->ComboBox2, ui_->ComboBox3}
            : std::array<gui::ComboBox*, 3>{ui_->ComboBox4, ui_->ComboBox5, ui_->ComboBox6};
    bool changed = false;
    {
        // Each box still reports its change, and keeps its last text so, but nothing runs yet.
        const QScopedValueRollback<bool> whole(puttingSize_, true);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            gui::ComboBox* box = boxes[i];
            if (box->currentText() == size[i]) continue;
            changed = true;
            // An entry of the list is picked, so that Up and Down go on from it; any other text
            // is typed.
            const int entry = box->findText(size[i]);
            if (entry >= 0) box->setCurrentIndex(entry);
            box->setEditText(size[i]);
        }
    }
    if (changed) sizesChanged();
}

// The form's own font height as soon as the form sets it, just after its typeface and before any
// child exists: the children and pages then start in the form's final font instead of the default
// height, and are not laid out again when applyPixelFonts reaches the form.
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange) tabsInTheDesktopsColours();
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() ==
            gui::kFontPixelSizeProperty) {
        gui::applyPixelFont(this);
    }
    return QWidget::event(event);
}

// The style draws the tabs in the desktop's colours (a dark scheme's dark tabs); their captions
// must not take the black that the white form gives the texts on it. Every colour is set: a bar
// with a style of its own would take that style's standard colours for the rest.
void TForm1::tabsInTheDesktopsColours() {
    QTabBar* tabs = ui_->PageControl1->tabBar();
    QPalette colours = QApplication::palette(tabs);
    colours.setResolveMask(~QPalette::ResolveMask(0));
    tabs->setPalette(colours);
}

QIcon TForm1::mainIcon() {
    registerResources();
    return gui::Application::icon(QStringLiteral(":/sizecompare/assets/mainicon.png"));
}

core::SizeTexts TForm1::sizeTexts() const {
    core::SizeTexts texts;
    const gui::ComboBox* const boxes[] = {ui_->ComboBox1, ui_->ComboBox2, ui_->ComboBox3,
                                          ui_->ComboBox4, ui_->ComboBox5, ui_->ComboBox6};
    for (std::size_t i = 0; i < texts.utf8.size(); ++i) {
        texts.utf8[i] = boxes[i]->currentText().toStdString();
    }
    texts.separator = gui::RegionalSettings::decimalSeparator();
    return texts;
}

void TForm1::Button1Click(const core::SizeTexts& texts) {
    QStringList read;
    for (const std::string& text : texts.utf8) read.append(QString::fromStdString(text));
    emit textsRead(read);

    const core::ComparisonRun run = core::compareSizes(texts.views(), texts.separator);
    for (std::size_t i = 0; i < run.count; ++i) {
        const ReportCell& cell = kReport[static_cast<std::size_t>(run.writes[i].figure)];
        gui::showFigure((*ui_).*cell.value, QString::fromStdString(run.writes[i].text),
                        cell.row ? (*ui_).*cell.row : nullptr, QString::fromUtf8(cell.column));
    }
    if (run.failure) std::rethrow_exception(run.failure);
}

}  // namespace sizecompare::window
