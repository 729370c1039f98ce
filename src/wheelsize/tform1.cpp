#include "wheelsize/tform1.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPalette>

#include "gui/application.h"
#include "gui/auto_size_label.h"
#include "gui/form_face.h"
#include "gui/legible_colours.h"
#include "gui/pixel_fonts.h"
#include "gui/screen_fit.h"
#include "gui/shell.h"
#include "ui_form1.h"
#include "wheelsize/dimensions.h"

// The icon lives in this static library; referencing its registration keeps the linker from
// dropping it. Outside any namespace, as Q_INIT_RESOURCE requires; Qt ignores a second
// registration.
static void registerResources() { Q_INIT_RESOURCE(wheelsize); }

namespace wheelsize {

namespace {

const QString kAuthorAddress = QStringLiteral("author@example.org");
const QString kMailSubject = QStringLiteral("Про шинный калькулятор");

// Runs a handler the way every event of the window runs: a failure is shown, not thrown.
template <class Handler>
auto guarded(TForm1* form, Handler handler) {
    return [form, handler] { gui::Application::guard([form, handler] { (form->*handler)(); }); };
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::Form1>()) {
    gui::useFormFace(this);
    {
        // The labels fit themselves once, after the fonts below.
        const gui::AutoSizeLabel::Deferral fitOnceAtTheEnd(this);
        ui_->setupUi(this);

        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
        setFixedSize(size());
        gui::ScreenFit::install(this);  // a screen smaller than the window scrolls it

        // The window is painted in the button face colour, like the buttons on it; the greyed
        // results stay legible on it.
        QPalette colours = palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            colours.setColor(group, QPalette::Window, colours.color(group, QPalette::Button));
        }
        gui::makeDisabledTextsLegible(colours);
        setPalette(colours);

        // An 11-pixel sans serif with Cyrillic letters; the window's texts are laid out for it.
        gui::applyPixelFonts(this);
    }

    connect(ui_->Button1, &QPushButton::clicked, this, guarded(this, &TForm1::Button1Click));
    connect(ui_->Label9, &gui::LinkLabel::clicked, this, guarded(this, &TForm1::Label9Click));
    // A radio button's click counts only when it makes the button the checked one, by mouse or
    // by arrow key; clicking the checked button again runs nothing.
    connect(ui_->RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) guarded(this, &TForm1::RadioButton1Click)();
    });
    connect(ui_->RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) guarded(this, &TForm1::RadioButton2Click)();
    });

    ui_->Edit1->setFocus(Qt::OtherFocusReason);
    guarded(this, &TForm1::FormCreate)();
}

TForm1::~TForm1() = default;

QIcon TForm1::mainIcon() {
    registerResources();
    return gui::Application::icon(QStringLiteral(":/wheelsize/assets/mainicon.ico"));
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ui_->Button1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::Button1Click() { Clculate(); }

void TForm1::FormCreate() {
    ui_->Edit1->setText(QStringLiteral("175"));
    ui_->Edit2->setText(QStringLiteral("70"));
    ui_->Edit3->setText(QStringLiteral("13"));
    ui_->Edit4->clear();
    ui_->Edit6->clear();
    ui_->Edit7->clear();
}

// The mail program gets the text in the Windows Cyrillic code page, the subject's letters and
// spaces as they are. When no mail program could be started the user is told so, in the error
// box; the answer may come after this handler has returned.
void TForm1::Label9Click() {
    const QByteArray file = gui::Shell::toAnsi(QStringLiteral("mailto:") + kAuthorAddress +
                                               QStringLiteral("?Subject=") + kMailSubject);
    gui::Shell::execute(
        window(), "open", file.constData(), nullptr, nullptr, gui::Shell::kHide, [] {
            gui::Application::showError(QStringLiteral("Не удалось открыть почтовую программу."));
        });
}

// Reads the unit, then the three marking texts; writes the three results only when every text
// converts, so a rejected text leaves the previous results standing.
void TForm1::Clculate() {
    const auto unit =
        ui_->RadioButton1->isChecked() ? wheelsize::Unit::Inches : wheelsize::Unit::Centimetres;
    const wheelsize::DimensionTexts results = wheelsize::computeDimensions(
        ui_->Edit1->text().toStdString(), ui_->Edit2->text().toStdString(),
        ui_->Edit3->text().toStdString(), unit);
    ui_->Edit4->setText(QString::fromStdString(results.height));
    ui_->Edit6->setText(QString::fromStdString(results.width));
    ui_->Edit7->setText(QString::fromStdString(results.sidewall));
}

void TForm1::RadioButton1Click() { Clculate(); }

void TForm1::RadioButton2Click() { Clculate(); }

}  // namespace wheelsize
