#include "form_face.h"

#include <QApplication>
#include <QFont>

namespace ui {

void useFormFace() {
    QFont face = QApplication::font();
    const QStringList families = formFaceFamilies();
    if (face.families() == families) return;
    face.setFamilies(families);
    face.setStyleHint(QFont::SansSerif);
    QApplication::setFont(face);
}

}  // namespace ui
