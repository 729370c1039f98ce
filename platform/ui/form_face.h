#pragma once
// The typeface the forms are laid out for, as this platform has it: the application's font
// family, so that every control of a form inherits it, its pixel heights set per control
// (pixel_fonts.h). Which faces stand for it is the platform's choice (form_face_windows.cpp,
// form_face_posix.cpp).

#include <QStringList>

namespace ui {

// The faces to use, best first; the last resort is any sans-serif face the system has.
QStringList formFaceFamilies();

// Makes the form face the application's font family. Forms call it before they create their
// controls; calling it again changes nothing.
void useFormFace();

}  // namespace ui
