// The comparison window driven through real Qt events on the offscreen platform, with the error
// box replaced by a recorder and the decimal separator pinned.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/form_face.h"
#include "gui/jpeg_decoder.h"
#include "gui/jpeg_image.h"
#include "gui/regional_settings.h"
#include "sizecompare/core/comparison.h"
#include "sizecompare/window/tform1.h"
#include "support/error_boxes.h"
#include "support/face_checks.h"
#include "support/legibility_checks.h"
#include "support/line_edit_room.h"
#include "support/list_click.h"
#include "support/qt_printers.h"

namespace {

using Report = std::map<QString, QString>;

// The report's labels by their object names in the form, in the order in which a run writes them.
std::vector<QString> reportLabels() {
    return {"Label8",  "Label10", "Label12", "Label24", "Label16", "Label17", "Label18",
            "Label25", "Label20", "Label21", "Label22", "Label26", "Label27"};
}

Report startReport() {
    Report report;
    for (const QString& name : reportLabels()) report[name] = "0";
    report["Label27"] = "НЕТ ДАННЫХ";
    return report;
}

// 185/65 R13 -> 205/70 R15, the sizes the window starts with, with separator '.'.
Report startSizesReport() {
    return {{"Label8", "185"},
            {"Label10", "570.7"},
            {"Label12", "330.2"},
            {"Label24", "120.25"},
            {"Label16", "205"},
            {"Label17", "668"},
            {"Label18", "381"},
            {"Label25", "143.5"},
            {"Label20", "20"},
            {"Label21", "97.3"},
            {"Label22", "50.8"},
            {"Label26", "23.25"},
            {"Label27", "Вывод: Ваш Автомобиль станет выше на 48.65 мм."}};
}

Report withComma(Report report) {
    for (auto& [name, text] : report) text.replace('.', ',');
    report["Label27"] = "Вывод: Ваш Автомобиль станет выше на 48,65 мм.";
    return report;
}

// A shown Form1 whose error boxes and handler runs are recorded.
class Form {
  public:
    explicit Form(char32_t separator = U'.') {
        gui::RegionalSettings::pin(separator);
        QObject::connect(&form, &sizecompare::window::TForm1::textsRead,
                         [this](const QStringList& texts) { runs.push_back(texts); });
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    ~Form() { gui::RegionalSettings::pin(std::nullopt); }

    template <class Widget>
    Widget* find(const QString& name) {
        auto* widget = form.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QComboBox* combo(int n) { return find<QComboBox>(QString("ComboBox%1").arg(n)); }

    // Brings a page to the front, as a click on its tab does: a page of our own is built when
    // first shown, and only then are its controls there to find.
    void showPage(int index) { find<QTabWidget>("PageControl1")->setCurrentIndex(index); }

    // Ctrl+Tab pressed from the first page's first size box until the page of that index and
    // caption is in front; then the focus on the tabs, from where Tab enters the page.
    void expectCtrlTabReaches(int page, const char* caption) {
        auto* pages = find<QTabWidget>("PageControl1");
        combo(1)->setFocus();
        for (int i = 0; i < page; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        }
        EXPECT_EQ(pages->currentIndex(), page);
        EXPECT_EQ(pages->tabText(page), QString::fromUtf8(caption));
        pages->tabBar()->setFocus();
    }

    // Every page to the front in turn, then the first one again.
    void showEveryPage() {
        auto* pages = find<QTabWidget>("PageControl1");
        for (int index = pages->count() - 1; index >= 0; --index) pages->setCurrentIndex(index);
    }

    // What a screen reader says of each control, by its object name.
    template <std::size_t N>
    void expectNames(const std::pair<const char*, const char*> (&names)[N]) {
        for (const auto& [control, name] : names) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(find<QWidget>(control))
                          ->text(QAccessible::Name),
                      QString::fromUtf8(name))
                << control;
        }
    }

    // What a screen reader says of the label.
    QString accessibleName(const char* label) {
        return QAccessible::queryAccessibleInterface(find<QLabel>(label))->text(QAccessible::Name);
    }

    Report report() {
        Report texts;
        for (const QString& name : reportLabels()) texts[name] = find<QLabel>(name)->text();
        return texts;
    }

    // Replaces the whole text of a combo box in one change: select all, paste.
    void paste(int n, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(combo(n), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(combo(n), Qt::Key_V, Qt::ControlModifier);
    }

    void pickWithMouse(int n, int row) { clickListEntry(combo(n), row); }

    // ComboBox1's text as each run of the handler saw it.
    QStringList widthsSeen() const {
        QStringList widths;
        for (const QStringList& texts : runs) widths.append(texts[0]);
        return widths;
    }

    error_boxes::Recorder boxes;
    sizecompare::window::TForm1 form;
    std::vector<QStringList> runs;
};

TEST(Form1, StartsWithTheDesignTextsAndRunsNothing) {
    Form f;
    EXPECT_EQ(f.report(), startReport());
    const QStringList texts = {"185", "65", "13", "205", "70", "15"};
    const int counts[] = {27, 15, 19, 26, 15, 19};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(f.combo(n)->currentText(), texts[n - 1]);
        EXPECT_EQ(f.combo(n)->count(), counts[n - 1]);
        EXPECT_EQ(f.combo(n)->maxVisibleItems(), 8);
        EXPECT_TRUE(f.combo(n)->isEditable());
        EXPECT_EQ(f.combo(n)->completer(), nullptr);
    }
    EXPECT_EQ(f.combo(1)->itemText(26), " ");
    EXPECT_EQ(f.combo(4)->itemText(25), "365");
    EXPECT_TRUE(f.runs.empty());
    EXPECT_TRUE(f.boxes.empty());
    EXPECT_FALSE(f.find<QPushButton>("Button1")->isVisible());
    EXPECT_EQ(f.find<QTabWidget>("PageControl1")->currentIndex(), 0);
    EXPECT_EQ(f.form.windowTitle(),
              "Шинный калькулятор  [Автомагазин ОРВИНТА] [www.orvinta-auto.example] ");
    EXPECT_EQ(f.form.size(), QSize(641, 777));
}

// A screen reader names each size box by the row's caption and the part of the size it holds.
TEST(Form1, EverySizeBoxCarriesTheNameOfItsRow) {
    Form f;
    const QStringList parts = {"ширина", "высота профиля", "диаметр диска"};
    for (int n = 1; n <= 6; ++n) {
        const QString row = n <= 3 ? "Рекомендованный размер: " : "Новый размер: ";
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.combo(n));
        ASSERT_NE(accessible, nullptr) << n;
        EXPECT_EQ(accessible->text(QAccessible::Name), row + parts[(n - 1) % 3]) << n;
    }
}

// A screen reader reads each value with its row and column, updated with the value.
TEST(Form1, ScreenReadersHearEveryValueWithItsRowAndColumn) {
    Form f;
    const auto nameOf = [&f](const char* label) { return f.accessibleName(label); };
    EXPECT_EQ(nameOf("Label8"), "Ширина шины (А), мм, старый размер: 0");
    f.paste(1, "18");
    f.paste(1, "185");  // the start sizes, whose report is known
    EXPECT_EQ(nameOf("Label8"), "Ширина шины (А), мм, старый размер: 185");
    EXPECT_EQ(nameOf("Label25"), "Высота профиля (B), мм, новый размер: 143.5");
    EXPECT_EQ(nameOf("Label22"), "Внутренний диаметр (C), мм, сравнение: 50.8");
    EXPECT_EQ(nameOf("Label17"), "Внешний диаметр (D), мм, новый размер: 668");
    EXPECT_EQ(nameOf("Label27"), "Вывод: Ваш Автомобиль станет выше на 48.65 мм.");
}

TEST(Form1, ErasingAndRetypingTheWidthRunsTheHandlerForEveryKeystroke) {
    Form f;
    QComboBox* width = f.combo(1);
    for (int i = 0; i < 3; ++i) QTest::keyClick(width, Qt::Key_Backspace);
    EXPECT_EQ(f.boxes.texts(), QStringList{"'' is not a valid floating point value."});
    EXPECT_EQ(f.find<QLabel>("Label8")->text(), "1");  // from the run for "1"; "" wrote nothing
    QTest::keyClicks(width, "195");

    EXPECT_EQ(f.widthsSeen(), QStringList({"18", "1", "", "1", "19", "195"}));
    EXPECT_EQ(f.boxes.size(), 1u);
    Report expected = startSizesReport();
    expected["Label8"] = "195";
    expected["Label10"] = "583.7";
    expected["Label24"] = "126.75";
    expected["Label20"] = "10";
    expected["Label21"] = "84.3";
    expected["Label26"] = "16.75";
    expected["Label27"] = "Вывод: Ваш Автомобиль станет выше на 42.15 мм.";
    EXPECT_EQ(f.report(), expected);
}

