#include "sizecompare/core/marking_text.h"

#include <array>
#include <cstdint>
#include <utility>

#include "runtime/float_to_text.h"
#include "runtime/utf8.h"

namespace sizecompare::core::marking_text {

namespace {

// The next code point of `text` at `at` and its length in bytes, or U+FFFD and 1 where the bytes
// there are no UTF-8 (a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate, a code point above U+10FFFF).
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t at) {
    constexpr std::pair<char32_t, std::size_t> kInvalid{U'\uFFFD', 1};
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[at + k]); };
    const std::uint8_t first = byte(0);
    if (first < 0x80) return {first, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t lowest = 0;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2, code = first & 0x1Fu, lowest = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, code = first & 0x0Fu, lowest = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, code = first & 0x07u, lowest = 0x10000;
    } else {
        return kInvalid;
    }
    if (text.size() - at < length) return kInvalid;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0u) != 0x80u) return kInvalid;
        code = (code << 6) | (byte(k) & 0x3Fu);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kInvalid;
    return {code, length};
}

// Cyrillic capitals А to Я (lower case maps onto them): the Latin letter each looks like and the
// one it sounds like, 0 for none. Х sounds like no Latin letter a marking uses.
struct Readings {
    char look;
    char sound;
};
constexpr std::array<Readings, 32> kCyrillic = {{
    {'A', 'A'}, {0, 'B'},   {'B', 'V'}, {0, 'G'},   {0, 'D'},   {'E', 'E'}, {0, 0},     {0, 'Z'},
    {0, 'I'},   {0, 0},     {'K', 'K'}, {0, 'L'},   {'M', 'M'}, {'H', 'N'}, {'O', 'O'}, {0, 'P'},
    {'P', 'R'}, {'C', 'S'}, {'T', 'T'}, {'Y', 'U'}, {0, 'F'},   {'X', 0},   {0, 0},     {0, 0},
    {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},     {0, 0},
}};

bool space(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' ||
           c == U'\u00A0' || (c >= U'\u2000' && c <= U'\u200B') || c == U'\u202F' ||
           c == U'\u205F' || c == U'\u3000';
}

bool dash(char32_t c) { return c == '-' || (c >= U'\u2010' && c <= U'\u2015') || c == U'\u2212'; }

Letter read(char32_t code) {
    Letter letter;
    letter.code = code;
    if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
        letter.look = static_cast<char>(code);
    } else if (space(code)) {
        letter.look = ' ';
    } else if (dash(code)) {
        letter.look = '-';
    } else if (code == U'\u00D7') {
        letter.look = 'X';
    } else if (code == U'\u2044' || code == U'\u2215') {
        letter.look = '/';
    } else if (code == '/' || code == '.' || code == ',' || code == '(' || code == ')' ||
               code == '+' || code == '&' || code == ':' || code == ';') {
        letter.look = static_cast<char>(code);
    } else if (code == U'\u0401' || code == U'\u0451') {  // Ё, ё: as Е
        letter.look = 'E', letter.sound = 'E', letter.cyrillic = true;
        return letter;
    } else if (code >= U'\u0410' && code <= U'\u044F') {
        const Readings readings = kCyrillic[(code - U'\u0410') % 32];
        letter.look = readings.look;
        letter.sound = readings.sound;
        letter.cyrillic = true;
        return letter;
    }
    letter.sound = letter.look;
    return letter;
}

}  // namespace

std::vector<Letter> readLetters(std::string_view text) {
    std::vector<Letter> letters;
    letters.reserve(text.size());
    std::size_t utf16 = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, length] = decode(text, at);
        Letter letter = read(code);
        letter.byte = at;
        letter.bytes = length;
        letter.utf16 = utf16;
        letters.push_back(letter);
        utf16 += code > 0xFFFF ? 2 : 1;
        at += length;
    }
    return letters;
}

TextSpan spanOf(const std::vector<Letter>& letters, std::size_t begin, std::size_t end) {
    const auto utf16At = [&](std::size_t k) {
        if (k < letters.size()) return letters[k].utf16;
        if (letters.empty()) return std::size_t{0};
        return letters.back().utf16 + (letters.back().code > 0xFFFF ? 2 : 1);
    };
    TextSpan span;
    span.begin = begin;
    span.length = end - begin;
    span.utf16Begin = utf16At(begin);
    span.utf16Length = utf16At(end) - span.utf16Begin;
    return span;
}

std::string typedText(const std::vector<Letter>& letters, std::size_t begin, std::size_t end) {
    std::string text;
    for (std::size_t k = begin; k < end; ++k) runtime::appendUtf8(text, letters[k].code);
    return text;
}

}  // namespace sizecompare::core::marking_text
