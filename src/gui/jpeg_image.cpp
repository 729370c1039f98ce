#include "gui/jpeg_image.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPainter>
#include <exception>

#include "gui/application.h"
#include "gui/jpeg_decoder.h"

namespace gui {

JpegImage::JpegImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::NoFocus);
}

void JpegImage::setSource(const QString& source) {
    source_ = source;
    picture_ = QImage();
    decodedScale_ = 0;
    update();
}

QString JpegImage::doubleDensitySource(const QString& source) {
    const QFileInfo info(source);
    const QString suffix = info.suffix();
    if (suffix.isEmpty()) return source + QLatin1String("@2x");
    return source.left(source.size() - suffix.size() - 1) + QLatin1String("@2x.") + suffix;
}

void JpegImage::paintEvent(QPaintEvent*) {
    // Any scale above 1 takes the twin: at 125 % or 150 % a larger picture made smaller loses
    // less than a smaller one made larger.
    const int scale = devicePixelRatioF() > 1.0 ? 2 : 1;
    if (scale != decodedScale_) decode(scale);
    if (picture_.isNull()) return;
    QPainter painter(this);
    // Only a scale between the picture's and the screen's is drawn through a filter; at equal
    // scales the pixels are copied as they are.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, picture_);
}

void JpegImage::decode(int scale) {
    decodedScale_ = scale;
    picture_ = QImage();
    QString path = source_;
    if (scale == 2 && QFileInfo::exists(doubleDensitySource(source_))) {
        path = doubleDensitySource(source_);
    } else {
        scale = 1;
    }
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const JpegColours colours = depth() <= 8 ? JpegColours::Palette236 : JpegColours::TrueColour;
    try {
        picture_ = decodeJpeg(bytes, colours);
        picture_.setDevicePixelRatio(scale);
    } catch (const std::exception&) {
        // Reported once and after this paint: a modal box must not open inside a paint event.
        // The control stays blank and is not decoded again at this scale.
        QMetaObject::invokeMethod(
            this,
            [failure = std::current_exception()] {
                Application::guard([&] { std::rethrow_exception(failure); });
            },
            Qt::QueuedConnection);
    }
}

}  // namespace gui
