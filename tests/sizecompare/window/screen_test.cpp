// The comparison window on the screen CTest describes: untouched where the form fits, reachable to
// its last line where it does not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gui/regional_settings.h"
#include "gui/screen_fit.h"
#include "sizecompare/window/start_up.h"
#include "support/error_boxes.h"
#include "support/qt_printers.h"
#include "support/screen_checks.h"

namespace {

const QSize kFormSize(641, 777);
const QPoint kFormPlace(327, 22);

bool roomOn(const QScreen* screen) { return screens::roomFor(screen, "sizecompare"); }

class ComparisonOnThisScreen : public testing::Test {
  protected:
    void SetUp() override {
        gui::RegionalSettings::pin(U'.');
        form = sizecompare::window::createForm1();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*form));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*form));
    }
    void TearDown() override {
        form.reset();
        gui::RegionalSettings::pin(std::nullopt);
    }

    template <class Widget = QWidget>
    Widget* find(const char* name) {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    error_boxes::Recorder boxes;
    std::unique_ptr<sizecompare::window::TForm1> form;
};

TEST_F(ComparisonOnThisScreen, TheWindowIsTheFormWhereItFitsAndFitsTheScreenWhereNot) {
    screens::expectFitsItsScreen(&*form, kFormSize, kFormPlace, roomOn(form->screen()));
    if (roomOn(form->screen())) {
        EXPECT_EQ(find("PageControl1")->parentWidget(), &*form);
        EXPECT_EQ(find("PageControl1")->geometry(), QRect(QPoint(0, 0), kFormSize));
    }
}

// A person types a new width, then turns the wheel over the window until the conclusion shows.
TEST_F(ComparisonOnThisScreen, ANewWidthAndTheWheelBringTheConclusionIntoView) {
    auto* width = find<QComboBox>("ComboBox1");
    width->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(width, QStringLiteral("185"));
    const auto* conclusion = find<QLabel>("Label27");
    EXPECT_EQ(conclusion->text(), QStringLiteral("Вывод: Ваш Автомобиль станет выше на 48.65 мм."));
    EXPECT_TRUE(screens::scrollIntoViewWithTheWheel(&*form, conclusion));
    EXPECT_TRUE(screens::wholeInView(&*form, find("Label26")));  // the last row of the report
    EXPECT_TRUE(boxes.empty());
}

// In a window that scrolls, the wheel over a picker scrolls the window and leaves the picker, its
// text and the focus alone; only the picker that has the focus steps through its list. Where the
// window does not scroll, a picker takes the wheel, and the focus with it, as it always has. So it
// is on the first page, and on a page built only when first shown, after the window began to
// scroll.
struct Picker {
    const char* name;
    int page;
    const char* focused;  // another control of its page, which has the focus first
    const char* text;
    const char* next;  // the entry after the text
};

void PrintTo(const Picker& picker, std::ostream* out) { *out << picker.name; }

class TheWheelOverAPicker : public ComparisonOnThisScreen,
                            public testing::WithParamInterface<Picker> {};

TEST_P(TheWheelOverAPicker, ScrollsAWindowThatScrolls) {
    const Picker& picker = GetParam();
    find<QTabWidget>("PageControl1")->setCurrentIndex(picker.page);
    auto* box = find<QComboBox>(picker.name);
    find(picker.focused)->setFocus(Qt::OtherFocusReason);
    const QScrollArea* scroll = gui::ScreenFit::scrollArea(&*form);
    ASSERT_TRUE(screens::wholeInView(&*form, box));
    screens::turnWheelDownAt(&*form, screens::rectIn(&*form, box).center());
    if (scroll == nullptr) {
        EXPECT_EQ(box->currentText(), QString::fromLatin1(picker.next));
        EXPECT_TRUE(box->hasFocus());
        return;
    }
    EXPECT_EQ(box->currentText(), QString::fromLatin1(picker.text));
    EXPECT_FALSE(box->hasFocus());
    const int scrolled = scroll->verticalScrollBar()->value();
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(find<QLabel>("Label27")->text(), QStringLiteral("НЕТ ДАННЫХ"));  // nothing ran

    box->setFocus(Qt::TabFocusReason);
    screens::turnWheelDownAt(&*form, screens::rectIn(&*form, box).center());
    EXPECT_EQ(box->currentText(), QString::fromLatin1(picker.next));
    EXPECT_EQ(scroll->verticalScrollBar()->value(), scrolled);
}

