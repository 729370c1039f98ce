#include "jpeg_image.h"

#include <QFile>
#include <QMetaObject>
#include <QPainter>
#include <exception>

#include "application.h"
#include "jpeg_decoder.h"

namespace ui {

JpegImage::JpegImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::NoFocus);
}

void JpegImage::setSource(const QString& source) {
    source_ = source;
    picture_ = QImage();
    attempted_ = false;
    update();
}

void JpegImage::paintEvent(QPaintEvent*) {
    if (!attempted_) decode();
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void JpegImage::decode() {
    attempted_ = true;
    QFile file(source_);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const JpegColours colours = depth() <= 8 ? JpegColours::Palette236 : JpegColours::TrueColour;
    try {
        picture_ = decodeJpeg(bytes, colours);
    } catch (const std::exception&) {
        // Reported once and after this paint: a modal box must not open inside a paint event.
        // The control stays blank and is not decoded again.
        QMetaObject::invokeMethod(
            this,
            [failure = std::current_exception()] {
                Application::guard([&] { std::rethrow_exception(failure); });
            },
            Qt::QueuedConnection);
    }
}

}  // namespace ui
