#pragma once
// Font heights in pixels for forms: Designer stores font sizes in points only, so a form gives a
// widget the dynamic property "fontPixelSize" (an int) and the form class applies it once after
// setupUi. Children without the property inherit their parent's height as usual.

class QWidget;

namespace gui {

inline constexpr const char* kFontPixelSizeProperty = "fontPixelSize";

void applyPixelFonts(QWidget* root);

// The height of `widget` alone, if it has the property; its children follow by inheritance.
void applyPixelFont(QWidget* widget);

}  // namespace gui
