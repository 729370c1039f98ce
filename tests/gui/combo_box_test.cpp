#include "gui/combo_box.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "support/list_click.h"
#include "support/qt_printers.h"

namespace {

// A shown window with one combo box reading "125" from the list 115, 125, 135, 145, " ", and the
// texts it reported, in order.
struct Window {
    QWidget top;
    gui::ComboBox* box = new gui::ComboBox(&top);
    QStringList reported;

    Window() {
        box->addItems({"115", "125", "135", "145", " "});
        box->setCurrentIndex(1);
        box->setGeometry(10, 10, 65, 32);
        QObject::connect(box, &gui::ComboBox::changed, &top,
                         [this] { reported.append(box->currentText()); });
        top.resize(200, 300);
        top.show();
        top.activateWindow();
        box->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
    }

    void clickEntry(int row) { clickListEntry(box, row); }
};

TEST(ComboBox, ReportsEachChangeOfItsTextOnce) {
    struct Case {
        const char* name;
        std::function<void(Window&)> act;
        QStringList reported;
        QString text;
    };
    const Case cases[] = {
        {"a typed character",
         [](Window& w) { QTest::keyClick(w.box, Qt::Key_5); },
         {"1255"},
         "1255"},
        {"Backspace", [](Window& w) { QTest::keyClick(w.box, Qt::Key_Backspace); }, {"12"}, "12"},
        {"typing over the whole text, one character at a time",
         [](Window& w) {
             QTest::keyClick(w.box, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(w.box, "199");
         },
         {"1", "19", "199"},
         "199"},
        {"a paste over the whole text",
         [](Window& w) {
             QApplication::clipboard()->setText("195");
             QTest::keyClick(w.box, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(w.box, Qt::Key_V, Qt::ControlModifier);
         },
         {"195"},
         "195"},
        {"a cut of the whole text",
         [](Window& w) {
             QTest::keyClick(w.box, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(w.box, Qt::Key_X, Qt::ControlModifier);
         },
         {""},
         ""},
        {"Down and Up with the list closed",
         [](Window& w) {
             QTest::keyClick(w.box, Qt::Key_Down);
             QTest::keyClick(w.box, Qt::Key_Up);
             QTest::keyClick(w.box, Qt::Key_Up);
         },
         {"135", "125", "115"},
         "115"},
        {"Up at the first entry changes nothing",
         [](Window& w) {
             QTest::keyClick(w.box, Qt::Key_Up);
             QTest::keyClick(w.box, Qt::Key_Up);
         },
         {"115"},
         "115"},
        {"Down in the open list, then Enter",
         [](Window& w) {
             w.box->showPopup();
             QTest::keyClick(w.box->view(), Qt::Key_Down);
             QTest::keyClick(w.box->view(), Qt::Key_Down);
             QTest::keyClick(w.box->view(), Qt::Key_Return);
         },
         {"135", "145"},
         "145"},
        {"a mouse pick", [](Window& w) { w.clickEntry(3); }, {"145"}, "145"},
        {"a mouse pick of the single-space entry", [](Window& w) { w.clickEntry(4); }, {" "}, " "},
        {"a mouse pick of the entry already shown", [](Window& w) { w.clickEntry(1); }, {}, "125"},
        {"a mouse pick that puts back the listed text after typing",
         [](Window& w) {
             QTest::keyClick(w.box, Qt::Key_Backspace);
             w.clickEntry(1);
         },
         {"12", "125"},
         "125"},
        {"the program setting an entry",
         [](Window& w) { w.box->setCurrentIndex(2); },
         {"135"},
         "135"},
        {"the program setting the same text",
         [](Window& w) { w.box->setEditText("125"); },
         {},
         "125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        c.act(w);
        EXPECT_EQ(w.reported, c.reported);
        EXPECT_EQ(w.box->currentText(), c.text);
        EXPECT_FALSE(w.box->view()->isVisible());
    }
}

TEST(ComboBox, NeitherCompletesNorAddsTypedTexts) {
    Window w;
    QTest::keyClick(w.box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.box, Qt::Key_1);
    EXPECT_EQ(w.box->currentText(), "1");  // not "115"
    QTest::keyClicks(w.box, "99");
    QTest::keyClick(w.box, Qt::Key_Return);
    EXPECT_EQ(w.box->count(), 5);
    EXPECT_EQ(w.box->findText("199"), -1);
    EXPECT_EQ(w.reported, QStringList({"1", "19", "199"}));
}

TEST(ComboBox, ListEntriesAre24PixelsHigh) {
    Window w;
    w.box->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.box->view()->window()));
    for (int row = 0; row < w.box->count(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(w.box->view()->visualRect(w.box->model()->index(row, 0)).height(), 24);
    }
    w.box->hidePopup();
}

}  // namespace
