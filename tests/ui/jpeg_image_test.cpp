#include "jpeg_image.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryFile>
#include <QTest>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "qt_printers.h"

// jpeglib.h needs FILE and size_t declared first; jerror.h names the message codes.
#include <jerror.h>
#include <jpeglib.h>

#include <cstdio>

#include "application.h"
#include "jpeg_decoder.h"

namespace {

// A baseline JPEG made here with libjpeg: left half red, right half blue, 4:2:0 chroma.
QByteArray makeJpeg(int width, int height) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(size_t(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[size_t(x) * 3 + (x < width / 2 ? 0 : 2)] = 255;
    }
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray result(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return result;
}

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
    const QImage image = ui::decodeJpeg(makeJpeg(37, 21));
    EXPECT_EQ(image.size(), QSize(37, 21));
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
}

TEST(JpegDecoder, ReducesToAtMost236ColoursForPaletteDisplays) {
    const QImage image = ui::decodeJpeg(makeJpeg(64, 48), ui::JpegColours::Palette236);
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
            ui::decodeJpeg(c.data);
            ADD_FAILURE() << "decoded";
        } catch (const ui::JpegError& error) {
            EXPECT_EQ(error.code(), c.code);
            EXPECT_EQ(std::string(error.what()), jpegMessage(c.code));
        }
    }
}

struct ErrorBoxRecorder {
    QStringList texts;
    ErrorBoxRecorder() {
        ui::Application::setErrorBox(
            [this](const QString&, const QString& text) { texts.append(text); });
    }
    ~ErrorBoxRecorder() { ui::Application::setErrorBox({}); }
};

TEST(JpegImage, DecodesOnFirstPaintAndDrawsUnscaled) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(makeJpeg(40, 30));
    file.flush();
    ui::JpegImage image;
    image.setSource(file.fileName());
    image.resize(50, 35);
    EXPECT_TRUE(image.picture().isNull());
    const QImage shown = image.grab().toImage();
    EXPECT_EQ(image.picture().size(), QSize(40, 30));
    EXPECT_EQ(shown.pixelColor(2, 2), image.picture().pixelColor(2, 2));
    EXPECT_EQ(shown.pixelColor(37, 27), image.picture().pixelColor(37, 27));
}

TEST(JpegImage, ACorruptPictureIsReportedOnceAfterThePaint) {
    ErrorBoxRecorder boxes;
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("not a jpeg at all");
    file.flush();
    ui::JpegImage image;
    image.setSource(file.fileName());
    image.resize(20, 20);
    image.grab();
    EXPECT_TRUE(boxes.texts.isEmpty());  // not from inside the paint
    QCoreApplication::processEvents();
    image.grab();
    QCoreApplication::processEvents();
    const QStringList expected{QString::fromStdString(jpegMessage(JERR_NO_SOI) + ".")};
    EXPECT_EQ(boxes.texts, expected);
    EXPECT_TRUE(image.picture().isNull());
}

}  // namespace
