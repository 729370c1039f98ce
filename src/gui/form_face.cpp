#include "gui/form_face.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace gui {

void useFormFace(QWidget* form) {
    const QStringList families = formFaceFamilies();
    // Boxes the form does not lay out (the error box) in the same face, until the desktop says
    // otherwise.
    QFont application = QApplication::font();
    if (application.families() != families) {
        application.setFamilies(families);
        application.setStyleHint(QFont::SansSerif);
        QApplication::setFont(application);
    }
    // The form's own font holds every property, so nothing of the application's font reaches the
    // form or the controls that inherit from it: a desktop theme that sets another application
    // font (a face, a weight, a spacing) leaves them as they are laid out.
    QFont face(families);
    face.setStyleHint(QFont::SansSerif);
    face.setPointSizeF(application.pointSizeF() > 0 ? application.pointSizeF() : 9.0);
    face.setResolveMask(QFont::AllPropertiesResolved);
    form->setFont(face);
}

}  // namespace gui
