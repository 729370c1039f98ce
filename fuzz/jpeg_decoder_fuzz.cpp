// Invariant: for any bytes, in true colour and in the 236-colour palette mode alike, the decoder
// returns a picture of at most kJpegMaxPixels pixels, in 24-bit RGB or with at most 236 colours,
// or throws JpegError; nothing else.

#include <cstdlib>

#include "gui/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const gui::JpegColours colours :
         {gui::JpegColours::TrueColour, gui::JpegColours::Palette236}) {
        try {
            const QImage image = gui::decodeJpeg(bytes, colours);
            const bool palette = colours == gui::JpegColours::Palette236;
            if (image.isNull() || qint64(image.width()) * image.height() > gui::kJpegMaxPixels ||
                (palette ? image.format() != QImage::Format_Indexed8 || image.colorCount() > 236
                         : image.format() != QImage::Format_RGB888)) {
                std::abort();
            }
        } catch (const gui::JpegError&) {
        }
    }
    return 0;
}
