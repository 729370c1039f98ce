// svg-render IN.svg OUT.(png|jpg) WIDTH HEIGHT [JPEG-QUALITY]
// Draws the SVG scaled to WIDTH x HEIGHT on a white background and saves it; the format follows
// the file name (Qt's JPEG writer gives baseline JFIF).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    // No display needed: fonts and painting work on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: svg-render IN.svg OUT WIDTH HEIGHT [QUALITY]\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const bool alpha = args[2].endsWith(QLatin1String(".png"));
    QImage image(args[3].toInt(), args[4].toInt(),
                 alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    const int quality = args.size() > 5 ? args[5].toInt() : -1;
    if (!image.save(args[2], nullptr, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
