#pragma once
// Picks an entry of a combo box the way a user does with the mouse: open the list, scroll the
// entry into view and click it.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

inline void clickListEntry(QComboBox* box, int row) {
    box->showPopup();
    QAbstractItemView* view = box->view();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex index = box->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}
