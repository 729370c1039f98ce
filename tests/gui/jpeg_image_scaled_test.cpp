// The picture control on a screen scaled to 200 %: it draws the picture's twin of twice the size
// at device pixel ratio 2, in the place and size the 100 % picture takes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

#include "gui/jpeg_image.h"
#include "jpeg_fixture.h"
#include "support/qt_printers.h"

namespace {

bool isGreen(QColor c) { return c.green() > 200 && c.red() < 60 && c.blue() < 60; }
bool isBlue(QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }

TEST(JpegImageAt200Percent, DrawsTheTwinWhereThePictureGoes) {
    struct Case {
        const char* name;
        bool twin;
        QSize decoded;
        qreal ratio;
    };
    const Case cases[] = {
        {"with a twin: drawn at device pixel ratio 2", true, QSize(80, 60), 2.0},
        {"without one: the picture enlarged", false, QSize(40, 30), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // The twin is green where the picture is red, so the two cannot be mistaken.
        const QString source = writePictureAndTwin(dir.path(), c.twin);
        ASSERT_FALSE(source.isEmpty());
        gui::JpegImage image;
        image.setSource(source);
        image.resize(50, 35);
        ASSERT_EQ(image.devicePixelRatioF(), 2.0);

        const QImage shown = image.grab().toImage();
        EXPECT_EQ(image.size(), QSize(50, 35));
        EXPECT_EQ(shown.size(), QSize(100, 70));
        EXPECT_EQ(image.picture().size(), c.decoded);
        EXPECT_EQ(image.picture().devicePixelRatio(), c.ratio);
        // The picture fills the top-left 40 x 30 of the control's pixels, 80 x 60 device pixels,
        // and the twin's pixels are the screen's, one for one.
        const QImage& picture = image.picture();
        const QPoint lastPixel(79, 59);
        if (c.twin) {
            for (const QPoint p : {QPoint(2, 2), QPoint(77, 57), lastPixel}) {
                EXPECT_EQ(shown.pixelColor(p), picture.pixelColor(p)) << p.x() << ", " << p.y();
            }
        }
        EXPECT_EQ(isGreen(shown.pixelColor(2, 2)), c.twin);
        EXPECT_TRUE(isBlue(shown.pixelColor(lastPixel)));
        EXPECT_FALSE(isBlue(shown.pixelColor(lastPixel + QPoint(1, 0))));  // the background
        EXPECT_FALSE(isBlue(shown.pixelColor(lastPixel + QPoint(0, 1))));
    }
}

}  // namespace