TEST(Form1, EveryWayOfPickingAnEntryRunsTheHandlerOnce) {
    struct Case {
        const char* name;
        std::function<void(Form&)> pick;
        QStringList texts;  // what the one run reads
    };
    const Case cases[] = {
        {"Down with the list closed",
         [](Form& f) { QTest::keyClick(f.combo(2), Qt::Key_Down); },
         {"185", "70", "13", "205", "70", "15"}},
        {"Up in the open list, then Enter",
         [](Form& f) {
             f.combo(6)->showPopup();
             QTest::keyClick(f.combo(6)->view(), Qt::Key_Up);
             QTest::keyClick(f.combo(6)->view(), Qt::Key_Return);
         },
         {"185", "65", "13", "205", "70", "14"}},
        {"a mouse click in the open list",
         [](Form& f) { f.pickWithMouse(3, 6); },
         {"185", "65", "16", "205", "70", "15"}},
        {"a mouse click on the last entry of ComboBox4",
         [](Form& f) { f.pickWithMouse(4, 25); },
         {"185", "65", "13", "365", "70", "15"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form f;
        c.pick(f);
        ASSERT_EQ(f.runs.size(), 1u);
        EXPECT_EQ(f.runs[0], c.texts);
        EXPECT_TRUE(f.boxes.empty());
        EXPECT_NE(f.report(), startReport());
    }
}

TEST(Form1, TheSingleSpaceEntryIsRejectedAndLeavesTheWholeReport) {
    Form f;
    QTest::keyClick(f.combo(3), Qt::Key_Down);  // 185/65 R14: a report that differs from the start
    const Report before = f.report();
    ASSERT_NE(before, startReport());
    f.pickWithMouse(1, 26);
    EXPECT_EQ(f.combo(1)->currentText(), " ");
    EXPECT_EQ(f.runs.size(), 2u);
    EXPECT_EQ(f.boxes.texts(), QStringList{"' ' is not a valid floating point value."});
    EXPECT_EQ(f.report(), before);
}

TEST(Form1, AFailedRunKeepsTheLabelsWrittenBeforeIt) {
    struct Case {
        const char* name;
        int box;
        QString text;
        QString errorBox;
        std::vector<const char*> rewritten;
    };
    const Case cases[] = {
        {"ComboBox1 rejected: nothing",
         1,
         "18 5",
         "'18 5' is not a valid floating point value.",
         {}},
        {"ComboBox1 overflows: nothing", 1, "1e309", "Floating point overflow.", {}},
        {"ComboBox2 rejected: the old width",
         2,
         "abc",
         "'abc' is not a valid floating point value.",
         {"Label8"}},
        {"ComboBox4 rejected: the old size",
         4,
         "abc",
         "'abc' is not a valid floating point value.",
         {"Label8", "Label10", "Label12", "Label24"}},
        {"ComboBox5 empty: the old size and the new width",
         5,
         "",
         "'' is not a valid floating point value.",
         {"Label8", "Label10", "Label12", "Label24", "Label16"}},
        {"ComboBox6 with a decimal comma: the same",
         6,
         "1,5",
         "'1,5' is not a valid floating point value.",
         {"Label8", "Label10", "Label12", "Label24", "Label16"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form f;
        f.paste(c.box, c.text);
        ASSERT_EQ(f.runs.size(), 1u);
        EXPECT_EQ(f.boxes.texts(), QStringList{c.errorBox});
        Report expected = startReport();
        for (const char* name : c.rewritten) expected[name] = startSizesReport()[name];
        EXPECT_EQ(f.report(), expected);
    }
}

TEST(Form1, NumbersFollowTheRegionalDecimalSeparatorAsItChanges) {
    Form f(U',');
    // Down then Up on the rim: the last run reads the start sizes again.
    QTest::keyClick(f.combo(3), Qt::Key_Down);
    QTest::keyClick(f.combo(3), Qt::Key_Up);
    EXPECT_EQ(f.report(), withComma(startSizesReport()));

    f.paste(1, "12,5");
    EXPECT_EQ(f.find<QLabel>("Label10")->text(), "346,45");
    EXPECT_TRUE(f.boxes.empty());

    gui::RegionalSettings::pin(U'.');  // the user changes the setting while the window is open
    f.paste(1, "185");
    EXPECT_EQ(f.report(), startSizesReport());
    f.paste(1, "12,5");
    EXPECT_EQ(f.boxes.texts(), QStringList{"'12,5' is not a valid floating point value."});
}

TEST(Form1, APastedWidthOfTwentyThousandZerosReadsAsZero) {
    Form f;
    const QString width = "0." + QString(20000, '0') + "1";
    f.paste(1, width);
    EXPECT_EQ(f.combo(1)->currentText(), width);
    ASSERT_EQ(f.runs.size(), 1u);
    EXPECT_TRUE(f.boxes.empty());
    Report expected = startSizesReport();
    for (const char* name : {"Label8", "Label24"}) expected[name] = "0";
    expected["Label10"] = "330.2";
    expected["Label20"] = "205";
    expected["Label21"] = "337.8";
    expected["Label26"] = "143.5";
    expected["Label27"] = "Вывод: Ваш Автомобиль станет выше на 168.9 мм.";
    EXPECT_EQ(f.report(), expected);
}

TEST(Form1, KeepsItsSizeWhenSomethingTriesToResizeIt) {
    Form f;
    f.form.resize(800, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.form.size(), QSize(641, 777));
    f.form.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.form.size(), QSize(641, 777));
}

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return "none";
    // An editable combo box keeps the focus in its edit field.
    if (auto* box = qobject_cast<QComboBox*>(focus->parentWidget())) return box->objectName();
    if (qobject_cast<QTabBar*>(focus)) return "tabs";
    return focus->objectName();
}

QStringList tabThrough(int steps) {
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names.append(focusName());
    }
    return names;
}

TEST(Form1, TabGoesThroughThePickersAndTheTextsOfEachPage) {
    Form f;
    auto* pages = f.find<QTabWidget>("PageControl1");
    pages->tabBar()->setFocus();
    EXPECT_EQ(tabThrough(8), QStringList({"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4",
                                          "ComboBox5", "ComboBox6", "Memo1", "tabs"}));
    QTest::keyClick(pages->tabBar(), Qt::Key_Right);  // to the second page
    EXPECT_EQ(pages->currentIndex(), 1);
    pages->tabBar()->setFocus();
    EXPECT_EQ(tabThrough(3), QStringList({"RichEdit1", "Memo2", "tabs"}));
    EXPECT_TRUE(f.runs.empty());
}

void typeText(QWidget* widget, const QString& text) {
    // Key events carrying the text: QTest::keyClicks handles ASCII only.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// The marking page's tab, wherever it stands among the pages.
int markingPageIndex(Form& f) {
    auto* pages = f.find<QTabWidget>("PageControl1");
    for (int index = 0; index < pages->count(); ++index) {
        if (pages->tabText(index) == "Маркировка") return index;
    }
    ADD_FAILURE() << "no page \"Маркировка\"";
    return 0;
}

// Ctrl+Tab from the first page's first box until the marking page is in front.
void ctrlTabToTheMarkingPage(Form& f) {
    auto* pages = f.find<QTabWidget>("PageControl1");
    f.combo(1)->setFocus();
    while (pages->currentIndex() != markingPageIndex(f)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    }
}

// What the event loop does before the next paint, after a text changed: the page's scroll area
// lays its content out for the new height, then shows or hides its bar, each in a round of its
// own.
void layOutAgain() {
    for (int round = 0; round < 2; ++round) QCoreApplication::processEvents();
}

TEST(Form1, TheReferencePageHoldsTheLoadAndSpeedTables) {
    Form f;
    const QStringList lines = f.find<QTextEdit>("RichEdit1")->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 32);
    EXPECT_EQ(lines[0], "Таблица индексов нагрузки");
    EXPECT_EQ(lines[19], "Таблица индексов скорости");
    for (int i : {1, 16, 17, 18}) EXPECT_EQ(lines[i], "") << "line " << i + 1;

    std::map<int, int> loads;
    const int widths[] = {12, 12, 13, 14, 14};
    for (int row = 0; row < 14; ++row) {
        const QStringList cells = lines[2 + row].split('\t');
        ASSERT_EQ(cells.size(), 5) << "line " << row + 3;
        for (int column = 0; column < 5; ++column) {
            const QString& cell = cells[column];
            SCOPED_TRACE(cell.toStdString());
            EXPECT_EQ(cell.size(), widths[column]);
            const QStringList parts = cell.split('.', Qt::SkipEmptyParts);
            ASSERT_EQ(parts.size(), 2);
            EXPECT_EQ(parts[0].toInt(), 60 + 14 * column + row);
            loads[parts[0].toInt()] = parts[1].toInt();
        }
    }
    const std::map<int, int> published = {
        {60, 250},  {61, 257},   {62, 265},   {63, 272},   {64, 280},   {65, 290},
        {66, 300},  {67, 307},   {68, 315},   {69, 325},   {70, 335},   {73, 365},
        {74, 375},  {87, 545},   {88, 560},   {100, 800},  {101, 825},  {102, 850},
        {107, 975}, {108, 1000}, {115, 1215}, {116, 1250}, {122, 1500}, {129, 1850}};
    for (const auto& [index, load] : published) EXPECT_EQ(loads[index], load) << index;
    for (int index = 61; index <= 129; ++index) EXPECT_GT(loads[index], loads[index - 1]) << index;

    const QStringList speeds = {"N\t140", "Р\t150", "Q\t160", "R\t170", "S\t180", "Т\t190",
                                "U\t200", "H\t210", "V\t240", "W\t270", "Y\t300", "ZR\tсвыше 240"};
    EXPECT_EQ(lines.mid(20), speeds);
    EXPECT_EQ(lines[21][0].unicode(), 0x0420);
    EXPECT_EQ(lines[25][0].unicode(), 0x0422);
    for (const QString& line : lines) {
        EXPECT_FALSE(line.endsWith('\t') || line.endsWith(' ')) << line.toStdString();
    }
}

TEST(Form1, BothMemosShowTheAdvertisementAndOnlyTheReferenceIsEditable) {
    Form f;
    auto* memo1 = f.find<QPlainTextEdit>("Memo1");
    auto* memo2 = f.find<QPlainTextEdit>("Memo2");
    auto* reference = f.find<QTextEdit>("RichEdit1");
    const QStringList lines = memo1->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(
        lines[1],
        "Наш магазин предлагает огромный выбор запчастей для отечественных автомобилей и для ");
    EXPECT_EQ(lines[4], "автомобильные аккумуляторы,  автокосметику и многое другое...");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "Адрес:");
    EXPECT_EQ(lines[9], "www.orvinta-auto.example");
    EXPECT_TRUE(f.form.windowTitle().contains("[" + lines[9] + "]"));
    EXPECT_TRUE(lines[10].startsWith("ICQ: "));
    EXPECT_EQ(memo2->toPlainText(), memo1->toPlainText());

    const QString advertisement = memo1->toPlainText();
    typeText(memo1, "Щ");
    typeText(memo2, "Щ");
    EXPECT_EQ(memo1->toPlainText(), advertisement);
    EXPECT_EQ(memo2->toPlainText(), advertisement);
    const QString tables = reference->toPlainText();
    typeText(reference, "Щ");
    EXPECT_EQ(reference->toPlainText(), "Щ" + tables);
    EXPECT_TRUE(f.runs.empty());
}

// Every text of the window is whole in the faces the tests see, those of a fresh installation: a
// face with taller lines or wider letters shows here as a cut text.

// The rectangle of `widget` in the coordinates of `top`, one of its ancestors.
QRect rectIn(const QWidget* top, const QWidget* widget) {
    return QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
}

// The pixels of a label's letters that are mostly ink (the faint edge of a stroke aside), in the
// coordinates of `top`, as the label draws them at the screen's scale but without its clipping.
QList<QPoint> inkOf(const QLabel* label, const QWidget* top) {
    const QRect where = rectIn(top, label);
    const QRect around = where.adjusted(-16, -16, 16, 16);
    const qreal scale = label->devicePixelRatioF();
    QImage image((QSizeF(around.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(label->font());
        painter.translate(where.topLeft() - around.topLeft());
        const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
        // A caption with a buddy underlines the letter of its shortcut in place of the "&".
        const int mnemonic = label->buddy() != nullptr ? int(Qt::TextShowMnemonic) : 0;
        painter.drawText(label->contentsRect(),
                         int(label->alignment()) | Qt::TextDontClip | wrap | mnemonic,
                         label->text());
    }
    QList<QPoint> ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPoint pixel = around.topLeft() + QPoint(int(x / scale), int(y / scale));
            if (qAlpha(image.pixel(x, y)) > 127 && !ink.contains(pixel)) ink.append(pixel);
        }
    }
    return ink;
}

// The pages of our own are built when first shown, each for the sizes in force then: until then
// their tabs are there with their captions, and a change of a size reaches no page.
TEST(Form1, BuildsEachPageOfOurOwnWhenFirstShownForTheSizesInForce) {
    Form f;
    auto* pages = f.find<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 6);
    EXPECT_EQ(pages->tabText(2), "Спидометр");
    EXPECT_EQ(pages->tabText(3), "Диски");
    EXPECT_EQ(pages->tabText(4), "Подбор");
    EXPECT_EQ(pages->tabText(5), "Маркировка");
    const auto built = [&f](const char* page) {
        return f.form.findChild<QWidget*>(page) != nullptr;
    };
    const auto textOf = [&f](const char* name) { return f.find<QLabel>(name)->text(); };
    f.paste(4, "185");
    f.paste(6, "14");
    EXPECT_FALSE(built("SpeedometerSheet"));
    EXPECT_FALSE(built("WheelsSheet"));
    EXPECT_FALSE(built("AlternativesSheet"));
    EXPECT_FALSE(built("MarkingSheet"));

    // 185/65 R13 -> 185/70 R14: 90 * 614.6 / 570.7 = 96.921...
    f.showPage(2);
    EXPECT_TRUE(built("SpeedometerSheet"));
    EXPECT_EQ(textOf("Summary"),
              "При 90\u00A0км/ч на спидометре реальная скорость будет 96.9\u00A0км/ч.");
    EXPECT_FALSE(built("WheelsSheet"));

    // 185/65 R13 -> 185/70 R15: 90 * 640 / 570.7 = 100.928...
    f.paste(6, "15");
    EXPECT_EQ(textOf("Summary"),
              "При 90\u00A0км/ч на спидометре реальная скорость будет 100.9\u00A0км/ч.");
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(3).center());
    EXPECT_EQ(pages->currentIndex(), 3);
    // The same tyre on the new wheel: its sidewalls go as its centre plane.
    EXPECT_EQ(textOf("TyreOuterShift"), "глубже внутрь на 5.0\u00A0мм");
    EXPECT_EQ(f.runs.size(), 3u);
    EXPECT_TRUE(f.boxes.empty());
}

