#include "gui/jpeg_image.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <set>
#include <string>
#include <utility>

#include "jpeg_fixture.h"
#include "support/qt_printers.h"

// After jpeglib.h (in jpeg_fixture.h): jerror.h names the message codes.
#include <jerror.h>

#include "gui/jpeg_decoder.h"
#include "support/error_boxes.h"

namespace {

// The same picture with the frame header claiming another size (the scan data stays 16 x 16).
QByteArray withClaimedSize(const QByteArray& jpeg, int width, int height) {
    QByteArray forged = jpeg;
    const qsizetype sof = forged.indexOf(QByteArray("\xFF\xC0", 2));
    EXPECT_GE(sof, 0);
    forged[sof + 5] = char(height >> 8);
    forged[sof + 6] = char(height & 0xFF);
    forged[sof + 7] = char(width >> 8);
    forged[sof + 8] = char(width & 0xFF);
    return forged;
}

std::string jpegMessage(int code) { return "JPEG error #" + std::to_string(code); }

TEST(JpegDecoder, DecodesAtFullScaleInto24BitColour) {
    const QImage image = gui::decodeJpeg(makeJpeg(37, 21));
    EXPECT_EQ(image.size(), QSize(37, 21));
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
}

TEST(JpegDecoder, ReducesToAtMost236ColoursForPaletteDisplays) {
    const QImage image = gui::decodeJpeg(makeJpeg(64, 48), gui::JpegColours::Palette236);
    EXPECT_EQ(image.size(), QSize(64, 48));
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_GE(image.colorCount(), 2);
    EXPECT_LE(image.colorCount(), 236);
    std::set<int> used;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) used.insert(image.pixelIndex(x, y));
    }
    EXPECT_LT(*used.rbegin(), image.colorCount());
}

TEST(JpegDecoder, ALibjpegFailureBecomesJpegErrorWithTheMessageCode) {
    const QByteArray good = makeJpeg(16, 16);
    QByteArray twelveBit = good;
    const qsizetype sof = twelveBit.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GE(sof, 0);
    twelveBit[sof + 4] = 12;  // sample precision this build cannot decode
    struct Case {
        const char* name;
        QByteArray data;
        int code;
    };
    // clang-format off
    const Case cases[] = {
        {"no data", QByteArray(), JERR_INPUT_EMPTY},
        {"not a JPEG", QByteArray("GIF89a not a jpeg"), JERR_NO_SOI},
        {"unsupported precision", twelveBit, JERR_BAD_PRECISION},
        {"4097 x 4096: one column over the pixel limit", withClaimedSize(good, 4097, 4096), JERR_IMAGE_TOO_BIG},
        {"65500 x 257: within the dimension limit, not the pixel one", withClaimedSize(good, 65500, 257), JERR_IMAGE_TOO_BIG},
        {"65500 x 65500 (12 GB): refused before allocating", withClaimedSize(good, 65500, 65500), JERR_IMAGE_TOO_BIG},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            gui::decodeJpeg(c.data);
            ADD_FAILURE() << "decoded";
        } catch (const gui::JpegError& error) {
            EXPECT_EQ(error.code(), c.code);
            EXPECT_EQ(std::string(error.what()), jpegMessage(c.code));
        }
    }
}

TEST(JpegImage, DecodesOnFirstPaintAndDrawsUnscaled) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(makeJpeg(40, 30));
    file.flush();
    gui::JpegImage image;
    image.setSource(file.fileName());
    image.resize(50, 35);
    EXPECT_TRUE(image.picture().isNull());
    const QImage shown = image.grab().toImage();
    EXPECT_EQ(image.picture().size(), QSize(40, 30));
    EXPECT_EQ(shown.pixelColor(2, 2), image.picture().pixelColor(2, 2));
    EXPECT_EQ(shown.pixelColor(37, 27), image.picture().pixelColor(37, 27));
}

// The tests run at scale 1: a twin beside the picture changes nothing there.
TEST(JpegImage, AtScale1TheTwinIsLeftAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = writePictureAndTwin(dir.path(), true);
    ASSERT_FALSE(picture.isEmpty());
    gui::JpegImage image;
    image.setSource(picture);
    image.resize(50, 35);
    ASSERT_EQ(image.devicePixelRatioF(), 1.0);
    const QImage shown = image.grab().toImage();
    EXPECT_EQ(image.picture().size(), QSize(40, 30));
    EXPECT_EQ(image.picture().devicePixelRatio(), 1.0);
    EXPECT_EQ(shown.pixelColor(2, 2), image.picture().pixelColor(2, 2));
}

TEST(JpegImage, TheTwinIsNamedBesideThePicture) {
    struct Case {
        const char* source;
        const char* twin;
    };
    const Case cases[] = {
        {":/sizecompare/assets/tyre.jpg", ":/sizecompare/assets/tyre@2x.jpg"},
        {"/tmp/v1.2/banner.jpeg", "/tmp/v1.2/banner@2x.jpeg"},  // a dot in a folder's name
        {"/tmp/v1.2/banner", "/tmp/v1.2/banner@2x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gui::JpegImage::doubleDensitySource(QString::fromLatin1(c.source)),
                  QString::fromLatin1(c.twin));
    }
}

TEST(JpegImage, ACorruptPictureIsReportedOnceAfterThePaint) {
    const error_boxes::Recorder boxes;
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("not a jpeg at all");
    file.flush();
    gui::JpegImage image;
    image.setSource(file.fileName());
    image.resize(20, 20);
    image.grab();
    EXPECT_TRUE(boxes.empty());  // not from inside the paint
    QCoreApplication::processEvents();
    image.grab();
    QCoreApplication::processEvents();
    const QStringList expected{QString::fromStdString(jpegMessage(JERR_NO_SOI) + ".")};
    EXPECT_EQ(boxes.texts(), expected);
    EXPECT_TRUE(image.picture().isNull());
}

}  // namespace
