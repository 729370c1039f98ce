// The wheelsize window driven through real Qt events, with the error box and the shell replaced by
// recorders.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gui/application.h"
#include "gui/form_face.h"
#include "gui/shell.h"
#include "support/error_boxes.h"
#include "support/face_checks.h"
#include "support/legibility_checks.h"
#include "support/line_edit_room.h"
#include "wheelsize/start_up.h"

namespace {

using ErrorBox = error_boxes::Box;

std::optional<std::string> argument(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

struct ShellCall {
    QWidget* owner;
    std::optional<std::string> operation;
    std::optional<std::string> file;
    std::optional<std::string> parameters;
    std::optional<std::string> directory;
    int showCommand;
};

using Results = std::array<QString, 3>;  // Edit4, Edit6, Edit7

class WheelsizeWindow : public testing::Test {
  protected:
    void SetUp() override {
        gui::Shell::setExecute([this](QWidget* owner, const char* operation, const char* file,
                                      const char* parameters, const char* directory, int show,
                                      const gui::Shell::Failed& failed) {
            shellCalls.push_back({owner, argument(operation), argument(file), argument(parameters),
                                  argument(directory), show});
            if (shellFails) failed();
        });
        form = wheelsize::createForm1();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override {
        form.reset();
        gui::Shell::setExecute({});
    }

    template <class T = QWidget>
    T* control(const char* name) {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* edit(const char* name) { return control<QLineEdit>(name); }

    Results results() {
        return {edit("Edit4")->text(), edit("Edit6")->text(), edit("Edit7")->text()};
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
    static QString focusedName() { return focused() ? focused()->objectName() : QString(); }

    static void pressEnter() { QTest::keyClick(focused(), Qt::Key_Return); }

    // Replaces the whole text of an input box by typing, as a person would.
    void retype(const char* name, const char* text) {
        QLineEdit* box = edit(name);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }

    // Clicks the round indicator, which every style counts as part of the button.
    void clickRadio(const char* name) {
        QTest::mouseClick(control(name), Qt::LeftButton, {}, QPoint(6, 8));
    }

    const Results inches{QStringLiteral(" 22.6"), QStringLiteral("  6.9"), QStringLiteral("  4.8")};
    const Results centimetres{QStringLiteral(" 57.4"), QStringLiteral(" 17.5"),
                              QStringLiteral(" 12.2")};
    const Results none{};

    error_boxes::Recorder errors;
    std::unique_ptr<wheelsize::TForm1> form;
    std::vector<ShellCall> shellCalls;
    bool shellFails = false;
};

const ErrorBox kNoMailProgram{"Шинный калькулятор", "Не удалось открыть почтовую программу."};

TEST_F(WheelsizeWindow, StartsWithTheSampleMarkingAndNoResults) {
    EXPECT_EQ(edit("Edit1")->text(), "175");
    EXPECT_EQ(edit("Edit2")->text(), "70");
    EXPECT_EQ(edit("Edit3")->text(), "13");
    EXPECT_EQ(results(), none);
    EXPECT_TRUE(control<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_EQ(focusedName(), "Edit1");

    EXPECT_EQ(form->objectName(), "Form1");
    EXPECT_EQ(form->windowTitle(), "Расчет размеров колеса по маркировке");
    EXPECT_EQ(gui::Application::title(), "Шинный калькулятор");
    EXPECT_EQ(form->size(), QSize(353, 153));
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
    EXPECT_TRUE(control<QPushButton>("Button1")->isDefault());
    EXPECT_EQ(form->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_TRUE(errors.empty());
}

// Enter runs the calculation once from wherever the focus is; on the button itself the button's
// own Enter and the window's must not both fire.
TEST_F(WheelsizeWindow, EnterCalculatesFromEveryFocusableControl) {
    struct Row {
        const char* focus;
        Qt::Key key;
    };
    for (const Row& row : {Row{"Edit1", Qt::Key_Return}, Row{"Edit3", Qt::Key_Return},
                           Row{"Edit2", Qt::Key_Enter}, Row{"Button1", Qt::Key_Return},
                           Row{"Button1", Qt::Key_Enter}, Row{"RadioButton1", Qt::Key_Return}}) {
        SCOPED_TRACE(std::string(row.focus) + (row.key == Qt::Key_Enter ? " keypad Enter" : ""));
        edit("Edit4")->clear();
        control(row.focus)->setFocus(Qt::TabFocusReason);
        QSignalSpy clicks(control<QPushButton>("Button1"), &QPushButton::clicked);
        QTest::keyClick(focused(), row.key,
                        row.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(results(), inches);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(WheelsizeWindow, ClickingTheButtonCalculates) {
    QTest::mouseClick(control("Button1"), Qt::LeftButton);
    EXPECT_EQ(results(), inches);
}

// Switching the unit calculates; clicking the unit that is already chosen does nothing, which
// shows after the marking has changed under it.
TEST_F(WheelsizeWindow, ChoosingAUnitCalculatesOnlyWhenItChanges) {
    clickRadio("RadioButton2");
    EXPECT_TRUE(control<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_EQ(results(), centimetres);

    retype("Edit1", "185");
    EXPECT_EQ(results(), centimetres) << "typing alone recalculates nothing";
    clickRadio("RadioButton2");
    EXPECT_EQ(results(), centimetres) << "the checked button clicked again";

    clickRadio("RadioButton1");
    EXPECT_EQ(results(), (Results{" 23.2", "  7.3", "  5.1"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(WheelsizeWindow, ArrowKeysSwitchTheUnitAndCalculateOnce) {
    QRadioButton* first = control<QRadioButton>("RadioButton1");
    first->setFocus(Qt::TabFocusReason);
    QSignalSpy toggles(control<QRadioButton>("RadioButton2"), &QRadioButton::toggled);
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_TRUE(control<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_EQ(results(), centimetres);

    QTest::keyClick(focused(), Qt::Key_Up);
    EXPECT_TRUE(first->isChecked());
    EXPECT_EQ(results(), inches);
}

TEST_F(WheelsizeWindow, RejectedTextIsReportedAndLeavesTheResults) {
    pressEnter();
    ASSERT_EQ(results(), inches);

    edit("Edit1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_End);
    QTest::keyClick(focused(), Qt::Key_Space);
    pressEnter();
    const ErrorBox trailingBlank{"Шинный калькулятор", "'175 ' is not a valid integer value."};
    EXPECT_EQ(errors, std::vector<ErrorBox>{trailingBlank});
    EXPECT_EQ(results(), inches);

    // The unit follows the click; the results stay in the old unit.
    clickRadio("RadioButton2");
    EXPECT_TRUE(control<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_EQ(errors, (std::vector<ErrorBox>{trailingBlank, trailingBlank}));
    EXPECT_EQ(results(), inches);

    // Only the first rejected text is reported.
    retype("Edit1", "abc");
    edit("Edit2")->clear();
    pressEnter();
    EXPECT_EQ(errors.back(),
              (ErrorBox{"Шинный калькулятор", "'abc' is not a valid integer value."}));
    EXPECT_EQ(results(), inches);
}

// Tab skips the disabled result boxes and the unchecked radio button.
TEST_F(WheelsizeWindow, TabVisitsInputsButtonAndTheCheckedUnit) {
    const auto tabRound = [] {
        QStringList visited;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            visited << focusedName();
        }
        return visited;
    };
    EXPECT_EQ(tabRound(), (QStringList{"Edit2", "Edit3", "Button1", "RadioButton1", "Edit1"}));

    clickRadio("RadioButton2");
    edit("Edit1")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tabRound(), (QStringList{"Edit2", "Edit3", "Button1", "RadioButton2", "Edit1"}));
}

TEST_F(WheelsizeWindow, MailLinkHandsTheShellTheAddressInCodePage1251) {
    QLabel* link = control<QLabel>("Label9");
    EXPECT_EQ(link->text(), "Письмо автору");
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));

    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(shellCalls.size(), 1u);
    const ShellCall& call = shellCalls.front();
    EXPECT_EQ(call.owner, form.get());
    EXPECT_EQ(call.operation, "open");
    // "Про шинный калькулятор", one byte a letter.
    EXPECT_EQ(call.file,
              "mailto:author@example.org?Subject="
              "\xCF\xF0\xEE \xF8\xE8\xED\xED\xFB\xE9 \xEA\xE0\xEB\xFC\xEA\xF3\xEB\xFF\xF2\xEE\xF0");
    EXPECT_EQ(call.parameters, std::nullopt);
    EXPECT_EQ(call.directory, std::nullopt);
    EXPECT_EQ(call.showCommand, 0);
    EXPECT_EQ(results(), none);
    EXPECT_EQ(edit("Edit1")->text(), "175");
    EXPECT_TRUE(errors.empty());

    // A press taken off the link before release is no click.
    QTest::mousePress(link, Qt::LeftButton);
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(shellCalls.size(), 1u);
}

TEST_F(WheelsizeWindow, MailLinkTellsWhenTheShellCannotOpenIt) {
    shellFails = true;
    QTest::mouseClick(control("Label9"), Qt::LeftButton);
    EXPECT_EQ(shellCalls.size(), 1u);
    EXPECT_EQ(errors, std::vector<ErrorBox>{kNoMailProgram});
    EXPECT_EQ(results(), none);
}

#ifndef _WIN32
// The link through the desktop's own opener: a stand-in xdg-open on the PATH records what it is
// given and ends as told; the answer comes from the event loop once it has ended.
TEST_F(WheelsizeWindow, MailLinkGoesToTheDesktopOpenerAndReportsItsFailure) {
    gui::Shell::setExecute({});
    const QByteArray path = qgetenv("PATH");
    struct Row {
        const char* what;
        const char* opener;  // the script's body; none means no xdg-open at all
        bool fails;
    };
    // clang-format off
    const Row rows[] = {
        {"a mail program opens",    "exit 0",        false},
        {"nothing handles mailto:", "exit 3",        true},
        {"the opener is killed",    "kill -KILL $$", true},
        {"no opener",               nullptr,         true},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        errors.clear();
        QTemporaryDir bin;
        ASSERT_TRUE(bin.isValid());
        const QString recorded = bin.filePath(QStringLiteral("arguments"));
        if (row.opener) {
            QFile script(bin.filePath(QStringLiteral("xdg-open")));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + recorded.toUtf8() + "'\n" +
                         row.opener + "\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        }
        qputenv("PATH", bin.path().toUtf8());
        QTest::mouseClick(control("Label9"), Qt::LeftButton);
        // The opener is a child of the application until it has ended and been answered.
        EXPECT_TRUE(
            QTest::qWaitFor([] { return qApp->findChildren<QProcess*>().isEmpty(); }, 60000));
        qputenv("PATH", path);

        EXPECT_EQ(errors,
                  row.fails ? std::vector<ErrorBox>{kNoMailProgram} : std::vector<ErrorBox>{});
        if (row.opener) {
            QFile arguments(recorded);
            ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
            // One argument: the address with the subject percent-encoded as UTF-8.
            EXPECT_EQ(arguments.readAll().toStdString(),
                      "mailto:author@example.org?Subject=%D0%9F%D1%80%D0%BE%20%D1%88%D0%B8%D0%BD%D0"
                      "%BD%D1%8B%D0%B9%20%D0%BA%D0%B0%D0%BB%D1%8C%D0%BA%D1%83%D0%BB%D1%8F%D1%82%D0"
                      "%BE%D1%80\n");
        }
    }
}

// Closing the program while the opener still waits (it may wait for the mail program it started)
// neither reports a failure nor stops the opener.
TEST_F(WheelsizeWindow, ClosingTheProgramLeavesAWaitingOpenerBe) {
    gui::Shell::setExecute({});
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    QFile script(bin.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexec sleep 60\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ":" + path);
    QTest::mouseClick(control("Label9"), Qt::LeftButton);
    qputenv("PATH", path);
    const QList<QProcess*> openers = qApp->findChildren<QProcess*>();
    ASSERT_EQ(openers.size(), 1);
    QProcess* opener = openers.front();
    ASSERT_TRUE(opener->waitForStarted(60000));

    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();  // returns at once, announcing aboutToQuit as on closing
    EXPECT_EQ(opener->state(), QProcess::Running);
    EXPECT_EQ(opener->parent(), nullptr);
    opener->kill();
    opener->waitForFinished(60000);
    delete opener;
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(errors.empty());
}
#endif

// A screen reader names each box by the words a sighted user reads for it.
TEST_F(WheelsizeWindow, EveryBoxCarriesTheNameOfItsLabel) {
    struct Row {
        const char* box;
        const char* name;
    };
    // clang-format off
    const Row rows[] = {
        {"Edit1", "Маркировка колеса: ширина"},
        {"Edit2", "Маркировка колеса: высота профиля"},
        {"Edit3", "Маркировка колеса: диаметр диска"},
        {"Edit4", "Высота"},
        {"Edit6", "Ширина"},
        {"Edit7", "Толщина"},
    };
    // clang-format on
    for (const Row& row : rows) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit(row.box));
        ASSERT_NE(accessible, nullptr) << row.box;
        EXPECT_EQ(accessible->text(QAccessible::Name), row.name) << row.box;
    }
}

// The window's icon is the wheel: tyre, rim, disc, spokes and hub, transparent outside.
TEST_F(WheelsizeWindow, IconShowsTheWheel) {
    const QImage icon = form->windowIcon().pixmap(32, 32).toImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    struct Row {
        const char* what;
        int x, y;
        QRgb colour;
    };
    for (const Row& row :
         {Row{"outside, top left", 0, 0, 0x00000000},
          Row{"outside, bottom right", 31, 31, 0x00000000}, Row{"tyre", 16, 1, 0xFF000000},
          Row{"rim", 16, 5, 0xFFC0C0C0}, Row{"disc", 10, 10, 0xFF008080},
          Row{"vertical spoke", 16, 8, 0xFFC0C0C0}, Row{"horizontal spoke", 24, 15, 0xFFC0C0C0},
          Row{"hub", 18, 16, 0xFFC0C0C0}, Row{"hub centre", 15, 15, 0xFF808080}}) {
        const QRgb pixel = icon.pixel(row.x, row.y);
        // Transparent pixels carry no colour worth comparing.
        EXPECT_EQ(qAlpha(pixel) == 0 ? 0u : pixel, row.colour) << row.what;
    }
}

// What depends on the display's scale: texts whole in their controls, drawn in the form's face.
// These cases run again on the scaled screens.
class WheelsizeAtEveryScale : public WheelsizeWindow {};

TEST_F(WheelsizeAtEveryScale, ResultTextsFitTheirBoxes) {
    for (const char* name : {"Edit4", "Edit6", "Edit7"}) {
        const QLineEdit* box = edit(name);
        for (const char* text : {" 57.4", "-17.5", "-12.2", " -0.0", " 99.9"}) {
            EXPECT_LE(box->fontMetrics().horizontalAdvance(QString::fromLatin1(text)),
                      roomForText(box))
                << name << " \"" << text << '"';
        }
    }
}

// Labels take their captions' size; none may then run into another control or off the window.
TEST_F(WheelsizeAtEveryScale, EveryCaptionIsWhollyVisible) {
    const QList<QWidget*> children = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        const std::string name = label->objectName().toStdString();
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
        EXPECT_GE(label->height(), label->fontMetrics().height()) << name;
        EXPECT_TRUE(form->rect().contains(label->geometry())) << name;
        for (const QWidget* other : children) {
            if (other != label) {
                EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                    << name << " and " << other->objectName().toStdString();
            }
        }
    }
    for (const char* name : {"Button1", "RadioButton1", "RadioButton2"}) {
        const auto* button = control<QAbstractButton>(name);
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
    }
    EXPECT_TRUE(control<QLabel>("Label4")->font().bold());
}

// Every text is drawn in the form face that this platform has, never in a fallback face.
TEST_F(WheelsizeAtEveryScale, EveryControlDrawsInTheFormFace) {
    const QString face = form->fontInfo().family();
    EXPECT_TRUE(gui::formFaceFamilies().contains(face)) << face.toStdString();
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
        EXPECT_EQ(widget->fontInfo().family(), face) << widget->objectName().toStdString();
    }
}

TEST_F(WheelsizeWindow, ADesktopsApplicationFontLeavesTheFormsFaces) {
    faces::expectKeptUnderAnotherApplicationFont(form.get());
}

// Every text reads under every colour scheme: the captions, the boxes, the greyed results and the
// mail link, whose blue must read on a dark window too.
class WheelsizeColours : public testing::TestWithParam<const char*> {};

TEST_P(WheelsizeColours, EveryTextReads) {
    const legibility::SchemeInUse scheme(GetParam());
    const error_boxes::Forbidden noBoxes;
    const std::unique_ptr<wheelsize::TForm1> form = wheelsize::createForm1();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->findChild<QPushButton*>(QStringLiteral("Button1"))->click();  // the greyed results

    for (const QLineEdit* box : form->findChildren<QLineEdit*>()) {
        EXPECT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
    }
    legibility::expectEveryTextReads(form.get());
    const auto* button = form->findChild<QPushButton*>(QStringLiteral("Button1"));
    EXPECT_TRUE(legibility::reads(form.get(), button, button->rect().adjusted(4, 4, -4, -4)));
    for (const QRadioButton* radio : form->findChildren<QRadioButton*>()) {
        const int indicator = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
        EXPECT_TRUE(
            legibility::reads(form.get(), radio, radio->rect().adjusted(indicator + 2, 0, 0, 0)));
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, WheelsizeColours, testing::ValuesIn(legibility::kSchemes),
                         legibility::schemeTestName);

}  // namespace