// The speedometer page: the figures of the start sizes from the start, and of every change of a
// size on the first page or of the page's own speed.
TEST(SpeedometerPage, FollowsEverySizeAndSpeedFromTheStart) {
    Form f;
    f.showPage(2);
    const auto textOf = [&f](const char* name) { return f.find<QLabel>(name)->text(); };
    EXPECT_EQ(textOf("Summary"),
              "При 90\u00A0км/ч на спидометре реальная скорость будет 105.3\u00A0км/ч.");
    EXPECT_EQ(textOf("DiameterRecommended"), "570.7");
    EXPECT_TRUE(f.runs.empty());

    // 195/65 R15 -> 205/65 R16: 90 * 672.9 / 634.5 = 95.446...
    for (const auto& [n, text] :
         {std::pair{1, "195"}, {2, "65"}, {3, "15"}, {4, "205"}, {5, "65"}, {6, "16"}}) {
        f.paste(n, text);
    }
    EXPECT_EQ(textOf("Summary"),
              "При 90\u00A0км/ч на спидометре реальная скорость будет 95.4\u00A0км/ч.");
    EXPECT_EQ(textOf("ReverseSentence"),
              "Чтобы на самом деле ехать 90\u00A0км/ч, держите на спидометре 84.9\u00A0км/ч.");
    EXPECT_EQ(textOf("Real130"), "137.9");
    EXPECT_EQ(textOf("DiameterPercent"), "6.05");
    EXPECT_EQ(textOf("CircumferenceDifference"), "120.7");  // 2114.0 - 1993.3
    EXPECT_EQ(textOf("OdometerSentence"),
              "За 1000\u00A0км по одометру автомобиль на самом деле проедет 1060.5\u00A0км.");
    EXPECT_EQ(
        textOf("ClearanceSentence"),
        "Дорожный просвет (клиренс) увеличится на 19.20\u00A0мм: ось колеса, а с ней и кузов, "
        "поднимется на половину разницы диаметров.");

    auto* speed = f.find<QSpinBox>("SpeedBox");
    speed->setFocus();
    QLineEdit* edit = speed->findChild<QLineEdit*>();
    const auto retype = [speed](const char* keys) {
        QTest::keyClick(speed, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(speed, keys);
    };
    const auto summaryAt = [](const char* shown, const char* real) {
        return QStringLiteral(
                   "При %1\u00A0км/ч на спидометре реальная скорость будет %2\u00A0км/ч.")
            .arg(shown, real);
    };
    EXPECT_EQ(edit->text(), "90\u00A0км/ч");  // the unit in view, kept beside the speed
    EXPECT_EQ(textOf("SpeedRange"), "(от 1 до 300)");
    retype("1x2y0");  // only digits get in
    EXPECT_EQ(speed->value(), 120);
    EXPECT_EQ(textOf("Summary"), summaryAt("120", "127.3"));
    retype("999");  // nor a speed above 300
    EXPECT_EQ(speed->value(), 99);
    QTest::keyClick(speed, Qt::Key_Up);
    EXPECT_EQ(textOf("Summary"), summaryAt("100", "106.1"));
    // A paste that can make no speed in range changes nothing.
    for (const char* pasted : {"185123456789", "301", "-5", "абв"}) {
        SCOPED_TRACE(pasted);
        QApplication::clipboard()->setText(QString::fromUtf8(pasted));
        QTest::keyClick(speed, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(speed, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(speed->value(), 100);
        EXPECT_EQ(textOf("Summary"), summaryAt("100", "106.1"));
    }
    // A text on its way to a speed is told at once, in place of the figures of the speed before;
    // left so, the box gets its speed back, and the page its figures.
    const QString range = "Скорость на спидометре должна быть от 1 до 300\u00A0км/ч.";
    retype("0");
    EXPECT_EQ(edit->text(), "0\u00A0км/ч");
    EXPECT_EQ(speed->value(), 100);
    EXPECT_EQ(textOf("Summary"), range);
    EXPECT_FALSE(f.find<QWidget>("Figures")->isVisible());
    QTest::keyClick(speed, Qt::Key_Tab);
    EXPECT_EQ(edit->text(), "100\u00A0км/ч");
    EXPECT_EQ(textOf("Summary"), summaryAt("100", "106.1"));
    EXPECT_TRUE(f.find<QWidget>("Figures")->isVisible());
    speed->setFocus();
    QApplication::clipboard()->setText("250");
    QTest::keyClick(speed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(speed, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textOf("Summary"), summaryAt("250", "265.1"));
    // So does an empty box.
    QTest::keyClick(speed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(speed, Qt::Key_Backspace);
    EXPECT_EQ(textOf("Summary"), range);
    QTest::keyClick(speed, Qt::Key_Tab);
    EXPECT_EQ(edit->text(), "250\u00A0км/ч");
    EXPECT_EQ(speed->value(), 250);
    EXPECT_EQ(textOf("Summary"), summaryAt("250", "265.1"));
    speed->setFocus();
    retype("300");
    QTest::keyClick(speed, Qt::Key_Up);
    EXPECT_EQ(speed->value(), 300);
    EXPECT_EQ(textOf("Summary"), summaryAt("300", "318.2"));
    EXPECT_TRUE(f.boxes.empty());
    EXPECT_EQ(f.runs.size(), 4u);  // the report ran for the four sizes that changed, not the speed
}

// A text that is not a number: the report's error box, once, and on the page a sentence naming
// the size in place of every figure, until the text is a number again.
TEST(SpeedometerPage, NamesTheSizeThatCannotBeReadAndShowsNoFigure) {
    Form f;
    f.find<QTabWidget>("PageControl1")->setCurrentIndex(2);
    const QLabel* summary = f.find<QLabel>("Summary");
    const int figuresTop = f.find<QWidget>("Figures")->geometry().top();
    f.paste(5, "abc");
    EXPECT_EQ(f.boxes.texts(), QStringList({"'abc' is not a valid floating point value."}));
    EXPECT_EQ(summary->text(),
              "Не удаётся прочитать новый размер: ширина, профиль и диаметр диска должны быть "
              "числами.");
    EXPECT_FALSE(f.find<QWidget>("Figures")->isVisible());
    EXPECT_TRUE(f.find<QSpinBox>("SpeedBox")->isVisible());
    // The sentence stays at the top, where the figures begin, not in the middle of an empty page.
    EXPECT_LE(summary->geometry().bottom(), figuresTop + summary->height());

    f.paste(5, "70");
    EXPECT_TRUE(f.find<QWidget>("Figures")->isVisible());
    EXPECT_EQ(f.find<QLabel>("Real60")->text(), "70.2");
    f.paste(4, "-225");  // a number, but no tyre: a sentence and no box
    EXPECT_EQ(summary->text(),
              "Новый размер не описывает шину: ширина и профиль должны быть больше нуля, а диаметр "
              "диска — не меньше нуля.");
    EXPECT_FALSE(f.find<QWidget>("Figures")->isVisible());
    EXPECT_EQ(f.boxes.size(), 1u);
}

TEST(SpeedometerPage, ScreenReadersHearEveryFigureWithItsRowAndColumn) {
    Form f;
    f.showPage(2);
    const auto nameOf = [&f](const char* label) { return f.accessibleName(label); };
    EXPECT_EQ(nameOf("DiameterRecommended"),
              "Внешний диаметр (D), мм, рекомендованный размер: 570.7");
    EXPECT_EQ(nameOf("RevolutionsChosen"), "Оборотов на 1\u00A0км, новый размер: 477");
    EXPECT_EQ(nameOf("DiameterPercent"), "Разница диаметров, %, разница: 17.05");
    EXPECT_EQ(nameOf("SpeedDifference130"), "130\u00A0км/ч, разница, км/ч: 22.2");
    f.paste(4, "185");
    EXPECT_EQ(nameOf("Real90"), "90\u00A0км/ч, реальная скорость, км/ч: 100.9");
    // A sentence is read whole, as its label's text.
    EXPECT_EQ(nameOf("Summary"),
              "При 90\u00A0км/ч на спидометре реальная скорость будет 100.9\u00A0км/ч.");
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(f.find<QWidget>("Picture"));
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), "Рисунок колёс");
    EXPECT_EQ(picture->text(QAccessible::Description),
              "Колёса в одном масштабе: рекомендованное высотой 570.7\u00A0мм, новое высотой "
              "640.0\u00A0мм; верх нового колеса выше на 69.3\u00A0мм.");
    QAccessibleInterface* speed =
        QAccessible::queryAccessibleInterface(f.find<QWidget>("SpeedBox"));
    EXPECT_EQ(speed->text(QAccessible::Name), "Скорость на спидометре");
    EXPECT_EQ(speed->text(QAccessible::Description), "от 1 до 300\u00A0км/ч");
}

// Ctrl+Tab goes from page to page, and Tab on the third page reaches its speed box and then the
// page itself, which scrolls by the keys.
TEST(SpeedometerPage, IsReachedByTheKeyboard) {
    Form f;
    auto* pages = f.find<QTabWidget>("PageControl1");
    f.combo(1)->setFocus();
    for (int page : {1, 2, 3, 4, 5, 0}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(pages->currentIndex(), page);
    }
    pages->setCurrentIndex(2);
    pages->tabBar()->setFocus();
    EXPECT_EQ(tabThrough(3), QStringList({"SpeedBox", "SpeedometerArea", "tabs"}));
    EXPECT_EQ(pages->tabText(2), "Спидометр");
}

// The wheels page: where the new wheel sits, from its own pickers and the first page's tyres,
// worked out again on every change of either.

// Replaces the whole text of one of the page's pickers in one change: select all, paste.
void pasteInto(QComboBox* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

TEST(WheelsPage, FollowsItsPickersAndTheFirstPageFromTheStart) {
    Form f;
    f.showPage(3);
    const auto textOf = [&f](const char* name) { return f.find<QLabel>(name)->text(); };
    // 5,5 J ET 35 -> 6,5 J ET 40 with 185 -> 205 tyres, worked by hand: 12,7 +- 5 and 10 +- 5.
    EXPECT_EQ(textOf("WheelsSummary"),
              "Средняя плоскость колеса сместится внутрь на 5.0\u00A0мм, колея оси станет уже на "
              "10.0\u00A0мм; внутренний край обода подойдёт к подвеске на 17.7\u00A0мм, наружный "
              "край обода выйдет наружу на 7.7\u00A0мм.");
    EXPECT_EQ(textOf("RimInnerShift"), "ближе к подвеске на 17.7\u00A0мм");
    EXPECT_EQ(textOf("RimOuterShift"), "дальше наружу на 7.7\u00A0мм");
    EXPECT_EQ(textOf("TyreInnerShift"), "ближе к подвеске на 15.0\u00A0мм");
    EXPECT_EQ(textOf("TyreOuterShift"), "дальше наружу на 5.0\u00A0мм");
    EXPECT_EQ(textOf("CentrePlaneShift"), "внутрь на 5.0\u00A0мм");
    EXPECT_EQ(textOf("TrackShift"), "уже на 10.0\u00A0мм");
    EXPECT_EQ(textOf("RimInnerEdgeRecommended"), "\u2212104.85");
    EXPECT_EQ(f.find<QComboBox>("RecommendedWidth")->currentText(), "5.5");
    EXPECT_EQ(f.find<QComboBox>("ChosenWidth")->currentText(), "6.5");
    EXPECT_EQ(f.find<QComboBox>("Spacer")->currentText(), "0");

    f.paste(4, "185");  // the same tyre on the new wheel: its sidewalls go as its centre plane
    EXPECT_EQ(textOf("TyreInnerShift"), "ближе к подвеске на 5.0\u00A0мм");
    EXPECT_EQ(textOf("TyreOuterShift"), "глубже внутрь на 5.0\u00A0мм");
    EXPECT_EQ(textOf("RimInnerShift"), "ближе к подвеске на 17.7\u00A0мм");

    auto* spacer = f.find<QComboBox>("Spacer");
    pasteInto(spacer, "10");  // d = 40 - 10 - 35 = -5: the rim 12,7 -+ 5, the tyre 0 -+ 5
    EXPECT_EQ(textOf("WheelsSummary"),
              "Средняя плоскость колеса сместится наружу на 5.0\u00A0мм, колея оси станет шире "
              "на 10.0\u00A0мм; внутренний край обода подойдёт к подвеске на 7.7\u00A0мм, "
              "наружный край обода выйдет наружу на 17.7\u00A0мм.");
    EXPECT_EQ(textOf("RimInnerShift"), "ближе к подвеске на 7.7\u00A0мм");
    EXPECT_EQ(textOf("RimOuterShift"), "дальше наружу на 17.7\u00A0мм");
    // The next width in the list, 7: 1,5 x 12,7 = 19,05, less 5 is 14,05, a half, shown 14.1.
    auto* width = f.find<QComboBox>("ChosenWidth");
    width->setFocus();
    QTest::keyClick(width, Qt::Key_Down);
    EXPECT_EQ(width->currentText(), "7.0");
    EXPECT_EQ(textOf("RimInnerShift"), "ближе к подвеске на 14.1\u00A0мм");
    EXPECT_EQ(textOf("RimOuterEdgeChosen"), "58.90");  // 10 - 40 + 88,9
    EXPECT_TRUE(f.boxes.empty());
    EXPECT_EQ(f.runs.size(), 1u);  // the report ran for the first page's change alone
}

// The pickers' half inches and the figures take the regional separator the window starts with.
TEST(WheelsPage, WritesAndReadsTheRegionalSeparator) {
    gui::RegionalSettings::pin(U',');  // before the window is made; the form unpins it at its end
    Form f(U',');
    f.showPage(3);
    EXPECT_EQ(f.find<QComboBox>("RecommendedWidth")->currentText(), "5,5");
    EXPECT_EQ(f.find<QComboBox>("ChosenWidth")->itemText(0), "3,5");
    EXPECT_EQ(f.find<QLabel>("RimInnerShift")->text(), "ближе к подвеске на 17,7\u00A0мм");
    EXPECT_EQ(f.find<QLabel>("RimInnerEdgeRecommended")->text(), "\u2212104,85");
    pasteInto(f.find<QComboBox>("ChosenOffset"), "40,05");  // d = 5,05: 12,7 + 5,05 = 17,75
    EXPECT_EQ(f.find<QLabel>("RimInnerShift")->text(), "ближе к подвеске на 17,8\u00A0мм");
}

// A change of the regional separator while the window is open reaches the pages of our own at
// once: their figures, and the rim widths' lists, in which a picker that shows an entry shows the
// same width while a text typed stays as typed. A page first shown later starts in the new one;
// the report follows at its next run (Form1.NumbersFollowTheRegionalDecimalSeparatorAsItChanges).
TEST(WheelsPage, FollowsAChangeOfTheRegionalSeparatorAtOnce) {
    Form f;
    f.showPage(3);
    const auto textOf = [&f](const char* name) { return f.find<QLabel>(name)->text(); };
    auto* recommended = f.find<QComboBox>("RecommendedWidth");
    auto* chosen = f.find<QComboBox>("ChosenWidth");
    chosen->setFocus();
    QTest::keyClick(chosen, Qt::Key_Down);
    ASSERT_EQ(chosen->currentText(), "7.0");
    const int entries = chosen->count();

    gui::RegionalSettings::pin(U',');
    EXPECT_EQ(recommended->currentText(), "5,5");
    EXPECT_EQ(chosen->currentText(), "7,0");
    ASSERT_EQ(chosen->count(), entries);
    EXPECT_EQ(chosen->itemText(0), "3,5");
    EXPECT_EQ(recommended->itemText(1), "4,0");
    // 1,5 x 12,7 = 19,05 and 5 more inside: 24,05, a half.
    EXPECT_EQ(textOf("RimInnerShift"), "ближе к подвеске на 24,1\u00A0мм");
    EXPECT_EQ(f.accessibleName("RimInnerShift"),
              "Внутренний край обода, смещение: ближе к подвеске на 24,1\u00A0мм");
    EXPECT_EQ(textOf("RimOuterEdgeChosen"), "48,90");  // 88,9 - 40
    EXPECT_TRUE(f.runs.empty());
    EXPECT_EQ(f.report(), startReport());
    pasteInto(chosen, "7.0");  // the old entry, typed: told which separator reads
    EXPECT_EQ(textOf("WheelsSummary"),
              "Не удаётся прочитать ширину обода (J) нового диска: число записано с точкой, а "
              "десятичный разделитель здесь — запятая (например, 7,5).");
    f.showPage(2);
    EXPECT_EQ(textOf("Summary"),
              "При 90\u00A0км/ч на спидометре реальная скорость будет 105,3\u00A0км/ч.");

    f.showPage(3);
    pasteInto(chosen, "6,75");
    gui::RegionalSettings::pin(U'.');
    EXPECT_EQ(chosen->currentText(), "6,75");
    EXPECT_EQ(recommended->currentText(), "5.5");
    EXPECT_EQ(textOf("WheelsSummary"),
              "Не удаётся прочитать ширину обода (J) нового диска: число записано с запятой, а "
              "десятичный разделитель здесь — точка (например, 7.5).");
    pasteInto(chosen, "6.75");  // 0,625 x 25,4 = 15,875 and 5: 20,875
    EXPECT_EQ(textOf("RimInnerShift"), "ближе к подвеске на 20.9\u00A0мм");
    EXPECT_TRUE(f.runs.empty());
    EXPECT_TRUE(f.boxes.empty());
}

TEST(WheelsPage, NamesTheBoxThatCannotBeReadAndShowsNoFigure) {
    Form f;
    f.find<QTabWidget>("PageControl1")->setCurrentIndex(3);
    const QLabel* summary = f.find<QLabel>("WheelsSummary");
    auto* offset = f.find<QComboBox>("ChosenOffset");
    pasteInto(offset, "сорок");
    EXPECT_EQ(summary->text(),
              "Не удаётся прочитать вылет (ET) нового диска: в этом поле должно быть число.");
    EXPECT_FALSE(f.find<QWidget>("WheelsFigures")->isVisible());
    EXPECT_TRUE(offset->isVisible());
    pasteInto(offset, "40");
    EXPECT_TRUE(f.find<QWidget>("WheelsFigures")->isVisible());
    pasteInto(f.find<QComboBox>("RecommendedWidth"), "0");
    EXPECT_EQ(summary->text(), "Ширина обода (J) рекомендованного диска должна быть больше нуля.");
    pasteInto(f.find<QComboBox>("RecommendedWidth"), "5.5");
    pasteInto(f.find<QComboBox>("Spacer"), "-3");
    EXPECT_EQ(summary->text(),
              "Толщина проставки не может быть меньше нуля: проставка только отодвигает колесо "
              "наружу.");
    pasteInto(f.find<QComboBox>("Spacer"), "0");

    // A tyre that cannot be read: the report's box, and on this page the rim's figures with a
    // sentence where the tyre's would be.
    f.paste(1, "abc");
    EXPECT_EQ(f.boxes.size(), 1u);
    EXPECT_TRUE(f.find<QWidget>("WheelsFigures")->isVisible());
    EXPECT_EQ(f.find<QLabel>("RimInnerShift")->text(), "ближе к подвеске на 17.7\u00A0мм");
    EXPECT_EQ(f.find<QLabel>("TyreInnerShift")->text(), "—");
    EXPECT_EQ(f.find<QLabel>("TyreNote")->text(),
              "Шины — с первой страницы. Не удаётся прочитать рекомендованный размер: ширина, "
              "профиль и диаметр диска должны быть числами. Поэтому показаны только края обода.");
}

TEST(WheelsPage, ScreenReadersHearEveryFigureAndPicker) {
    Form f;
    f.showPage(3);
    const auto nameOf = [&f](const char* label) { return f.accessibleName(label); };
    EXPECT_EQ(nameOf("RimInnerShift"),
              "Внутренний край обода, смещение: ближе к подвеске на 17.7\u00A0мм");
    EXPECT_EQ(nameOf("TrackShift"), "Колея оси, изменение: уже на 10.0\u00A0мм");
    // The table of edges names each edge as the list of shifts does.
    EXPECT_EQ(nameOf("TyreOuterEdgeChosen"),
              "Наружная боковина шины, новое колесо, мм от ступицы: 62.50");
    EXPECT_EQ(nameOf("RimInnerEdgeChange"), "Внутренний край обода, изменение, мм: \u221217.70");
    pasteInto(f.find<QComboBox>("ChosenOffset"), "35");
    EXPECT_EQ(nameOf("CentrePlaneShift"), "Средняя плоскость колеса, смещение: на том же месте");
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(f.find<QWidget>("SectionPicture"));
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), "Рисунок колёс в разрезе");
    EXPECT_EQ(picture->text(QAccessible::Description),
              "Колёса в разрезе, в одном масштабе, от привалочной плоскости ступицы: "
              "рекомендованное контуром, новое закрашено. У нового колеса внутренний край обода "
              "ближе к подвеске на 12.7\u00A0мм, наружная боковина шины дальше наружу на "
              "10.0\u00A0мм.");
    const std::pair<const char*, const char*> pickers[] = {
        {"RecommendedWidth", "Рекомендованный диск: ширина обода J, дюймы"},
        {"RecommendedOffset", "Рекомендованный диск: вылет ET, мм"},
        {"ChosenWidth", "Новый диск: ширина обода J, дюймы"},
        {"ChosenOffset", "Новый диск: вылет ET, мм"},
        {"Spacer", "Новый диск: проставка, мм"}};
    f.expectNames(pickers);
}

// Ctrl+Tab reaches the fourth page, and Tab goes through its pickers in their order and then to
// the page itself, which scrolls by the keys.
TEST(WheelsPage, IsReachedByTheKeyboard) {
    Form f;
    f.expectCtrlTabReaches(3, "Диски");
    EXPECT_EQ(f.find<QLabel>("RimInnerShift")->text(), "ближе к подвеске на 17.7\u00A0мм");
    f.find<QTabWidget>("PageControl1")->tabBar()->setFocus();
    EXPECT_EQ(tabThrough(7), QStringList({"RecommendedWidth", "RecommendedOffset", "ChosenWidth",
                                          "ChosenOffset", "Spacer", "WheelsArea", "tabs"}));
}

// What the pictures draw, told apart by colour as a person tells them: the tyres' dark grey, the
// rims' light grey, the marks' red and the black of a line.
bool tyreGrey(QRgb pixel) {
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) >= 0x30 &&
           qRed(pixel) < 0x50;
}
bool rimGrey(QRgb pixel) {
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) >= 0xB0 &&
           qRed(pixel) <= 0xD8;
}
bool markRed(QRgb pixel) {
    return qRed(pixel) >= 0x90 && qGreen(pixel) < 0x50 && qBlue(pixel) < 0x50;
}
bool black(QRgb pixel) {
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) < 0x30;
}

