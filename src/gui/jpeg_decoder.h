#pragma once
// Decodes a baseline or progressive JPEG held in memory through libjpeg's decompression interface:
// full scale, smooth (fancy) upsampling, 24-bit RGB out; or, for displays of 256 colours or fewer,
// 236 colours chosen for the picture and Floyd-Steinberg dithering, as an indexed image.
// A failure of libjpeg throws JpegError with "JPEG error #<libjpeg message code>". A picture whose
// frame header claims more than kJpegMaxPixels pixels is refused the same way, with libjpeg's
// code for a picture too big, before anything is allocated for it.

#include <QByteArray>
#include <QImage>

#include "runtime/errors.h"

namespace gui {

// 16 megapixels (4096 x 4096, 48 MB in 24-bit colour): far above any picture of ours (334 x 264),
// far below what a forged header can claim (65500 x 65500, about 12 GB).
constexpr long long kJpegMaxPixels = 4096LL * 4096LL;

class JpegError : public runtime::Exception {
  public:
    explicit JpegError(int code);
    int code() const { return code_; }

  private:
    int code_;
};

enum class JpegColours { TrueColour, Palette236 };

QImage decodeJpeg(const QByteArray& data, JpegColours colours = JpegColours::TrueColour);

}  // namespace gui
