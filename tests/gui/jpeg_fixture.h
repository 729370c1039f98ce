#pragma once
// Small JPEGs made with libjpeg for the picture control's tests: the left half one colour, the
// right half another, 4:2:0 chroma, baseline.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

// After <cstdio>: jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

inline QByteArray makeJpeg(int width, int height, QColor left = Qt::red, QColor right = Qt::blue) {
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
        const QColor colour = x < width / 2 ? left : right;
        row[size_t(x) * 3] = static_cast<unsigned char>(colour.red());
        row[size_t(x) * 3 + 1] = static_cast<unsigned char>(colour.green());
        row[size_t(x) * 3 + 2] = static_cast<unsigned char>(colour.blue());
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

// Writes pic.jpg (40 x 30, red and blue) into `folder` and, with `twin`, pic@2x.jpg beside it: the
// same drawing at twice the size, green where the picture is red, so the two cannot be mistaken.
// Returns the picture's path, or an empty text when a file could not be written.
inline QString writePictureAndTwin(const QString& folder, bool twin) {
    const QDir dir(folder);
    const std::pair<QString, QByteArray> files[] = {
        {QStringLiteral("pic.jpg"), makeJpeg(40, 30)},
        {QStringLiteral("pic@2x.jpg"), makeJpeg(80, 60, Qt::green)}};
    for (const auto& [name, bytes] : files) {
        if (name.contains(QLatin1Char('@')) && !twin) continue;
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    }
    return dir.filePath(QStringLiteral("pic.jpg"));
}
