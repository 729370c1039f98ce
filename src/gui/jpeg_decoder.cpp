#include "gui/jpeg_decoder.h"

#include <jpeglib.h>
// jerror.h after jpeglib.h: it names the message codes.
#include <jerror.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace gui {

JpegError::JpegError(int code)
    : runtime::Exception("JPEG error #" + std::to_string(code)), code_(code) {}

namespace {

// Everything the decoding step hands back, in plain storage: libjpeg's errors leave the step by
// longjmp, which must not skip a C++ object with a destructor.
struct PlainPicture {
    int width;
    int height;
    int bytesPerPixel;              // 3 for RGB, 1 for palette indices
    unsigned char* pixels;          // malloc'd, rows of width * bytesPerPixel, no padding
    int colourCount;                // palette only
    unsigned char palette[256][3];  // palette only
    int errorCode;                  // libjpeg message code of the failure, or -1
};

struct ErrorManager {
    jpeg_error_mgr base;  // first member: libjpeg sees this struct through a jpeg_error_mgr*
    std::jmp_buf escape;
};

extern "C" void leaveOnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->escape, 1);
}

// Warnings (corrupt data that libjpeg can step over) are neither shown nor fatal.
extern "C" void ignoreMessage(j_common_ptr, int) {}

// Plain C within: no object here or in libjpeg's frames has a destructor, so the longjmp back from
// leaveOnError is safe. `volatile` keeps the pointer valid across the jump.
bool decodePlain(const unsigned char* data, unsigned long size, bool palette, PlainPicture* out) {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    unsigned char* volatile pixels = nullptr;
    out->pixels = nullptr;
    out->errorCode = -1;

    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leaveOnError;
    errors.base.emit_message = ignoreMessage;
    if (setjmp(errors.escape) != 0) {
        out->errorCode = errors.base.msg_code;
        jpeg_destroy_decompress(&cinfo);
        std::free(pixels);
        return false;
    }

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    if (static_cast<long long>(cinfo.image_width) * cinfo.image_height > kJpegMaxPixels) {
        cinfo.err->msg_code = JERR_IMAGE_TOO_BIG;
        cinfo.err->error_exit(reinterpret_cast<j_common_ptr>(&cinfo));
    }
    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    cinfo.do_fancy_upsampling = TRUE;
    cinfo.out_color_space = JCS_RGB;
    if (palette) {
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = 236;
        cinfo.dither_mode = JDITHER_FS;
        cinfo.two_pass_quantize = TRUE;
    }
    jpeg_start_decompress(&cinfo);

    const int bytesPerPixel = palette ? 1 : 3;
    const size_t rowBytes = size_t(cinfo.output_width) * size_t(bytesPerPixel);
    pixels = static_cast<unsigned char*>(std::malloc(rowBytes * cinfo.output_height + 1));
    if (pixels == nullptr) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels + size_t(cinfo.output_scanline) * rowBytes;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }

    out->width = int(cinfo.output_width);
    out->height = int(cinfo.output_height);
    out->bytesPerPixel = bytesPerPixel;
    out->colourCount = 0;
    if (palette) {
        out->colourCount = cinfo.actual_number_of_colors;
        for (int i = 0; i < cinfo.actual_number_of_colors; ++i) {
            for (int c = 0; c < 3; ++c) out->palette[i][c] = cinfo.colormap[c][i];
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    out->pixels = pixels;
    return true;
}

}  // namespace

QImage decodeJpeg(const QByteArray& data, JpegColours colours) {
    PlainPicture plain;
    const bool palette = colours == JpegColours::Palette236;
    const bool ok = decodePlain(reinterpret_cast<const unsigned char*>(data.constData()),
                                static_cast<unsigned long>(data.size()), palette, &plain);
    if (!ok) {
        if (plain.errorCode >= 0) throw JpegError(plain.errorCode);
        throw std::bad_alloc();
    }
    struct Free {
        void operator()(unsigned char* p) const { std::free(p); }
    };
    const std::unique_ptr<unsigned char, Free> owned(plain.pixels);

    QImage image(plain.width, plain.height,
                 palette ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (palette) {
        QList<QRgb> table;
        for (int i = 0; i < plain.colourCount; ++i) {
            table.append(qRgb(plain.palette[i][0], plain.palette[i][1], plain.palette[i][2]));
        }
        image.setColorTable(table);
    }
    const size_t rowBytes = size_t(plain.width) * size_t(plain.bytesPerPixel);
    for (int y = 0; y < plain.height; ++y) {
        std::memcpy(image.scanLine(y), owned.get() + size_t(y) * rowBytes, rowBytes);
    }
    return image;
}

}  // namespace gui
