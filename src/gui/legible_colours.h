#pragma once
// Texts that read under any colour scheme. A desktop's palette may be light or dark; where a form
// fixes one colour of a pair (the white form, the blue link), the other is chosen to read on it,
// and the palette's greyed texts are made at least as dark against their background as Windows
// draws them (#6D6D6D on #F0F0F0, 4.54 : 1). "Reads" is a contrast ratio of at least 4.5 : 1,
// the WCAG measure for body text.

#include <QColor>

class QPalette;

namespace gui {

inline constexpr double kLegibleContrast = 4.5;

// The WCAG contrast ratio of two opaque colours: 1 (the same luminance) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// `colour` itself where it reads on `background`, else the first of its mixes with `towards`, in
// steps of a tenth, that does; `towards` where none does.
QColor legibleOn(const QColor& colour, const QColor& background, const QColor& towards);

// The disabled group's texts (on the window, on the boxes, on the buttons) moved towards their
// active colours until they read on their own background.
void makeDisabledTextsLegible(QPalette& palette);

// The link blue, or a lighter blue where the background is too dark for it.
QColor linkBlueOn(const QColor& background);

}  // namespace gui
