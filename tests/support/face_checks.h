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

inline void expectKeptUnderAnotherApplicationFont(QWidget* form) {
    std::vector<const QWidget*> widgets{form};
    // The lists that combo boxes open are windows of their own, which may follow the desktop.
    for (const QWidget* child : form->findChildren<QWidget*>()) {
        if (child->window() == form) widgets.push_back(child);
    }
    std::vector<Face> before;
    for (const QWidget* widget : widgets) before.push_back(faceOf(widget));

    const QFont application = QApplication::font();
    QFont themed(QStringLiteral("DejaVu Serif"));
    themed.setPixelSize(17);
    themed.setItalic(true);
    themed.setWeight(QFont::DemiBold);
    themed.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QApplication::setFont(themed);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const Face after = faceOf(widgets[i]);
        EXPECT_TRUE(after == before[i])
            << widgets[i]->objectName().toStdString() << " ("
            << widgets[i]->metaObject()->className() << "): " << after.family.toStdString() << " "
            << after.pixelSize << " px, was " << before[i].family.toStdString() << " "
            << before[i].pixelSize << " px";
    }
    QApplication::setFont(application);
}

}  // namespace faces
