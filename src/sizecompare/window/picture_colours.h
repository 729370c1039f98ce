#pragma once
// The colours the pages' pictures are drawn in, fixed like the white form they stand on, whatever
// the desktop's colour scheme; one set for both pictures, so that a tyre or a rim looks the same
// on either page.

#include <QColor>

namespace sizecompare::window::picture_colours {

inline const QColor kBackground(0xFF, 0xFF, 0xFF);
inline const QColor kInk(0x00, 0x00, 0x00);
inline const QColor kTyre(0x3A, 0x3A, 0x3A);
inline const QColor kRim(0xC8, 0xC8, 0xC8);
inline const QColor kRimEdge(0x70, 0x70, 0x70);
inline const QColor kSpacer(0x8A, 0x6A, 0x2A);
// What the picture points out: dark red, 7 : 1 on white.
inline const QColor kMark(0xB0, 0x00, 0x00);

}  // namespace sizecompare::window::picture_colours