// The smallest rectangle around the pixels of one kind within `area` of the image; null if none.
// A filled kind counts where it fills a square of three pixels, as a tyre or a rim does and the
// softened edge of a letter does not.
template <class Kind>
QRect extentOf(const QImage& image, Kind kind, QRect area = {}, bool filled = false) {
    if (area.isNull()) area = image.rect();
    area &= image.rect();
    const auto fills = [&](int x, int y) {
        for (int dy = 0; dy < 3; ++dy) {
            for (int dx = 0; dx < 3; ++dx) {
                if (!image.rect().contains(x + dx, y + dy) || !kind(image.pixel(x + dx, y + dy))) {
                    return false;
                }
            }
        }
        return true;
    };
    QRect extent;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (filled ? fills(x, y) : kind(image.pixel(x, y))) extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

template <class Kind>
QRect filledExtentOf(const QImage& image, Kind kind, QRect area = {}) {
    return extentOf(image, kind, area, true);
}

// A picture as drawn at the desk's scale, its marks among it.
QImage drawn(QWidget* picture) {
    QCoreApplication::processEvents();
    return picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The label's rectangle in the picture that holds it.
QRect markIn(const QWidget* picture, const QLabel* mark) {
    EXPECT_TRUE(mark->isVisible());
    return QRect(mark->mapTo(picture, QPoint(0, 0)), mark->size());
}

// Each mark of the cross-section stands beside the edge it measures, below the wheels: the inner
// one just left of the new rim's inner flange and under it, its bracket just right of its words;
// the outer one just right of the new tyre, under it, its bracket just left of its words. A mark
// toward its side (the suspension, the arch) is red, bracket and words; one away from it black.
TEST(WheelsPage, EachMarkStandsByTheEdgeItMeasuresAndSaysWhichWayItGoes) {
    struct Case {
        const char* name;
        const char* chosenOffset;
        const char* spacer;
        QString inner;  // the list's words for the rim's inner edge
        QString outer;  // and for the tyre's outer sidewall
        bool innerToward;
        bool outerToward;
    };
    const Case cases[] = {
        {"at start", "40", "0", "ближе к подвеске на 17.7\u00A0мм", "дальше наружу на 5.0\u00A0мм",
         true, true},
        // d = 40 - 20 - 35 = -15: the rim 12.7 - 15 in, the tyre 10 + 15 out.
        {"a 20 mm spacer", "40", "20", "дальше от подвески на 2.3\u00A0мм",
         "дальше наружу на 25.0\u00A0мм", false, true},
        // d = 25: the rim 12.7 + 25 in, the tyre 10 - 25 out.
        {"ET 60", "60", "0", "ближе к подвеске на 37.7\u00A0мм", "глубже внутрь на 15.0\u00A0мм",
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form f;
        f.showPage(3);
        pasteInto(f.find<QComboBox>("ChosenOffset"), c.chosenOffset);
        pasteInto(f.find<QComboBox>("Spacer"), c.spacer);
        auto* picture = f.find<QWidget>("SectionPicture");
        const auto* inner = f.find<QLabel>("InnerMark");
        const auto* outer = f.find<QLabel>("OuterMark");
        EXPECT_EQ(inner->text(), c.inner);
        EXPECT_EQ(outer->text(), c.outer);
        EXPECT_EQ(f.find<QLabel>("RimInnerShift")->text(), c.inner);
        EXPECT_EQ(f.find<QLabel>("TyreOuterShift")->text(), c.outer);

        const QImage image = drawn(picture);
        // The new rim's inner flange: the leftmost light grey, down to its shell's underside.
        const QRect rim = filledExtentOf(image, rimGrey);
        const QRect flange =
            filledExtentOf(image, rimGrey, QRect(rim.left(), 0, 3, image.height()));
        // The new tyre: the lowest band of dark grey rows, under the legend's swatch.
        int tyreBottom = image.height() - 1;
        while (tyreBottom > 0 &&
               filledExtentOf(image, tyreGrey, QRect(0, tyreBottom, image.width(), 1)).isNull()) {
            --tyreBottom;
        }
        int tyreTop = tyreBottom;
        while (tyreTop > 0 &&
               !filledExtentOf(image, tyreGrey, QRect(0, tyreTop - 1, image.width(), 1)).isNull()) {
            --tyreTop;
        }
        const QRect tyre = filledExtentOf(
            image, tyreGrey, QRect(0, tyreTop, image.width(), tyreBottom - tyreTop + 1));
        ASSERT_FALSE(rim.isNull() || tyre.isNull());

        const QRect innerAt = markIn(picture, inner);
        EXPECT_LE(innerAt.right(), rim.left() + 8);
        EXPECT_GE(innerAt.right(), rim.left() - 30);
        EXPECT_GE(innerAt.center().y(), flange.bottom());
        EXPECT_LE(innerAt.center().y(), flange.bottom() + 60);
        const QRect outerAt = markIn(picture, outer);
        EXPECT_GE(outerAt.left(), tyre.right() - 8);
        EXPECT_LE(outerAt.left(), tyre.right() + 30);
        EXPECT_GE(outerAt.center().y(), tyre.bottom());
        EXPECT_LE(outerAt.center().y(), tyre.bottom() + 80);

        // The brackets between the words and the edges, level with the words' middle, in the
        // marks' looks.
        const QRect innerBracket(innerAt.right() + 1, innerAt.center().y() - 6, 30, 13);
        const QRect outerBracket(outerAt.left() - 30, outerAt.center().y() - 6, 30, 13);
        EXPECT_EQ(!extentOf(image, markRed, innerBracket).isNull(), c.innerToward);
        EXPECT_EQ(!extentOf(image, markRed, outerBracket).isNull(), c.outerToward);
        EXPECT_EQ(!extentOf(image, black, innerBracket).isNull(), !c.innerToward);
        EXPECT_EQ(!extentOf(image, black, outerBracket).isNull(), !c.outerToward);
        EXPECT_EQ(!extentOf(image, markRed, innerAt).isNull(), c.innerToward);
        EXPECT_EQ(!extentOf(image, markRed, outerAt).isNull(), c.outerToward);
        EXPECT_TRUE(f.boxes.empty());
    }
}

// The spacer is a brown block of the legend and is named to screen readers.
TEST(WheelsPage, TheSpacerIsNamedInThePicture) {
    Form f;
    f.showPage(3);
    pasteInto(f.find<QComboBox>("Spacer"), "20");
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(f.find<QWidget>("SectionPicture"));
    EXPECT_NE(picture->text(QAccessible::Description)
                  .indexOf("коричневым — проставка 20.0\u00A0мм между ступицей и новым колесом"),
              -1);
}

// The step between the tops is a dimension line beside the new wheel, its words beside the line:
// red, with an arrow onto each top from outside however close the tops stand; black, and no
// arrow, where they stand level.
TEST(SpeedometerPage, TheStepBetweenTheTopsIsMarkedBesideTheNewWheel) {
    struct Case {
        const char* name;
        QStringList sizes;  // ComboBox1 to ComboBox6
        QString words;
        bool step;
    };
    const Case cases[] = {
        {"97.3 mm higher", {}, "Верх нового колеса выше на 97.3\u00A0мм", true},
        {"1.3 mm higher",
         {"185", "65", "13", "186", "65", "13"},
         "Верх нового колеса выше на 1.3\u00A0мм",
         true},
        {"97.3 mm lower",
         {"205", "70", "15", "185", "65", "13"},
         "Верх нового колеса ниже на 97.3\u00A0мм",
         true},
        {"level",
         {"185", "65", "13", "185", "65", "13"},
         "Верх нового колеса на той же высоте",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form f;
        for (int n = 1; n <= c.sizes.size(); ++n) f.paste(n, c.sizes[n - 1]);
        f.showPage(2);
        auto* picture = f.find<QWidget>("Picture");
        const auto* mark = f.find<QLabel>("TopStepMark");
        EXPECT_EQ(mark->text(), c.words);
        const QImage image = drawn(picture);
        // The wheels: the two runs of columns that hold dark grey, the new one on the right.
        std::vector<std::pair<int, int>> wheels;
        for (int x = 0; x < image.width(); ++x) {
            if (filledExtentOf(image, tyreGrey, QRect(x, 0, 1, image.height())).isNull()) continue;
            if (wheels.empty() || wheels.back().second != x - 1) wheels.emplace_back(x, x);
            wheels.back().second = x;
        }
        ASSERT_EQ(wheels.size(), 2u);
        const auto top = [&](const std::pair<int, int>& wheel) {
            return filledExtentOf(
                       image, tyreGrey,
                       QRect(wheel.first, 0, wheel.second - wheel.first + 1, image.height()))
                .top();
        };
        const int upper = std::min(top(wheels[0]), top(wheels[1]));
        const int lower = std::max(top(wheels[0]), top(wheels[1]));
        const QRect at = markIn(picture, mark);
        EXPECT_GE(at.left(), wheels[1].second);
        EXPECT_LE(at.left(), wheels[1].second + 50);
        EXPECT_LE(at.top(), upper + 2);
        EXPECT_GE(at.bottom(), lower - 2);
        // Between the new wheel and the words: the line, with arrows coming onto the tops from
        // above the upper one and from below the lower one.
        const int left = wheels[1].second + 1;
        const int width = at.left() - left;
        EXPECT_EQ(!extentOf(image, markRed, QRect(left, 0, width, upper - 3)).isNull(), c.step);
        EXPECT_EQ(!extentOf(image, markRed, QRect(left, lower + 3, width, 30)).isNull(), c.step);
        EXPECT_EQ(!extentOf(image, markRed, at).isNull(), c.step);
    }
}

// The page "Подбор": its list, worked out from the first page's upper row, sorted and chosen from.

QTableView* alternativesList(Form& f) { return f.find<QTableView>("AlternativesList"); }

// The texts of the list's cells from (row, column) on, down its column or along its row.
QStringList cellsOf(QTableView* list, int row, int column, bool downward) {
    QStringList texts;
    const QAbstractItemModel* model = list->model();
    for (; row < model->rowCount() && column < model->columnCount(); downward ? ++row : ++column) {
        texts.append(model->index(row, column).data().toString());
    }
    return texts;
}

// A column of the list, in the list's order; a row of it.
QStringList columnOf(QTableView* list, int column) { return cellsOf(list, 0, column, true); }
QStringList rowOf(QTableView* list, int row) { return cellsOf(list, row, 0, false); }

// 185/65 R13, 570.7 mm, at 3 % with the ranges at start-up: the car's own size first, then the
// closest, each figure as the core's own tests have it.
TEST(AlternativesPage, ListsTheSizesThatFitTheUpperRowAndFollowsIt) {
    Form f;
    f.showPage(4);
    const auto textOf = [&f](const char* name) { return f.find<QLabel>(name)->text(); };
    EXPECT_EQ(textOf("AlternativesSummary"),
              "Рекомендованный размер — 185/65\u00A0R13 (верхний ряд первой страницы). Подходят "
              "внешние диаметры от 553.6 до 587.8\u00A0мм: 570.7\u00A0мм ±\u00A03\u00A0%.");
    EXPECT_EQ(textOf("RimsRange"), "R12–R15");
    EXPECT_EQ(textOf("WidthsRange"), "165–225\u00A0мм");
    EXPECT_EQ(textOf("CountSentence"),
              "Подходящих размеров стандартного ряда: 50 из 364 в выбранных диапазонах.");
    QTableView* list = alternativesList(f);
    ASSERT_EQ(list->model()->rowCount(), 50);
    EXPECT_EQ(rowOf(list, 0), QStringList({"185/65\u00A0R13\u00A0(ваш)", "570.7", "0.0", "0.00",
                                           "90.0", "0.00", "0.0"}));
    EXPECT_EQ(rowOf(list, 1), QStringList({"215/50\u00A0R14", "570.6", "\u22120.1", "\u22120.02",
                                           "90.0", "\u22120.05", "+30.0"}));
    EXPECT_TRUE(list->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(list->model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(textOf("AdviceSentence").startsWith("Список составлен по стандартному ряду"));

    // The boxes: 2.5 % and rims from the recommended one up, in the separator of the sizes.
    auto* tolerance = f.find<QSpinBox>("ToleranceBox");
    EXPECT_EQ(tolerance->text(), "3.0\u00A0%");
    EXPECT_EQ(textOf("ToleranceRange"), "от внешнего диаметра (от 0.5 до 10.0\u00A0%)");
    QTest::keyClick(tolerance, Qt::Key_Down);
    EXPECT_EQ(tolerance->text(), "2.5\u00A0%");
    f.find<QSpinBox>("RimsFrom")->setValue(0);
    EXPECT_EQ(textOf("RimsRange"), "R13–R15");
    EXPECT_TRUE(textOf("AlternativesSummary").endsWith("570.7\u00A0мм ±\u00A02.5\u00A0%."));
    EXPECT_EQ(columnOf(list, 0).first(), "185/65\u00A0R13\u00A0(ваш)");
    for (const QString& size : columnOf(list, 0)) {
        EXPECT_FALSE(size.contains("R12")) << size.toStdString();
    }

    // A new recommended size: 195/65 R15 is in the series, its ranges follow it.
    f.paste(1, "195");
    f.paste(3, "15");
    EXPECT_EQ(textOf("RimsRange"), "R15–R17");
    EXPECT_EQ(textOf("WidthsRange"), "175–235\u00A0мм");
    EXPECT_EQ(columnOf(list, 0).first(), "195/65\u00A0R15\u00A0(ваш)");
    EXPECT_TRUE(f.boxes.empty());
}

// A text of the upper row that gives no size: a sentence naming the recommended size, and no
// list; so for a range whose "from" is above its "to"; an empty list says what to widen.
TEST(AlternativesPage, SaysWhyThereIsNoList) {
    Form f;
    f.showPage(4);
    auto* summary = f.find<QLabel>("AlternativesSummary");
    auto* list = f.find<QWidget>("AlternativesListArea");
    f.paste(2, "abc");
    EXPECT_EQ(summary->text(),
              "Не удаётся прочитать рекомендованный размер: ширина, профиль и "
              "диаметр диска должны быть числами.");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(f.find<QLabel>("RimsRange")->text(), "—");
    f.paste(2, "0");
    EXPECT_EQ(summary->text(),
              "Рекомендованный размер не описывает шину: ширина и профиль должны "
              "быть больше нуля, а диаметр диска — не меньше нуля.");
    f.paste(1, "0." + QString(20000, '0') + "1");
    EXPECT_EQ(summary->text(),
              "В рекомендованном размере слишком длинное число: страница считает "
              "с числами до 40 цифр, если записать их полностью.");
    f.paste(1, "185");
    f.paste(2, "65");
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(f.boxes.size(), 1u);  // the report's own box, for "abc"

    f.find<QSpinBox>("RimsFrom")->setValue(3);
    EXPECT_EQ(summary->text(), "В диапазоне дисков «от» больше, чем «до».");
    EXPECT_FALSE(list->isVisible());
    f.find<QSpinBox>("RimsFrom")->setValue(-1);
    f.find<QSpinBox>("WidthsTo")->setValue(-30);
    EXPECT_EQ(summary->text(), "В диапазоне ширины «от» больше, чем «до».");
    f.find<QSpinBox>("WidthsTo")->setValue(40);
    EXPECT_TRUE(list->isVisible());

    // Rims of 21 inches and more: nothing of 570.7 mm within 3 %, the lowest 615.9 mm.
    f.find<QSpinBox>("RimsTo")->setValue(10);
    f.find<QSpinBox>("RimsFrom")->setValue(8);
    EXPECT_EQ(alternativesList(f)->model()->rowCount(), 0);
    const QString empty = f.find<QLabel>("CountSentence")->text();
    EXPECT_TRUE(empty.startsWith("Ни один из размеров стандартного ряда в выбранных диапазонах"))
        << empty.toStdString();
    EXPECT_TRUE(empty.contains("расширьте диапазон дисков")) << empty.toStdString();
    EXPECT_FALSE(f.find<QPushButton>("PutSize")->isEnabled());
}

// The boxes and the list in the regional separator, and in a new one as soon as it changes.
TEST(AlternativesPage, WritesInTheRegionalSeparatorAsItChanges) {
    Form f(U',');
    f.showPage(4);
    const auto* tolerance = f.find<QSpinBox>("ToleranceBox");
    QTableView* list = alternativesList(f);
    EXPECT_EQ(tolerance->text(), "3,0\u00A0%");
    EXPECT_EQ(rowOf(list, 1)[1], "570,6");
    gui::RegionalSettings::pin(U'.');
    EXPECT_EQ(tolerance->text(), "3.0\u00A0%");
    EXPECT_EQ(rowOf(list, 1)[1], "570.6");
    EXPECT_TRUE(f.runs.empty());
}

// Enter, a double click or the button puts the row's size into the first page's lower row: the
// report runs once, for the whole size, and every page follows it.
TEST(AlternativesPage, AChosenRowBecomesTheNewSizeInOneRun) {
    Form f;
    f.showPage(2);  // the speedometer and wheels pages built, to see them follow
    f.showPage(3);
    const auto textOf = [&f](const char* name) { return f.find<QLabel>(name)->text(); };
    const QString tyreShift = textOf("TyreOuterShift");
    f.showPage(4);
    QTableView* list = alternativesList(f);
    list->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(list->currentIndex().row(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().data().toString(), "215/50\u00A0R14");
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(f.runs.size(), 1u);
    EXPECT_EQ(f.runs[0], QStringList({"185", "65", "13", "215", "50", "14"}));
    EXPECT_TRUE(f.boxes.empty());
    EXPECT_EQ(f.find<QLabel>("Label17")->text(), "570.6");  // the report's new outer diameter
    EXPECT_EQ(textOf("PutNote"),
              "Новым размером на первой странице поставлен 215/50\u00A0R14 "
              "вместо 205/70\u00A0R15.");
    EXPECT_EQ(textOf("Summary"),  // 90 * 570.6 / 570.7 = 89.98...
              "При 90\u00A0км/ч на спидометре реальная скорость будет 90.0\u00A0км/ч.");
    EXPECT_NE(textOf("TyreOuterShift"), tyreShift);
    EXPECT_EQ(textOf("TyreOuterShift"), "дальше наружу на 10.0\u00A0мм");  // (215 - 185) / 2 - 5
    // Up and Down in the new width's box go on from the entry put there.
    EXPECT_EQ(f.combo(4)->itemText(f.combo(4)->currentIndex()), "215");

    // The same size again changes nothing.
    QTest::keyClick(list, Qt::Key_Enter);
    EXPECT_EQ(f.runs.size(), 1u);
    EXPECT_EQ(textOf("PutNote"), "215/50\u00A0R14 уже стоит новым размером.");

    // A double click on the first row, then the button for the third.
    const QPoint first = list->visualRect(list->model()->index(0, 2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
    ASSERT_EQ(f.runs.size(), 2u);
    EXPECT_EQ(f.runs[1], QStringList({"185", "65", "13", "185", "65", "13"}));
    EXPECT_EQ(f.find<QLabel>("Label27")->text(),
              "Вывод: Высота Вашего Автомобиля осталось прежней");
    list->setCurrentIndex(list->model()->index(2, 0));
    QTest::mouseClick(f.find<QPushButton>("PutSize"), Qt::LeftButton);
    ASSERT_EQ(f.runs.size(), 3u);
    EXPECT_EQ(f.runs[2], QStringList({"185", "65", "13", "205", "65", "12"}));
    EXPECT_EQ(textOf("PutNote"),
              "Новым размером на первой странице поставлен 205/65\u00A0R12 "
              "вместо 185/65\u00A0R13.");
    // A change typed on the first page leaves the note behind.
    f.paste(6, "15");
    EXPECT_EQ(textOf("PutNote"), "Выберите строку и нажмите Enter или дважды щёлкните по ней.");
    EXPECT_TRUE(f.boxes.empty());
}

// A click on a heading sorts by its column, a second click the other way, a third gives the page's
// order again; the order box and its check box do the same from the keyboard. Rows that tie keep
// the page's order: 165/65 R14 before 195/55 R14, both 570.1 mm.
TEST(AlternativesPage, SortsByAHeadingOrFromTheKeyboard) {
    Form f;
    f.showPage(4);
    QTableView* list = alternativesList(f);
    const QStringList pageOrder = columnOf(list, 0);
    QHeaderView* headings = list->horizontalHeader();
    const auto clickHeading = [headings](int column) {
        QTest::mouseClick(
            headings->viewport(), Qt::LeftButton, {},
            QPoint(headings->sectionViewportPosition(column) + headings->sectionSize(column) / 2,
                   headings->height() / 2));
    };
    const auto isSorted = [](const QStringList& texts, bool descending) {
        for (qsizetype i = 1; i < texts.size(); ++i) {
            const double a = QString(texts[i - 1]).replace(QChar(0x2212), '-').toDouble();
            const double b = QString(texts[i]).replace(QChar(0x2212), '-').toDouble();
            if (descending ? a < b : a > b) return false;
        }
        return true;
    };
    const auto positionOf = [list](const char* size) {
        return columnOf(list, 0).indexOf(QString::fromUtf8(size));
    };
    auto* order = f.find<QComboBox>("SortColumn");
    auto* descending = f.find<QCheckBox>("SortDescending");
    EXPECT_EQ(order->currentText(), "по близости к рекомендованному");

    clickHeading(4);  // the real speed
    const QStringList speeds = columnOf(list, 4);
    EXPECT_TRUE(isSorted(speeds, headings->sortIndicatorOrder() == Qt::DescendingOrder));
    EXPECT_EQ(order->currentText(), "по реальной скорости");
    EXPECT_LT(positionOf("165/65\u00A0R14"), positionOf("195/55\u00A0R14"));
    clickHeading(4);
    EXPECT_TRUE(isSorted(columnOf(list, 4), headings->sortIndicatorOrder() == Qt::DescendingOrder));
    EXPECT_NE(columnOf(list, 4), speeds);
    EXPECT_EQ(descending->isChecked(), headings->sortIndicatorOrder() == Qt::DescendingOrder);
    EXPECT_LT(positionOf("165/65\u00A0R14"), positionOf("195/55\u00A0R14"));
    clickHeading(4);
    EXPECT_EQ(columnOf(list, 0), pageOrder);
    EXPECT_EQ(order->currentText(), "по близости к рекомендованному");

    // From the keyboard: the width's change, largest first.
    order->setFocus(Qt::TabFocusReason);
    while (order->currentText() != "по изменению ширины") QTest::keyClick(order, Qt::Key_Down);
    QTest::keyClick(descending, Qt::Key_Space);
    EXPECT_TRUE(descending->isChecked());
    EXPECT_EQ(headings->sortIndicatorSection(), 6);
    EXPECT_EQ(headings->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_TRUE(isSorted(columnOf(list, 6), true));
    EXPECT_EQ(columnOf(list, 6).first(), "+40.0");

    // The current row stays with its size through a sort and a new list.
    list->setCurrentIndex(list->model()->index(0, 0));
    const QString current = list->currentIndex().data().toString();
    clickHeading(0);
    EXPECT_EQ(list->currentIndex().data().toString(), current);
    f.find<QSpinBox>("ToleranceBox")->setValue(8);  // 4 %
    EXPECT_EQ(list->currentIndex().data().toString(), current);
    EXPECT_EQ(headings->sortIndicatorSection(), 0);
    EXPECT_EQ(order->currentText(), "по размеру");
}

// The real speeds are for the speedometer page's speed: 90 until that page is built, then its box.
TEST(AlternativesPage, GivesRealSpeedsAtTheSpeedometersSpeed) {
    Form f;
    f.showPage(4);
    QTableView* list = alternativesList(f);
    const auto heading = [list] { return list->model()->headerData(4, Qt::Horizontal).toString(); };
    EXPECT_EQ(heading(), "Скорость\nпри 90, км/ч");
    f.showPage(2);
    f.find<QSpinBox>("SpeedBox")->setValue(120);
    f.showPage(4);
    EXPECT_EQ(heading(), "Скорость\nпри 120, км/ч");
    // 120 x 570.6 / 570.7 = 119.98...; 120 x 571.3 / 570.7 = 120.126...
    EXPECT_EQ(rowOf(list, 0)[4], "120.0");
    EXPECT_EQ(rowOf(list, 2)[4], "120.1");
    EXPECT_TRUE(f.runs.empty());
}

// While the page is hidden, a change of the upper row is only kept; the list follows it when the
// page comes to the front again.
TEST(AlternativesPage, WorksTheListOutOnlyWhenShown) {
    Form f;
    f.showPage(4);
    const auto* summary = f.find<QLabel>("AlternativesSummary");
    const QString start = summary->text();
    f.showPage(0);
    f.paste(1, "195");
    EXPECT_EQ(summary->text(), start);
    f.showPage(4);
    EXPECT_TRUE(summary->text().startsWith("Рекомендованный размер — 195/65\u00A0R13"))
        << summary->text().toStdString();
}

TEST(AlternativesPage, ScreenReadersHearEveryCellHeadingAndPicker) {
    Form f;
    f.showPage(4);
    QTableView* list = alternativesList(f);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    const auto cellName = [cells](int row, int column) {
        return cells->cellAt(row, column)->text(QAccessible::Name);
    };
    EXPECT_EQ(cellName(0, 0), "185/65\u00A0R13\u00A0(ваш)");
    EXPECT_EQ(cellName(0, 1), "185/65\u00A0R13\u00A0(ваш), внешний диаметр D, мм: 570.7");
    EXPECT_EQ(cellName(1, 2), "215/50\u00A0R14, разница диаметров, мм: \u22120.1");
    EXPECT_EQ(cellName(1, 4),
              "215/50\u00A0R14, реальная скорость при 90\u00A0км/ч на спидометре, км/ч: 90.0");
    EXPECT_EQ(cellName(1, 5), "215/50\u00A0R14, изменение клиренса, мм: \u22120.05");
    EXPECT_EQ(cellName(1, 6), "215/50\u00A0R14, изменение ширины, мм: +30.0");
    const QStringList headings = {"размер",
                                  "внешний диаметр D, мм",
                                  "разница диаметров, мм",
                                  "разница диаметров, %",
                                  "реальная скорость при 90\u00A0км/ч на спидометре, км/ч",
                                  "изменение клиренса, мм",
                                  "изменение ширины, мм"};
    for (int column = 0; column < headings.size(); ++column) {
        QAccessibleInterface* heading =
            cells->cellAt(0, column)->tableCellInterface()->columnHeaderCells().value(0);
        ASSERT_NE(heading, nullptr) << column;
        EXPECT_EQ(heading->text(QAccessible::Name), headings[column]) << column;
    }
    const std::pair<const char*, const char*> pickers[] = {
        {"ToleranceBox", "Допуск по внешнему диаметру, %"},
        {"RimsFrom", "Диски от, дюймов от рекомендованного"},
        {"RimsTo", "Диски до, дюймов от рекомендованного"},
        {"WidthsFrom", "Ширина от, мм от рекомендованного"},
        {"WidthsTo", "Ширина до, мм от рекомендованного"},
        {"SortDescending", "по убыванию"},
        {"AlternativesList", "Подходящие размеры"},
        {"PutSize", "Поставить новым размером"}};
    f.expectNames(pickers);
    // The order box is named by its caption, as Qt names a box on Linux.
    const auto labels = QAccessible::queryAccessibleInterface(f.find<QWidget>("SortColumn"))
                            ->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Порядок");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.find<QWidget>("WidthsFrom"))
                  ->text(QAccessible::Description),
              "от \u2212230 до +230");
}

// Ctrl+Tab reaches the fifth page; Tab goes through its boxes, the order, the list and the button.
TEST(AlternativesPage, IsReachedByTheKeyboard) {
    Form f;
    f.expectCtrlTabReaches(4, "Подбор");
    EXPECT_EQ(tabThrough(10),
              QStringList({"ToleranceBox", "RimsFrom", "RimsTo", "WidthsFrom", "WidthsTo",
                           "SortColumn", "SortDescending", "AlternativesList", "PutSize", "tabs"}));
    // Typed into a box: only what can become a value gets in.
    auto* rims = f.find<QSpinBox>("RimsTo");
    rims->setFocus();
    QTest::keyClick(rims, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(rims, "x3");
    EXPECT_EQ(rims->value(), 3);
    QTest::keyClick(rims, Qt::Key_Return);
    EXPECT_EQ(rims->text(), "+3");
    EXPECT_EQ(f.find<QLabel>("RimsRange")->text(), "R12–R16");
}

// Labels size themselves to their texts; the letters of each must then lie inside every control
// that holds it and clear of every other control on its page, whatever the report says.
TEST(Form1AtEveryScale, EveryLabelIsWhollyVisibleWhateverTheReportSays) {
    struct Case {
        const char* name;
        QStringList sizes;              // pasted into ComboBox1 to ComboBox6 in turn
        int firstPage = 0;              // the pages checked, from this one on
        const char* marking = nullptr;  // typed into the marking page's box
    };
    const Case cases[] = {
        {"at start", {}},
        {"the start sizes: the car stands higher", {"185", "65", "13", "205", "70", "15"}},
        {"the same size twice: the height stays", {"185", "65", "13", "185", "65", "13"}},
        {"the smallest size to the largest", {"115", "25", "10", "365", "95", "28"}},
        {"the largest size to the smallest", {"365", "95", "28", "115", "25", "10"}},
        // The speedometer page's longest figures: fifteen digits and a sign.
        {"a width of 1e13", {"1e13", "65", "13", "205", "70", "15"}, 2},
        {"a new width of 1e13", {"185", "65", "13", "1e13", "50", "0"}, 2},
        {"differences of fourteen digits", {"1e13", "70", "0", "185", "65", "13"}, 2},
        // The wheels page's widest tyre figures, nearly ten kilometres.
        {"a new width of 9999 m", {"185", "65", "13", "9999999", "50", "0"}, 3},
        // The list's recommended size with as many digits as it shows, and one too many.
        {"long decimals in the recommended size",
         {"185.123456789012", "65.1234567890123", "13.123456789012", "205", "70", "15"},
         4},
        {"too long a recommended size", {"185.1234567890123456", "65", "13", "205", "70", "15"}, 4},
        // The marking page with a letter's button, faults, words not read and the longest rows.
        {"a marking read", {}, 0, "Шина 185R14C 102/100R 94Н XL M+S DOT 2319"},
        {"a marking with faults", {}, 0, "31x10.50R15 LT 94X 258V DOT 0021 DOT 5322 Hakkapeliitta"},
    };
    // The form sets each slash's foot on the frame of the width box to its left: the corner of the
    // stroke, two pixels, lies under that frame.
    const std::map<std::pair<std::string, std::string>, int> formsOwnOverlaps = {
        {{"Label3", "ComboBox1"}, 2}, {{"Label5", "ComboBox4"}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form f;
        for (int n = 1; n <= c.sizes.size(); ++n) f.paste(n, c.sizes[n - 1]);
        if (c.marking != nullptr) {
            f.showPage(markingPageIndex(f));
            f.find<QLineEdit>("MarkingBox")->setText(QString::fromUtf8(c.marking));
            layOutAgain();
        }
        ASSERT_TRUE(f.boxes.empty());
        auto* pages = f.find<QTabWidget>("PageControl1");
        for (int index = c.firstPage; index < pages->count(); ++index) {
            pages->setCurrentIndex(index);
            QCoreApplication::processEvents();  // a page scrolled in its tab lays itself out
            const QWidget* page = pages->widget(index);
            const QList<QWidget*> controls = page->findChildren<QWidget*>();
            for (QLabel* label : page->findChildren<QLabel*>()) {
                screens::bringIntoView(label);  // a page scrolls in its tab
                const QList<QPoint> ink = inkOf(label, page);
                ASSERT_FALSE(ink.isEmpty()) << label->objectName().toStdString();
                // A label hidden with its part of the page (the list, for a size without one)
                // shows nothing to cut.
                if (!label->isVisible()) continue;
                std::map<std::string, int> hidden;  // ink pixels outside a holder or under another
                for (const QWidget* other : controls) {
                    if (other == label || !other->isVisible() || label->isAncestorOf(other)) {
                        continue;
                    }
                    const QRect rect = rectIn(page, other);
                    const bool holds = other->isAncestorOf(label);
                    for (const QPoint& pixel : ink) {
                        if (rect.contains(pixel) != holds)
                            ++hidden[other->objectName().toStdString()];
                    }
                }
                for (const QPoint& pixel : ink) {
                    if (!rectIn(page, label).contains(pixel)) ++hidden["its own edge"];
                    if (!page->rect().contains(pixel)) ++hidden["the page's edge"];
                }
                const std::string name = label->objectName().toStdString();
                for (const auto& [other, pixels] : hidden) {
                    const auto allowed = formsOwnOverlaps.find({name, other});
                    // On a scaled screen the foot's edges fall between whole pixels and touch up
                    // to three more of the frame's.
                    const int scaledAllowance =
                        allowed == formsOwnOverlaps.end()
                            ? 0
                            : allowed->second + (label->devicePixelRatioF() > 1 ? 3 : 0);
                    if (pixels <= scaledAllowance) continue;
                    ADD_FAILURE() << name << " \"" << label->text().toStdString() << "\" is cut by "
                                  << other << " (" << pixels << " pixels)";
                }
            }
        }
    }
}

// At the form's size each page of our own shows its main figures and its picture as it opens,
// without a scroll: the speedometer page all of it, the wheels page its six shifts and its
// picture, with the advice and the table of edges below them.
TEST(Form1AtEveryScale, OurPagesShowTheirFiguresAndPicturesAtStart) {
    const std::pair<int, std::vector<const char*>> pages[] = {
        {2, {"Summary", "Real130", "DiameterPercent", "CaveatSentence", "Picture"}},
        {3,
         {"WheelsSummary", "RimInnerShift", "RimOuterShift", "TyreInnerShift", "TyreOuterShift",
          "CentrePlaneShift", "TrackShift", "SectionPicture"}},
    };
    Form f;
    for (const auto& [page, shown] : pages) {
        f.showPage(page);
        QCoreApplication::processEvents();
        for (const char* name : shown) {
            EXPECT_TRUE(screens::wholeThroughEveryView(f.find<QWidget>(name))) << name;
        }
    }
}

// At the form's size the marking page shows a marking read whole: its box, the reading, the
// table and both buttons, without a scroll.
TEST(Form1AtEveryScale, TheMarkingPageShowsAMarkingReadWithoutAScroll) {
    Form f;
    f.showPage(markingPageIndex(f));
    f.find<QLineEdit>("MarkingBox")->setText("Nokian 205/55 R16 94V XL M+S DOT 2319");
    layOutAgain();
    for (const char* name : {"MarkingBox", "MarkingExample", "ReadingText", "MarkingNotes",
                             "MarkingTable", "ComparisonNote", "PutRecommended", "PutNew"}) {
        EXPECT_TRUE(screens::wholeThroughEveryView(f.find<QWidget>(name))) << name;
    }
    EXPECT_EQ(f.find<QScrollArea>("MarkingArea")->verticalScrollBar()->maximum(), 0);
}

// The wheels page scrolls in its tab at the form's size; its texts keep a margin from the scroll
// bar, the right-hand column of the table of edges among them.
TEST(Form1AtEveryScale, TheWheelsPagesTextsKeepClearOfItsScrollBar) {
    Form f;
    f.showPage(3);
    QCoreApplication::processEvents();
    const auto* area = f.find<QScrollArea>("WheelsArea");
    const QScrollBar* bar = area->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const int barLeft = bar->mapTo(area, QPoint(0, 0)).x();
    for (const QLabel* label : area->widget()->findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        EXPECT_LE(rectIn(area, label).right() + 8, barLeft) << label->objectName().toStdString();
    }
}

// A plain or rich text box without scroll bars shows its whole text when the end of the text, below
// every line that wraps, lies inside its viewport.
template <class TextBox>
void expectWholeText(const TextBox* box) {
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    const QRect last = box->cursorRect(end);
    EXPECT_TRUE(box->viewport()->rect().contains(last))
        << box->objectName().toStdString() << ": the last line ends at y " << last.bottom()
        << ", the box shows " << box->viewport()->height() << " pixels";
}

// The last lines: the shop's ICQ number in both advertisements, the speed symbol ZR in the tables.
TEST(Form1AtEveryScale, EveryTextBoxShowsItsWholeText) {
    Form f;
    expectWholeText(f.find<QPlainTextEdit>("Memo1"));
    f.find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    expectWholeText(f.find<QPlainTextEdit>("Memo2"));
    expectWholeText(f.find<QTextEdit>("RichEdit1"));
}

// The tab captions, the report's caption and every entry of the size lists, each whole.
TEST(Form1AtEveryScale, EveryCaptionAndListEntryIsWhole) {
    Form f;
    const QTabBar* tabs = f.find<QTabWidget>("PageControl1")->tabBar();
    for (int index = 0; index < tabs->count(); ++index) {
        const QRect tab = tabs->tabRect(index);
        EXPECT_TRUE(tabs->rect().contains(tab)) << index;
        EXPECT_GE(tab.width(),
                  tabs->fontMetrics().horizontalAdvance(tabs->tabText(index)) +
                      tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs))
            << index;
    }

    const auto* report = f.find<QGroupBox>("GroupBox1");
    QStyleOptionGroupBox option;
    option.initFrom(report);
    option.text = report->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption = report->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, report);
    EXPECT_TRUE(report->rect().contains(caption)) << caption.x() << "," << caption.y();
    EXPECT_GE(caption.width(), report->fontMetrics().horizontalAdvance(report->title()));
    EXPECT_GE(caption.height(), report->fontMetrics().height());

    for (int n = 1; n <= 6; ++n) {
        const QComboBox* box = f.combo(n);
        for (int row = 0; row < box->count(); ++row) {
            EXPECT_LE(box->lineEdit()->fontMetrics().horizontalAdvance(box->itemText(row)),
                      roomForText(box->lineEdit()))
                << "ComboBox" << n << " \"" << box->itemText(row).toStdString() << '"';
        }
    }
}

// The captions of all six pages on one row across the form, none behind a scroll arrow.
TEST(Form1AtEveryScale, EveryTabStandsOnOneRowWithoutScrollArrows) {
    Form f;
    auto* pages = f.find<QTabWidget>("PageControl1");
    const QStringList captions = {
        "Калькулятор шин", "Таблица индексов нагрузки и индексов скорости",
        "Спидометр",       "Диски",
        "Подбор",          "Маркировка"};
    QCoreApplication::processEvents();
    const QTabBar* tabs = pages->tabBar();
    ASSERT_EQ(tabs->count(), captions.size());
    EXPECT_LE(tabs->sizeHint().width(), pages->width());
    EXPECT_TRUE(pages->rect().contains(tabs->geometry()));
    for (const QToolButton* arrow : tabs->findChildren<QToolButton*>()) {
        EXPECT_FALSE(arrow->isVisible());
    }
    for (int index = 0; index < tabs->count(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(tabs->tabText(index), captions[index]);
        const QRect tab = tabs->tabRect(index);
        EXPECT_TRUE(tabs->rect().contains(tab)) << tab.x() << "+" << tab.width();
        EXPECT_EQ(tab.top(), tabs->tabRect(0).top());  // one row
        EXPECT_GE(tab.width(), tabs->fontMetrics().horizontalAdvance(captions[index]));
    }
}

// Each heading of the list and each figure it can hold whole in its column, every column in view,
// with the widest tolerance and ranges across the whole series.
TEST(Form1AtEveryScale, TheListsHeadingsAndFiguresAreWhole) {
    Form f;
    f.showPage(4);
    f.find<QSpinBox>("ToleranceBox")->setValue(20);
    for (const char* from : {"RimsFrom", "WidthsFrom"}) {
        auto* box = f.find<QSpinBox>(from);
        box->setValue(box->minimum());
    }
    for (const char* to : {"RimsTo", "WidthsTo"}) {
        auto* box = f.find<QSpinBox>(to);
        box->setValue(box->maximum());
    }
    QCoreApplication::processEvents();
    QTableView* list = alternativesList(f);
    const QHeaderView* headings = list->horizontalHeader();
    ASSERT_EQ(list->model()->rowCount(), 837);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(headings->length(), list->viewport()->width());
    QFont bold = list->font();
    bold.setBold(true);
    const QFontMetrics cells(bold);
    for (int column = 0; column < list->model()->columnCount(); ++column) {
        SCOPED_TRACE(column);
        const int room = headings->sectionSize(column);
        for (const QString& figure : columnOf(list, column)) {
            EXPECT_LT(cells.horizontalAdvance(figure), room) << figure.toStdString();
        }
    }
    // Each heading beside the mark of the order, sorted by its column, as the style lays it out.
    for (int sorted = 0; sorted < list->model()->columnCount(); ++sorted) {
        list->sortByColumn(sorted, Qt::AscendingOrder);
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
        for (int column = 0; column < list->model()->columnCount(); ++column) {
            SCOPED_TRACE(testing::Message() << "sorted by " << sorted << ", column " << column);
            QStyleOptionHeader option;
            option.initFrom(headings);
            option.state |= QStyle::State_Horizontal;
            option.rect = QRect(0, 0, headings->sectionSize(column), headings->height());
            option.sortIndicator =
                column == sorted ? QStyleOptionHeader::SortDown : QStyleOptionHeader::None;
            const QRect label =
                headings->style()->subElementRect(QStyle::SE_HeaderLabel, &option, headings);
            const QStringList lines =
                list->model()->headerData(column, Qt::Horizontal).toString().split('\n');
            EXPECT_GE(headings->height(), lines.size() * headings->fontMetrics().lineSpacing());
            for (const QString& line : lines) {
                EXPECT_LE(headings->fontMetrics().horizontalAdvance(line), label.width())
                    << line.toStdString();
            }
        }
    }
}

// Every control, the report's frame and labels among them, draws in the form face. The frame is
// styled by a style sheet, so it takes its face from the application's font rather than from the
// form: the application's font is the form face, and the caption keeps the group's 21 pixels.
TEST(Form1AtEveryScale, EveryControlDrawsInTheFormsFace) {
    Form f;
    f.showEveryPage();
    const QString face = f.form.fontInfo().family();
    EXPECT_TRUE(gui::formFaceFamilies().contains(face)) << face.toStdString();  // not a fallback
    const auto* report = f.find<QGroupBox>("GroupBox1");
    EXPECT_EQ(report->fontInfo().family(), face);
    EXPECT_EQ(report->fontInfo().pixelSize(), 21);
    for (const QWidget* widget : f.form.findChildren<QWidget*>()) {
        EXPECT_EQ(widget->fontInfo().family(), face) << widget->objectName().toStdString();
    }
}

TEST(Form1, ADesktopsApplicationFontLeavesTheFormsFaces) {
    Form f;
    f.showEveryPage();
    faces::expectKeptUnderAnotherApplicationFont(&f.form);
}

// A page first shown after a desktop theme set another application font: its controls take the
// faces they would have taken had it been shown before.
TEST(Form1, APageShownFirstUnderADesktopsApplicationFontTakesTheFormsFaces) {
    Form shownBefore;
    shownBefore.showEveryPage();
    const std::vector<faces::Face> expected = faces::facesOf(&shownBefore.form);
    Form f;
    const faces::AnotherApplicationFont themed;
    f.showEveryPage();
    faces::expectFaces(&f.form, expected);
}

TEST(Form1, BothPicturesDecodeToTheirSizesWhenFirstDrawn) {
    sizecompare::window::TForm1 hidden;
    EXPECT_TRUE(hidden.findChild<gui::JpegImage*>("Image1")->picture().isNull());

    Form f;
    f.form.grab();
    const auto* tyre = f.find<gui::JpegImage>("Image1");
    const auto* banner = f.find<gui::JpegImage>("Image2");
    EXPECT_EQ(tyre->picture().size(), QSize(334, 264));
    EXPECT_EQ(banner->picture().size(), QSize(276, 35));
    EXPECT_EQ(tyre->picture().format(), QImage::Format_RGB888);
    EXPECT_TRUE(f.boxes.empty());
    EXPECT_FALSE(sizecompare::window::TForm1::mainIcon().isNull());
}

// Scaled screens draw each picture's twin: the same drawing at twice the size, so that it takes
// the picture's place exactly.
TEST(Form1, EachPictureHasATwinOfTwiceItsSize) {
    Form f;
    for (const char* name : {"Image1", "Image2"}) {
        SCOPED_TRACE(name);
        const QString source = f.find<gui::JpegImage>(name)->source();
        QSize sizes[2];
        for (int scale : {1, 2}) {
            QFile file(scale == 1 ? source : gui::JpegImage::doubleDensitySource(source));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            sizes[scale - 1] = gui::decodeJpeg(file.readAll()).size();
        }
        EXPECT_EQ(sizes[1], sizes[0] * 2);
    }
}

// Every text reads under every colour scheme: those on the white form stay dark on it, those in
// the boxes follow the scheme with their boxes.
class Form1Colours : public testing::TestWithParam<const char*> {};

TEST_P(Form1Colours, EveryTextReads) {
    const legibility::SchemeInUse scheme(GetParam());
    Form f;
    f.paste(1, QStringLiteral("195"));  // a report with every value and the conclusion
    auto* window = &f.form;
    legibility::expectEveryTextReads(window);  // on every page

    const auto* report = f.find<QGroupBox>(QStringLiteral("GroupBox1"));
    QStyleOptionGroupBox option;
    option.initFrom(report);
    option.text = report->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    EXPECT_TRUE(
        legibility::reads(window, report,
                          report->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, report)));
    const QTabBar* tabs = f.find<QTabWidget>(QStringLiteral("PageControl1"))->tabBar();
    // The tabs in the scheme's own colours, their tighter style notwithstanding.
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::ButtonText}) {
        EXPECT_EQ(tabs->palette().color(role), QApplication::palette(tabs).color(role)) << role;
    }
    for (int tab = 0; tab < tabs->count(); ++tab) {
        EXPECT_TRUE(legibility::reads(window, tabs, tabs->tabRect(tab).adjusted(4, 4, -4, -4)))
            << "tab " << tab;
    }
    EXPECT_TRUE(f.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Schemes, Form1Colours, testing::ValuesIn(legibility::kSchemes),
                         legibility::schemeTestName);

// The page "Маркировка": a whole marking typed in its box, read part by part, and its size put
// into the first page.

QTableView* markingTable(Form& f) { return f.find<QTableView>("MarkingTable"); }

// The texts of one column of the marking's table, row by row.
QStringList markingColumn(Form& f, int column) {
    const QAbstractItemModel* model = markingTable(f)->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        texts.append(model->index(row, column).data().toString());
    }
    return texts;
}

// Types into the control that has the focus, as a person does, Cyrillic letters included.
void typeHere(const QString& text) { typeText(QApplication::focusWidget(), text); }

QString nb(const char* figure, const char* unit) {
    return QString::fromUtf8(figure) + QChar::Nbsp + QString::fromUtf8(unit);
}

TEST(MarkingPage, ReadsAWholeMarkingTypedAfterCtrlTab) {
    Form f;
    ctrlTabToTheMarkingPage(f);
    ASSERT_EQ(focusName(), "MarkingBox");
    const auto textOf = [&f](const char* name) { return f.find<QLabel>(name)->text(); };
    EXPECT_EQ(textOf("MarkingExample"), "Например: 205/55 R16 94V XL M+S DOT 2319");
    EXPECT_EQ(textOf("ReadingText"), "Маркировка не введена.");
    EXPECT_EQ(f.find<QLineEdit>("MarkingBox")->maxLength(), 32767);

    typeHere("205/55 R16 94V XL M+S DOT 2319");
    EXPECT_EQ(textOf("ReadingText"), "Прочитано: 205/55\u00A0R16 94V XL M+S DOT 2319");
    EXPECT_EQ(textOf("MarkingNotes"), "Все части маркировки прочитаны.");
    EXPECT_EQ(markingColumn(f, 0), QStringList({"205", "55", "R", "16", "205/55\u00A0R16", "94",
                                                "V", "XL", "M+S", "DOT", "2319"}));
    // 205 x 0,55 = 112,75; 2 x 112,75 + 16 x 25,4 = 631,9.
    const QStringList values = markingColumn(f, 2);
    ASSERT_EQ(values.size(), 11);
    EXPECT_EQ(values.mid(0, 10), QStringList({nb("205.0", "мм"), nb("112.8", "мм"), "—",
                                              nb("406.4", "мм"), nb("631.9", "мм"), nb("670", "кг"),
                                              "до " + nb("240", "км/ч"), "—", "—", "—"}));
    // The age is today's: of years at least, from week 23 of 2019 on.
    EXPECT_TRUE(QRegularExpression("^\\d+ (год|года|лет)( \\d+ (месяц|месяца|месяцев))?$")
                    .match(values[10])
                    .hasMatch())
        << values[10].toStdString();
    const QStringList meanings = markingColumn(f, 1);
    EXPECT_TRUE(meanings[10].contains("неделя 23 2019 года: 9–15 июня"))
        << meanings[10].toStdString();
    EXPECT_TRUE(meanings[5].startsWith("Индекс нагрузки")) << meanings[5].toStdString();
    EXPECT_EQ(textOf("ComparisonNote"),
              "Размер для сравнения на первой странице: 205/55\u00A0R16.");
    EXPECT_TRUE(f.runs.empty());
    EXPECT_TRUE(f.boxes.empty());

    // Erased, the page says so again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(textOf("ReadingText"), "Маркировка не введена.");
    EXPECT_TRUE(markingColumn(f, 0).isEmpty());
    EXPECT_FALSE(f.find<QPushButton>("PutRecommended")->isEnabled());
}

// Each part that cannot be read is named with its place, the words not known are listed, and
// what can be read is shown all the same; the figures in the regional separator.
TEST(MarkingPage, NamesThePartsItCannotReadAndShowsTheRest) {
    Form f(U',');
    ctrlTabToTheMarkingPage(f);
    typeHere("Nokian 205/55R16 94X DOT 0021");
    EXPECT_EQ(f.find<QLabel>("ReadingText")->text(), "Прочитано: 205/55\u00A0R16");
    EXPECT_EQ(f.find<QLabel>("MarkingNotes")->text(),
              "«X» (знак 20): не индекс скорости; индексы скорости — A1–A8 и буквы B–Y, кроме I, O "
              "и X.\n"
              "«0021» (знаки 26–29): недели 00 не бывает; недели DOT считаются с 01.\n"
              "Не прочитано: «Nokian» (знаки 1–6). Таких слов (например, названия производителя "
              "или модели) страница не расшифровывает.");
    EXPECT_EQ(markingColumn(f, 0),
              QStringList({"205", "55", "R", "16", "205/55\u00A0R16", "94", "DOT"}));
    EXPECT_EQ(markingColumn(f, 2)[4], nb("631,9", "мм"));
    EXPECT_TRUE(f.find<QPushButton>("PutNew")->isEnabled());

    // A size the comparison cannot take: the sentence says why, and neither button puts it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    typeHere("11R22.5 148/145M");
    EXPECT_EQ(f.find<QLabel>("ComparisonNote")->text(),
              "Размер 11\u00A0R22.5 не сравнить: в стандартном метрическом ряду диски от 12 до 24 "
              "целых дюймов.");
    EXPECT_FALSE(f.find<QPushButton>("PutRecommended")->isEnabled());
    EXPECT_FALSE(f.find<QPushButton>("PutNew")->isEnabled());
    EXPECT_TRUE(f.boxes.empty());
}

// A word longer than a line, many faults, and the longest text the box takes: every sentence
// wraps within the page, which scrolls, and the table keeps its columns.
TEST(MarkingPage, LongTextsWrapAndScrollWithinThePage) {
    Form f;
    ctrlTabToTheMarkingPage(f);
    auto* box = f.find<QLineEdit>("MarkingBox");
    auto* area = f.find<QScrollArea>("MarkingArea");
    const auto wholeWithin = [&](const char* name) {
        const QLabel* label = f.find<QLabel>(name);
        EXPECT_LE(label->width(), area->viewport()->width()) << name;
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
    };
    box->setText("205/55R16 " + QString(3000, QChar(0x416)) + " 94V");
    layOutAgain();
    EXPECT_EQ(f.find<QLabel>("ReadingText")->text(), "Прочитано: 205/55\u00A0R16 94V");
    wholeWithin("MarkingNotes");

    box->setText(QString("94X ").repeated(40));
    layOutAgain();
    wholeWithin("MarkingNotes");
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);

    QString longest;
    while (longest.size() + 3 <= 32767) longest += "XL ";
    box->setText(longest + "XLX");
    EXPECT_EQ(box->text().size(), 32767);
    layOutAgain();
    EXPECT_EQ(markingTable(f)->model()->rowCount(), 64);
    wholeWithin("ReadingText");
    wholeWithin("MarkingNotes");
    EXPECT_TRUE(f.find<QLabel>("MarkingNotes")->text().contains("не бывает больше 64 частей"));
    const QHeaderView* columns = markingTable(f)->horizontalHeader();
    EXPECT_EQ(columns->length(), markingTable(f)->viewport()->width());
}

// A Cyrillic speed symbol that sounds like another offers that reading on a button, one key
// away; the choice stays while the marking is typed on around it.
TEST(MarkingPage, OffersTheOtherReadingOfACyrillicSpeedSymbol) {
    Form f;
    ctrlTabToTheMarkingPage(f);
    auto* box = f.find<QLineEdit>("MarkingBox");
    typeHere("205/55 R16 94Н");
    const auto reading = [&f] { return f.find<QLabel>("ReadingText")->text(); };
    const auto speed = [&f] { return markingColumn(f, 2).at(6); };
    EXPECT_EQ(reading(), "Прочитано: 205/55\u00A0R16 94H");
    EXPECT_EQ(speed(), "до " + nb("210", "км/ч"));
    EXPECT_TRUE(markingColumn(f, 1).at(6).contains("по звучанию это N"));

    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(focusName(), "LetterChoice1");
    auto* choice = f.find<QPushButton>("LetterChoice1");
    EXPECT_EQ(choice->text(), "Читать «Н» (знак 14) как N — до " + nb("140", "км/ч"));
    QTest::keyClick(choice, Qt::Key_Space);
    EXPECT_EQ(reading(), "Прочитано: 205/55\u00A0R16 94N");
    EXPECT_EQ(speed(), "до " + nb("140", "км/ч"));
    EXPECT_EQ(focusName(), "LetterChoice1");
    EXPECT_EQ(choice->text(), "Читать «Н» (знак 14) как H — до " + nb("210", "км/ч"));

    // Typed on after it and before it, the letter keeps the reading chosen.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    typeHere(" XL");
    QTest::keyClick(box, Qt::Key_Home);
    typeHere("Шина ");
    EXPECT_EQ(reading(), "Прочитано: 205/55\u00A0R16 94N XL");
    EXPECT_EQ(choice->text(), "Читать «Н» (знак 19) как H — до " + nb("210", "км/ч"));
    // Tab: the box, the letter, the table, the two buttons, the page itself, back to the tabs.
    EXPECT_EQ(tabThrough(6), QStringList({"LetterChoice1", "MarkingTable", "PutRecommended",
                                          "PutNew", "MarkingArea", "tabs"}));
    QTest::keyClick(choice, Qt::Key_Space);
    EXPECT_EQ(reading(), "Прочитано: 205/55\u00A0R16 94H XL");

    // Two letters, two buttons in the order of the text; a letter retyped reads as it looks.
    box->setText("205/55 R16 94Н 121/119R 120В");
    ASSERT_TRUE(f.find<QPushButton>("LetterChoice2")->isVisible());
    QTest::keyClick(f.find<QPushButton>("LetterChoice2"), Qt::Key_Space);
    EXPECT_EQ(reading(), "Прочитано: 205/55\u00A0R16 94H 121/119R 120V");
    box->setText("205/55 R16 94Н");
    EXPECT_FALSE(f.find<QPushButton>("LetterChoice2")->isVisible());
    box->setText("205/55 R16 94Н 121/119R 120В");
    EXPECT_EQ(reading(), "Прочитано: 205/55\u00A0R16 94H 121/119R 120B");
    EXPECT_TRUE(f.runs.empty());
}

// Each button puts the size read into its row of the first page: the report runs once for the
// whole size, every page follows, and the page says what the size replaced.
TEST(MarkingPage, PutsTheSizeReadIntoEitherRowOfTheFirstPage) {
    Form f;
    ctrlTabToTheMarkingPage(f);
    typeHere("205/55 R16 94V");
    const auto note = [&f] { return f.find<QLabel>("ComparisonNote")->text(); };
    auto* recommended = f.find<QPushButton>("PutRecommended");
    auto* chosen = f.find<QPushButton>("PutNew");

    QTest::mouseClick(recommended, Qt::LeftButton);
    ASSERT_EQ(f.runs.size(), 1u);
    EXPECT_EQ(f.runs[0], QStringList({"205", "55", "16", "205", "70", "15"}));
    EXPECT_EQ(f.find<QLabel>("Label8")->text(), "205");
    EXPECT_EQ(f.find<QLabel>("Label10")->text(), "631.9");
    EXPECT_TRUE(
        note().endsWith("\nРекомендованным размером на первой странице поставлен "
                        "205/55\u00A0R16 вместо 185/65\u00A0R13."))
        << note().toStdString();

    chosen->setFocus();
    QTest::keyClick(chosen, Qt::Key_Space);
    ASSERT_EQ(f.runs.size(), 2u);
    EXPECT_EQ(f.runs[1], QStringList({"205", "55", "16", "205", "55", "16"}));
    EXPECT_EQ(f.find<QLabel>("Label27")->text(),
              "Вывод: Высота Вашего Автомобиля осталось прежней");
    EXPECT_TRUE(
        note().endsWith("\nНовым размером на первой странице поставлен 205/55\u00A0R16 "
                        "вместо 205/70\u00A0R15."));
    // The row holds it already: nothing runs.
    QTest::keyClick(chosen, Qt::Key_Space);
    EXPECT_EQ(f.runs.size(), 2u);
    EXPECT_TRUE(note().endsWith("\nНовый размер на первой странице уже 205/55\u00A0R16."));
    EXPECT_TRUE(f.boxes.empty());

    f.showPage(2);
    EXPECT_EQ(f.find<QLabel>("DiameterRecommended")->text(), "631.9");
    EXPECT_EQ(f.find<QLabel>("DiameterChosen")->text(), "631.9");
}

// Where the marking has no metric size of its own, the size put is the one its sentence names, in
// the regional separator, and the report takes it without an error box.
TEST(MarkingPage, PutsTheSizeItsSentenceNames) {
    struct Case {
        const char* marking;
        QStringList size;  // width, aspect, rim
        const char* sentence;
    };
    const Case cases[] = {
        {"31x10.50R15 LT 109Q",
         {"265", "75", "15"},
         "Размер для сравнения на первой странице: 265/75\u00A0R15. Для сравнения взят ближайший "
         "размер стандартного метрического ряда 265/75\u00A0R15: у 31x10.50\u00A0R15\u00A0LT "
         "диаметр и ширина в "
         "дюймах."},
        {"185R14C 102/100R",
         {"185", "82", "14"},
         "Размер для сравнения на первой странице: 185/82\u00A0R14. Профиля в маркировке нет: для "
         "сравнения взят обычный для таких шин профиль 82\u00A0%."},
        {"215/75 R17.5",
         {"215", "75", "17,5"},
         "Размер для сравнения на первой странице: 215/75\u00A0R17,5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marking);
        Form f(U',');
        ctrlTabToTheMarkingPage(f);
        typeHere(QString::fromUtf8(c.marking));
        EXPECT_EQ(f.find<QLabel>("ComparisonNote")->text(), QString::fromUtf8(c.sentence));
        QTest::mouseClick(f.find<QPushButton>("PutNew"), Qt::LeftButton);
        ASSERT_EQ(f.runs.size(), 1u);
        EXPECT_EQ(f.runs[0], QStringList({"185", "65", "13"}) + c.size);
        EXPECT_TRUE(f.boxes.empty());
    }
}

// A click on the page's tab or Ctrl+Tab gives the typing to the marking's box, the first time and
// every time; the arrow keys along the tab bar leave the focus there.
TEST(MarkingPage, TakesTheTypingWhenReachedByAClickOrCtrlTab) {
    struct Case {
        const char* name;
        std::function<void(Form&)> reach;
        QString focus;
    };
    const auto clickTab = [](Form& f, int index) {
        QTabBar* tabs = f.find<QTabWidget>("PageControl1")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    };
    const auto tabBar = [](Form& f) { return f.find<QTabWidget>("PageControl1")->tabBar(); };
    const Case cases[] = {
        {"Ctrl+Tab from the first page", [](Form& f) { ctrlTabToTheMarkingPage(f); }, "MarkingBox"},
        {"Ctrl+Shift+Tab from the first page, a second time",
         [](Form& f) {
             ctrlTabToTheMarkingPage(f);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
             f.combo(2)->setFocus();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                             Qt::ControlModifier | Qt::ShiftModifier);
         },
         "MarkingBox"},
        {"Ctrl+Tab with the focus on the tab bar",
         [tabBar](Form& f) {
             f.showPage(markingPageIndex(f) - 1);
             tabBar(f)->setFocus();
             QTest::keyClick(tabBar(f), Qt::Key_Tab, Qt::ControlModifier);
         },
         "MarkingBox"},
        {"a click on its tab", [clickTab](Form& f) { clickTab(f, markingPageIndex(f)); },
         "MarkingBox"},
        {"a click on its tab with the focus on the tab bar, a second time",
         [clickTab, tabBar](Form& f) {
             clickTab(f, markingPageIndex(f));
             clickTab(f, 0);
             tabBar(f)->setFocus();
             clickTab(f, markingPageIndex(f));
         },
         "MarkingBox"},
        {"the arrow keys along the tab bar",
         [tabBar](Form& f) {
             tabBar(f)->setFocus();
             while (f.find<QTabWidget>("PageControl1")->currentIndex() != markingPageIndex(f)) {
                 QTest::keyClick(tabBar(f), Qt::Key_Right);
             }
         },
         "tabs"},
        {"the arrow keys along the tab bar, a second time",
         [tabBar](Form& f) {
             f.showPage(markingPageIndex(f));
             tabBar(f)->setFocus();
             QTest::keyClick(tabBar(f), Qt::Key_Left);
             QTest::keyClick(tabBar(f), Qt::Key_Right);
         },
         "tabs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form f;
        c.reach(f);
        ASSERT_EQ(f.find<QTabWidget>("PageControl1")->currentIndex(), markingPageIndex(f));
        EXPECT_EQ(focusName(), c.focus);
        typeHere("94V");
        EXPECT_EQ(f.find<QLineEdit>("MarkingBox")->text(), c.focus == "MarkingBox" ? "94V" : "");
    }
}

TEST(MarkingPage, ScreenReadersHearEveryControlAndCell) {
    Form f;
    ctrlTabToTheMarkingPage(f);
    typeHere("185R14C 102/100R");
    const std::pair<const char*, const char*> names[] = {
        {"MarkingBox", "Маркировка шины"},
        {"MarkingTable", "Части маркировки"},
        {"PutRecommended",
         "Поставить размер из маркировки рекомендованным размером на первой странице"},
        {"PutNew", "Поставить размер из маркировки новым размером на первой странице"}};
    for (const auto& [control, name] : names) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(f.find<QWidget>(control))
                      ->text(QAccessible::Name),
                  QString::fromUtf8(name))
            << control;
    }
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(markingTable(f))->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 8);
    const auto cell = [table](int row, int column) {
        return table->cellAt(row, column)->text(QAccessible::Name);
    };
    EXPECT_EQ(cell(0, 0), "185");
    EXPECT_EQ(cell(0, 2), "185, значение: " + nb("185.0", "мм"));
    EXPECT_EQ(cell(4, 2),
              "185\u00A0R14C при 82" + QString(QChar::Nbsp) + "%, значение: " + nb("659.0", "мм"));
    EXPECT_EQ(cell(6, 2), "102/100, значение: " + nb("850", "кг") + " / " + nb("800", "кг"));
    EXPECT_EQ(cell(7, 2), "R, значение: до " + nb("170", "км/ч"));
    EXPECT_EQ(cell(3, 2), "C, значение: —");
    EXPECT_TRUE(cell(6, 1).startsWith("102/100, что означает: Индекс нагрузки: 102 — "))
        << cell(6, 1).toStdString();
}

// Every text of the page reads under every colour scheme, with a marking read, its faults and a
// letter's button on it.
TEST_P(Form1Colours, EveryTextOfTheMarkingPageReads) {
    const legibility::SchemeInUse scheme(GetParam());
    Form f;
    ctrlTabToTheMarkingPage(f);
    typeHere("Шина 205/55 R16 94Н 258V DOT 2319");
    legibility::expectEveryTextReads(&f.form);
}

}  // namespace
