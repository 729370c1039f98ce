#pragma once
// Decodes a baseline or progressive JPEG held in memory through libjpeg's decompression interface:
// full scale, smooth (fancy) upsampling, 24-bit RGB out; or, for displays of 256 colours or fewer,
// 236 colours chosen for the picture and Floyd-Steinberg dithering, as an indexed image.
// A failure of libjpeg throws JpegError with "JPEG error #<libjpeg message code>".

#include <QByteArray>
#include <QImage>

#include "errors.h"

namespace ui {

class JpegError : public rt::Exception {
  public:
    explicit JpegError(int code);
    int code() const { return code_; }

  private:
    int code_;
};

enum class JpegColours { TrueColour, Palette236 };

QImage decodeJpeg(const QByteArray& data, JpegColours colours = JpegColours::TrueColour);

}  // namespace ui
