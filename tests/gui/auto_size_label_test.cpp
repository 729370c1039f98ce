#include "gui/auto_size_label.h"

#include <gtest/gtest.h>

#include <QFont>

namespace {

TEST(AutoSizeLabel, FitsItsTextAndKeepsItsTopLeftCorner) {
    QWidget parent;
    gui::AutoSizeLabel label(&parent);
    label.setGeometry(336, 76, 10, 24);
    QFont font = label.font();
    font.setPixelSize(21);
    label.setFont(font);

    for (const char* text : {"0", "570.7", "46.5000000000001", "1"}) {
        label.setText(QString::fromUtf8(text));
        SCOPED_TRACE(text);
        EXPECT_EQ(label.pos(), QPoint(336, 76));
        EXPECT_EQ(label.size(), label.sizeHint());
    }
    const int narrow = label.width();
    label.setText(QStringLiteral("Вывод: Ваш Автомобиль станет выше на 48.65 мм."));
    EXPECT_GT(label.width(), narrow);
}

TEST(AutoSizeLabel, RefitsWhenItsFontChanges) {
    QWidget parent;
    gui::AutoSizeLabel label(&parent);
    label.move(24, 208);
    label.setText(QStringLiteral("НЕТ ДАННЫХ"));
    const QSize small = label.size();
    QFont font = label.font();
    font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 2 : 40);
    label.setFont(font);
    EXPECT_EQ(label.size(), label.sizeHint());
    EXPECT_GT(label.width(), small.width());
    EXPECT_EQ(label.pos(), QPoint(24, 208));
}

TEST(AutoSizeLabel, FitsOnceWhenTheLastDeferralEnds) {
    QWidget root;
    QWidget group(&root);
    gui::AutoSizeLabel label(&group);  // a grandchild, as labels in a group box are
    label.setGeometry(10, 20, 5, 5);
    {
        const gui::AutoSizeLabel::Deferral outer(&root);
        {
            const gui::AutoSizeLabel::Deferral inner(&root);
            label.setText(QStringLiteral("Внешний диаметр (D), мм"));
            QFont font = label.font();
            font.setPixelSize(21);
            label.setFont(font);
        }
        EXPECT_EQ(label.size(), QSize(5, 5));  // still deferred by the outer one
    }
    EXPECT_EQ(label.size(), label.sizeHint());
    EXPECT_EQ(label.pos(), QPoint(10, 20));
    // Afterwards every change fits at once again.
    label.setText(QStringLiteral("0"));
    EXPECT_EQ(label.size(), label.sizeHint());
}

}  // namespace
