#pragma once
// The characters of a typed marking as the marking reader sees them (marking.h): each decoded from
// UTF-8 with its place in the text, and read as the Latin letter, digit or sign it stands for.
// Part of the reader; no Qt.
//
// A Cyrillic letter has two readings: the Latin letter it looks like ("Р" looks like P) and the
// one it sounds like ("Р" sounds like R); a letter with no look-alike has only the second ("Д",
// D), one with neither ("Ж") none. Spaces of every kind read as ' ', dashes as '-', "×" as 'X'.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sizecompare/core/marking.h"

namespace sizecompare::core::marking_text {

struct Letter {
    char32_t code = 0;  // U+FFFD for a byte that is no UTF-8
    // Upper-case 'A'..'Z', '0'..'9', ' ' (any space), or one of - / . , ( ) + & : ; for the signs
    // it stands for; 0 for any other character.
    char look = 0;
    char sound = 0;  // a Cyrillic letter's sound-alike, else the same as `look`
    bool cyrillic = false;
    std::size_t byte = 0;   // where it starts in the text
    std::size_t bytes = 0;  // how many bytes it takes there
    std::size_t utf16 = 0;  // where it starts in UTF-16 code units
};

// The letters of `text`, each byte that is no UTF-8 a letter of its own.
std::vector<Letter> readLetters(std::string_view text);

// The place of letters [begin, end).
TextSpan spanOf(const std::vector<Letter>& letters, std::size_t begin, std::size_t end);

// Letters [begin, end) as typed, in UTF-8 (U+FFFD for what was no UTF-8).
std::string typedText(const std::vector<Letter>& letters, std::size_t begin, std::size_t end);

}  // namespace sizecompare::core::marking_text
