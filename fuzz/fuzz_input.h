#pragma once
// Splitting one fuzz input into the pieces a target needs: a decimal separator chosen by a byte,
// and texts cut at '\n'.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    // The next byte, or 0 once the input is used up.
    std::uint8_t byte() {
        if (rest_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }

    // Chosen by the next byte: '.' and ',' stand for themselves, any other even byte for U+066B
    // (the Arabic decimal separator, two bytes in UTF-8), an odd one for a code point above ASCII
    // taken from the three bytes after it. Never a digit, sign, space or exponent letter, so a
    // printed number reads back unambiguously.
    char32_t separator() {
        const std::uint8_t b = byte();
        if (b == '.' || b == ',') return b;
        if (b % 2 == 0) return U'\u066B';
        char32_t c = byte();
        c = (c << 8) | byte();
        c = (c << 8) | byte();
        c = 0x80 + c % (0x110000 - 0x80);
        if (c >= 0xD800 && c <= 0xDFFF) c += 0x800;  // no UTF-16 surrogates
        return c;
    }

    // The next text up to '\n' (not included), or the rest of the input.
    std::string_view text() {
        const std::size_t end = rest_.find('\n');
        const std::string_view t = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return t;
    }

    template <std::size_t N>
    std::array<std::string_view, N> texts() {
        std::array<std::string_view, N> out;
        for (std::string_view& t : out) t = text();
        return out;
    }

    std::string_view rest() const { return rest_; }

  private:
    std::string_view rest_;
};

}  // namespace fuzz
