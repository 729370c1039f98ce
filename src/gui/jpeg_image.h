#pragma once
// A picture control for a JPEG held in the program's resources: it decodes the picture the first
// time it is drawn and draws it at its natural size from its top-left corner, unscaled and opaque.
// On a display of 256 colours or fewer the picture is reduced to 236 colours with dithering.
//
// On a screen scaled above 100 % it draws the picture's twin of twice the size, "name@2x.jpg"
// beside "name.jpg", at device pixel ratio 2: the control keeps its size in the form's pixels and
// the picture is as sharp as the text. A picture without a twin is drawn enlarged, as before.

#include <QImage>
#include <QString>
#include <QWidget>

namespace gui {

class JpegImage : public QWidget {
    Q_OBJECT
    // The resource path of the JPEG, e.g. ":/sizecompare/assets/tyre.jpg"; set by the form.
    Q_PROPERTY(QString source READ source WRITE setSource)

  public:
    explicit JpegImage(QWidget* parent = nullptr);

    QString source() const { return source_; }
    void setSource(const QString& source);

    // Null until the first paint has decoded the picture (or after a failed decode). Its device
    // pixel ratio is 2 when the twin was drawn, 1 otherwise.
    const QImage& picture() const { return picture_; }

    // The twin of a picture for a screen of twice the density: ":/a/tyre.jpg" -> ":/a/tyre@2x.jpg".
    static QString doubleDensitySource(const QString& source);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void decode(int scale);

    QString source_;
    QImage picture_;
    // The scale (1 or 2) that the last decode was for, 0 before the first; a move to a screen of
    // another scale decodes again.
    int decodedScale_ = 0;
};

}  // namespace gui
