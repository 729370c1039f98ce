#pragma once
// The typeface the forms are laid out for, as this platform has it: the form's own font, whole,
// so that every control of a form inherits it and no application font set by a desktop theme
// reaches it, its pixel heights set per control (pixel_fonts.h). Which faces stand for it is the
// platform's choice (form_face_windows.cpp, form_face_posix.cpp).

#include <QStringList>

class QWidget;

namespace gui {

// The faces to use, best first; the last resort is any sans-serif face the system has.
QStringList formFaceFamilies();

// Gives `form` the form face, and makes it the application's font family for the boxes the form
// shows. Forms call it before they create their controls.
void useFormFace(QWidget* form);

}  // namespace gui
