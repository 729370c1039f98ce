#include "gui/code_page_1251.h"

#include <array>
#include <cstddef>

namespace gui {

namespace {

// Bytes 0x80..0xBF of code page 1251.
constexpr std::array<char16_t, 64> kHighHalf = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};
constexpr char16_t kFirstLetter = u'\u0410';  // А, byte 0xC0

char16_t decode(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return static_cast<char16_t>(kFirstLetter + (byte - 0xC0));
    return kHighHalf[byte - 0x80u];
}

char encode(char16_t c) {
    if (c < 0x80) return static_cast<char>(c);
    if (c >= kFirstLetter && c < kFirstLetter + 64) {
        return static_cast<char>(0xC0 + (c - kFirstLetter));
    }
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        if (kHighHalf[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

std::u16string fromCp1251(std::string_view text) {
    std::u16string decoded;
    decoded.reserve(text.size());
    for (char byte : text) decoded.push_back(decode(static_cast<unsigned char>(byte)));
    return decoded;
}

std::string toCp1251(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char16_t unit : text) bytes.push_back(encode(unit));
    return bytes;
}

}  // namespace gui
