#pragma once
// A desktop theme may set the application's font (another face, size, weight or spacing) at any
// time; the controls of a form keep the faces the form is laid out in.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QWidget>
#include <vector>

namespace faces {

struct Face {
    QString family;
    int pixelSize;
    bool bold;
    bool italic;
    qreal letterSpacing;
    bool operator==(const Face&) const = default;
};

inline Face faceOf(const QWidget* widget) {
    const QFontInfo info = widget->fontInfo();
    return {info.family(), info.pixelSize(), info.bold(), info.italic(),
            widget->font().letterSpacing()};
}

// The form and every control of its window, in the order of the widget tree. The lists that combo
// boxes open are windows of their own, which may follow the desktop.
inline std::vector<const QWidget*> controlsOf(const QWidget* form) {
    std::vector<const QWidget*> widgets{form};
    for (const QWidget* child : form->findChildren<QWidget*>()) {
        if (child->window() == form) widgets.push_back(child);
    }
    return widgets;
}

inline std::vector<Face> facesOf(const QWidget* form) {
    std::vector<Face> faces;
    for (const QWidget* widget : controlsOf(form)) faces.push_back(faceOf(widget));
    return faces;
}

// The form and its controls have the faces `expected`, in the order of facesOf.
inline void expectFaces(const QWidget* form, const std::vector<Face>& expected) {
    const std::vector<const QWidget*> widgets = controlsOf(form);
    ASSERT_EQ(widgets.size(), expected.size());
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const Face face = faceOf(widgets[i]);
        EXPECT_TRUE(face == expected[i])
            << widgets[i]->objectName().toStdString() << " ("
            << widgets[i]->metaObject()->className() << "): " << face.family.toStdString() << " "
            << face.pixelSize << " px, was " << expected[i].family.toStdString() << " "
            << expected[i].pixelSize << " px";
    }
}

// Another application font, as a desktop theme sets it, while this lives.
class AnotherApplicationFont {
  public:
    AnotherApplicationFont() : application_(QApplication::font()) {
        QFont themed(QStringLiteral("DejaVu Serif"));
        themed.setPixelSize(17);
        themed.setItalic(true);
        themed.setWeight(QFont::DemiBold);
        themed.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        QApplication::setFont(themed);
    }
    ~AnotherApplicationFont() { QApplication::setFont(application_); }
    AnotherApplicationFont(const AnotherApplicationFont&) = delete;
    AnotherApplicationFont& operator=(const AnotherApplicationFont&) = delete;

  private:
    QFont application_;
};

inline void expectKeptUnderAnotherApplicationFont(const QWidget* form) {
    const std::vector<Face> before = facesOf(form);
    const AnotherApplicationFont themed;
    expectFaces(form, before);
}

}  // namespace faces
