#include "power_of_ten.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace rt {

namespace {

using Table = std::array<Extended, PowerOfTen::kMaxExponent + 1>;

// 10^n = 5^n * 2^n. The table walks 5^n as an exact multi-word integer and rounds its leading
// 64 bits once; the factor 2^n only moves the exponent.
Table buildTable() {
    Table table{};
    std::vector<std::uint32_t> five{1};  // 5^n, least significant word first
    for (int n = 0; n <= PowerOfTen::kMaxExponent; ++n) {
        if (n > 0) {
            std::uint64_t carry = 0;
            for (std::uint32_t& word : five) {
                const std::uint64_t v = std::uint64_t{word} * 5 + carry;
                word = static_cast<std::uint32_t>(v);
                carry = v >> 32;
            }
            if (carry != 0) five.push_back(static_cast<std::uint32_t>(carry));
        }
        const auto topBits = static_cast<int>(std::bit_width(five.back()));
        const int bits = static_cast<int>(five.size() - 1) * 32 + topBits;
        // Bit i of 5^n.
        const auto bit = [&](int i) {
            return (five[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1u;
        };
        std::uint64_t sig = 0;
        const int lowest = bits - 64;  // index of the lowest bit kept
        for (int i = bits - 1; i >= 0 && i >= lowest; --i) sig = (sig << 1) | bit(i);
        if (lowest < 0) sig <<= -lowest;
        int exp = Extended::kBias + bits - 1 + n;
        if (lowest > 0) {
            const bool half = bit(lowest - 1) != 0;
            bool below = false;
            for (int i = lowest - 2; i >= 0 && !below; --i) below = bit(i) != 0;
            if (half && (below || (sig & 1u) != 0)) {
                ++sig;
                if (sig == 0) {
                    sig = 0x8000000000000000ull;
                    ++exp;
                }
            }
        }
        table[static_cast<std::size_t>(n)] =
            Extended::fromBits(static_cast<std::uint16_t>(exp), sig);
    }
    return table;
}

}  // namespace

Extended PowerOfTen::get(int n) {
    static const Table table = buildTable();
    return table.at(static_cast<std::size_t>(n));
}

}  // namespace rt