INSTANTIATE_TEST_SUITE_P(
    Pickers, TheWheelOverAPicker,
    testing::Values(Picker{"ComboBox2", 0, "ComboBox1", "65", "70"},
                    Picker{"RecommendedOffset", 3, "RecommendedWidth", "35", "36"}),
    [](const testing::TestParamInfo<Picker>& shown) { return std::string(shown.param.name); });

// Our pages scroll once: in an area of their own where the window has the room, with the window
// where it has not; two scroll bars never stand side by side. The wheel alone, and the keys alone,
// bring every figure, sentence and the picture into view.
struct OwnPage {
    const char* name;
    int index;
    const char* lastControl;  // before the page itself in the Tab order
    const char* area;
    const char* picture;
};

void PrintTo(const OwnPage& page, std::ostream* out) { *out << page.name; }

class OurPage : public ComparisonOnThisScreen, public testing::WithParamInterface<OwnPage> {
  protected:
    // The page in front, laid out.
    QScrollArea* show() {
        find<QTabWidget>("PageControl1")->setCurrentIndex(GetParam().index);
        QCoreApplication::processEvents();
        return find<QScrollArea>(GetParam().area);
    }

    // The page's texts and its picture, each once in view as far as the view shows it.
    std::vector<const QWidget*> partsOf(const QScrollArea* area) {
        std::vector<const QWidget*> parts = {find(GetParam().picture)};
        for (const QLabel* label : area->widget()->findChildren<QLabel*>()) {
            if (label->isVisible()) parts.push_back(label);
        }
        return parts;
    }

    // The vertical scroll bars of the window in view.
    int verticalScrollBars() {
        int shown = 0;
        for (const QScrollBar* bar : form->findChildren<QScrollBar*>()) {
            if (bar->window() == &*form && bar->orientation() == Qt::Vertical && bar->isVisible()) {
                ++shown;
            }
        }
        return shown;
    }

    // Moves the page by `step` until every part has been in view; the parts never seen.
    template <class Step>
    QStringList neverSeen(const QScrollArea* area, Step step) {
        std::vector<const QWidget*> parts = partsOf(area);
        for (int move = 0; move < 100 && !parts.empty(); ++move) {
            std::erase_if(parts, [](const QWidget* part) { return screens::rowsInView(part); });
            EXPECT_LE(verticalScrollBars(), 1);
            step();
        }
        QStringList names;
        for (const QWidget* part : parts) names.append(part->objectName());
        return names;
    }
};

TEST_P(OurPage, ScrollsOnceAndTheWheelBringsEveryPartIntoView) {
    QScrollArea* area = show();
    const QScrollArea* window = gui::ScreenFit::scrollArea(&*form);
    EXPECT_EQ(window == nullptr, roomOn(form->screen()));
    EXPECT_LE(verticalScrollBars(), 1);  // the window's or the page's own
    if (window != nullptr) {
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    }
    // The wheel over the middle of the page, where its figures stand.
    const QPoint middle =
        screens::rectIn(&*form, area).intersected(screens::shownPart(&*form)).center();
    EXPECT_EQ(neverSeen(area, [&] { screens::turnWheelDownAt(&*form, middle); }), QStringList());
    if (window != nullptr) {
        EXPECT_GT(window->verticalScrollBar()->value(), 0);
        EXPECT_EQ(area->verticalScrollBar()->value(), 0);  // the page moved with the window
    }
    EXPECT_TRUE(boxes.empty());
}

// Tab goes on from the page's last control to the page itself, from its start; the Down arrow
// moves it, or the window around it, by a line, Page Down by a view to its end, and Page Up and
// Home back.
TEST_P(OurPage, TheKeysBringEveryPartIntoView) {
    QScrollArea* area = show();
    const QWidget* last = find(GetParam().lastControl);
    find(GetParam().lastControl)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), area);
    EXPECT_TRUE(screens::wholeThroughEveryView(last));
    EXPECT_EQ(neverSeen(area, [&] { QTest::keyClick(area, Qt::Key_Down); }), QStringList());

    QTest::keyClick(area, Qt::Key_Home);
    EXPECT_TRUE(screens::wholeThroughEveryView(last));
    const QWidget* end = partsOf(area).back();
    for (int page = 0; page < 10 && !screens::rowsInView(end); ++page) {
        QTest::keyClick(area, Qt::Key_PageDown);
    }
    EXPECT_TRUE(screens::rowsInView(end)) << end->objectName().toStdString();
    for (int page = 0; page < 10 && !screens::wholeThroughEveryView(last); ++page) {
        QTest::keyClick(area, Qt::Key_PageUp);
    }
    EXPECT_TRUE(screens::wholeThroughEveryView(last));
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, OurPage,
    testing::Values(OwnPage{"Speedometer", 2, "SpeedBox", "SpeedometerArea", "Picture"},
                    OwnPage{"Wheels", 3, "Spacer", "WheelsArea", "SectionPicture"},
                    OwnPage{"Marking", 5, "MarkingTable", "MarkingArea", "MarkingTable"}),
    [](const testing::TestParamInfo<OwnPage>& shown) { return std::string(shown.param.name); });

