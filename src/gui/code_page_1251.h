#pragma once
// The Windows Cyrillic code page 1251 <-> Unicode (UTF-16), in plain C++: the shell layer's texts
// are narrow strings in this code page, and the shell call is handed them as Unicode, so that
// what reaches the program that opens them does not depend on the code page the system runs in.
// On a system whose code page is 1251 the result is what the system's own conversion gives.

#include <string>
#include <string_view>

namespace gui {

// Every byte has a character: 0x00..0x7F are ASCII, 0xC0..0xFF are А..я (U+0410..U+044F) in
// order, and 0x80..0xBF are Ђ, Ѓ, ‚ ... ї from the code page's table; 0x98, which the code page
// leaves unassigned, stands for U+0098. Nothing else is changed: "%CF" stays the three characters
// "%CF", as the system's own conversion leaves it.
//   "mailto:a@b?Subject=\xCF\xF0\xEE" -> u"mailto:a@b?Subject=Про"
std::u16string fromCp1251(std::string_view text);

// The other way, one byte for each UTF-16 unit; a unit the code page lacks (either half of a
// surrogate pair among them) becomes "?", as the Windows conversion does with its default
// character.
std::string toCp1251(std::u16string_view text);

}  // namespace gui
