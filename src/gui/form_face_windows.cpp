// The Windows form face: "MS Sans Serif" where Windows has it as a scalable face; Windows itself
// has it only as bitmaps in a few fixed heights, which would draw the 19 and 21 pixel texts at
// another height than they are laid out for. Then Arial, present on every Windows and metrically
// the same as the Liberation Sans the forms are laid out and tested in; then Liberation Sans
// itself (Wine shows the host's fonts), and the other sans-serif faces Windows ships.
#include "gui/form_face.h"

#include <QFontDatabase>

namespace gui {

QStringList formFaceFamilies() {
    const QString classic = QStringLiteral("MS Sans Serif");
    QStringList families;
    if (QFontDatabase::hasFamily(classic) && QFontDatabase::isSmoothlyScalable(classic)) {
        families.append(classic);
    }
    families.append({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                     QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")});
    return families;
}

}  // namespace gui