// Tab brings each control it reaches into view: the six size boxes, the advertisement, the tabs.
TEST_F(ComparisonOnThisScreen, EveryControlThatTabReachesComesIntoView) {
    find("ComboBox1")->setFocus(Qt::TabFocusReason);
    screens::expectTabBringsEachControlIntoView(&*form, 10);
}

// The list of the sizes that fit, on the fifth page: at the form's size it shows its first rows
// below the page's boxes, the whole page in the window; where the window scrolls, the wheel over
// the list scrolls its rows and leaves the window, and elsewhere scrolls the window; the keys
// reach every row.
TEST_F(ComparisonOnThisScreen, TheListScrollsItsRowsAndTheWindowTheRest) {
    find<QTabWidget>("PageControl1")->setCurrentIndex(4);
    auto* list = find<QTableView>("AlternativesList");
    const QScrollArea* scroll = gui::ScreenFit::scrollArea(&*form);
    if (scroll == nullptr) {
        for (const char* name : {"ToleranceBox", "WidthsTo", "CountSentence", "AlternativesList",
                                 "PutSize", "AdviceSentence"}) {
            EXPECT_TRUE(screens::wholeInView(&*form, find(name))) << name;
        }
        EXPECT_GE(list->viewport()->height(), 10 * list->verticalHeader()->defaultSectionSize());
    }
    const int windowAt = scroll != nullptr ? scroll->verticalScrollBar()->value() : 0;
    const QRect rows = screens::rectIn(&*form, list->viewport()) & screens::shownPart(&*form);
    ASSERT_FALSE(rows.isEmpty());
    screens::turnWheelDownAt(&*form, rows.center());
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(list->hasFocus());
    if (scroll != nullptr) {
        EXPECT_EQ(scroll->verticalScrollBar()->value(), windowAt);
        screens::turnWheelDownAt(&*form, screens::rectIn(&*form, find("CountSentence")).center());
        EXPECT_GT(scroll->verticalScrollBar()->value(), windowAt);
    }

    list->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(screens::asMuchInViewAsFits(&*form, list));
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown}) {
        QTest::keyClick(list, key);
        const QModelIndex current = list->currentIndex();
        ASSERT_TRUE(current.isValid());
        if (key == Qt::Key_End) {
            EXPECT_EQ(current.row(), list->model()->rowCount() - 1);
        } else if (key == Qt::Key_Home) {
            EXPECT_EQ(current.row(), 0);
        }
        EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(current))) << key;
        EXPECT_TRUE(screens::asMuchInViewAsFits(&*form, list)) << key;
    }
    EXPECT_TRUE(boxes.empty());
}

// Where there is another screen, the window fits each screen it is moved to, and takes the form's
// own size and tree again where it has the room.
TEST_F(ComparisonOnThisScreen, FitsEachScreenItMovesTo) {
    const QList<QScreen*> all = QGuiApplication::screens();
    if (all.size() < 2) GTEST_SKIP() << "one screen";
    for (QScreen* screen : {all[1], all[0], all[1]}) {
        SCOPED_TRACE(screen->name().toStdString());
        form->move(screen->availableGeometry().topLeft() + kFormPlace);
        QCoreApplication::processEvents();
        ASSERT_EQ(form->screen(), screen);
        const QRect area = screen->availableGeometry();
        const QRect frame = form->frameGeometry();
        EXPECT_TRUE(area.contains(frame));
        EXPECT_EQ(gui::ScreenFit::scrollArea(&*form) == nullptr, roomOn(screen));
        if (roomOn(screen)) {
            EXPECT_EQ(form->size(), kFormSize);
        }
    }
}

}  // namespace
