// The desktop's form face: Liberation Sans, which Debian packages, has Cyrillic, and gives the
// texts of the forms the widths they are laid out for.
#include "gui/form_face.h"

namespace gui {

QStringList formFaceFamilies() { return {QStringLiteral("Liberation Sans")}; }

}  // namespace gui
