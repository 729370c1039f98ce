#pragma once
// A picture control for a JPEG held in the program's resources: it decodes the picture the first
// time it is drawn and draws it at its natural size from its top-left corner, unscaled and opaque.
// On a display of 256 colours or fewer the picture is reduced to 236 colours with dithering.

#include <QImage>
#include <QString>
#include <QWidget>

namespace ui {

class JpegImage : public QWidget {
    Q_OBJECT
    // The resource path of the JPEG, e.g. ":/sizecompare/assets/tyre.jpg"; set by the form.
    Q_PROPERTY(QString source READ source WRITE setSource)

  public:
    explicit JpegImage(QWidget* parent = nullptr);

    QString source() const { return source_; }
    void setSource(const QString& source);

    // Null until the first paint has decoded the picture (or after a failed decode).
    const QImage& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void decode();

    QString source_;
    QImage picture_;
    bool attempted_ = false;
};

}  // namespace ui
