// Invariant: for any bytes, any separator and any date from 2000 to 2099, the marking reader gives
// a reading in which every text is UTF-8, every place lies within the text, every sentence and
// every meaning ends with a full stop; its reading of the whole marking reads back as itself,
// with no problem and no word left unread; and read with each offered letter the other way, it
// offers the same letters at the same places, the two readings swapped.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "sizecompare/core/marking.h"

namespace {

using sizecompare::core::MarkingReading;
using sizecompare::core::TextSpan;

// Well-formed UTF-8: no stray or missing continuation byte, no overlong form, no surrogate, nothing
// above U+10FFFF.
bool utf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[at + k]); };
        const std::uint8_t first = byte(0);
        std::size_t length = first < 0x80                     ? 1
                             : first >= 0xC2 && first <= 0xDF ? 2
                             : first >= 0xE0 && first <= 0xEF ? 3
                             : first >= 0xF0 && first <= 0xF4 ? 4
                                                              : 0;
        if (length == 0 || text.size() - at < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(k) & 0xC0) != 0x80) return false;
        }
        if ((first == 0xE0 && byte(1) < 0xA0) || (first == 0xED && byte(1) > 0x9F) ||
            (first == 0xF0 && byte(1) < 0x90) || (first == 0xF4 && byte(1) > 0x8F)) {
            return false;
        }
        at += length;
    }
    return true;
}

bool sentence(const std::string& text) { return utf8(text) && !text.empty() && text.back() == '.'; }

struct Length {
    std::size_t characters = 0;
    std::size_t utf16 = 0;
};

bool within(const TextSpan& span, const Length& length) {
    return span.begin + span.length <= length.characters &&
           span.utf16Begin + span.utf16Length <= length.utf16 && span.utf16Begin >= span.begin &&
           span.utf16Length >= span.length;
}

// Every text of the reading is UTF-8, every place within the text, every sentence whole.
bool wellFormed(const MarkingReading& reading, const Length& length) {
    if (!utf8(reading.standard)) return false;
    for (const auto& row : reading.rows) {
        if (!utf8(row.typed) || !utf8(row.read) || !utf8(row.value) || !sentence(row.meaning) ||
            row.typed.empty() || !within(row.span, length)) {
            return false;
        }
    }
    for (const auto& problem : reading.problems) {
        if (!sentence(problem.sentence) || !utf8(problem.typed) || !within(problem.span, length)) {
            return false;
        }
    }
    for (const auto& word : reading.unread) {
        if (!utf8(word.typed) || word.typed.empty() || !within(word.span, length)) return false;
    }
    if (reading.unread.empty() != reading.unreadSentence.empty()) return false;
    if (!reading.unreadSentence.empty() && !sentence(reading.unreadSentence)) return false;
    for (const auto& choice : reading.choices) {
        if (!within(choice.span, length) || choice.span.begin != choice.position ||
            choice.reading == choice.other || !utf8(choice.otherText)) {
            return false;
        }
    }
    return !reading.hasSize || reading.pickers.available || sentence(reading.pickers.sentence);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const char32_t separator = input.separator();
    const int year = 2000 + input.byte() % 100;
    const unsigned month = 1 + input.byte() % 12u;
    const unsigned day = 1 + input.byte() % 28u;
    const std::chrono::year_month_day today{std::chrono::year{year}, std::chrono::month{month},
                                            std::chrono::day{day}};
    const std::string_view text = input.rest();

    // The text's length as the reader counts it: a character for each code point, and for each
    // byte that is no UTF-8; a code point above U+FFFF takes two UTF-16 units.
    Length length;
    const MarkingReading reading = sizecompare::core::readMarking(text, today, separator);
    for (std::size_t at = 0; at < text.size(); ++length.characters) {
        const auto first = static_cast<std::uint8_t>(text[at]);
        const std::size_t bytes = first < 0xC0 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
        const bool whole = text.size() - at >= bytes && utf8(text.substr(at, bytes));
        length.utf16 += whole && bytes == 4 ? 2 : 1;
        at += whole ? bytes : 1;
    }
    if (!wellFormed(reading, length)) std::abort();

    const MarkingReading again = sizecompare::core::readMarking(reading.standard, today, separator);
    if (again.standard != reading.standard || !again.problems.empty() || !again.unread.empty() ||
        again.rows.size() > reading.rows.size() || again.hasSize != reading.hasSize ||
        again.pickers.width != reading.pickers.width || again.pickers.rim != reading.pickers.rim) {
        std::abort();
    }

    std::vector<std::size_t> bySound;
    for (const auto& choice : reading.choices) bySound.push_back(choice.position);
    const MarkingReading other = sizecompare::core::readMarking(text, today, separator, bySound);
    if (other.choices.size() != reading.choices.size()) std::abort();
    for (std::size_t k = 0; k < other.choices.size(); ++k) {
        const auto& a = reading.choices[k];
        const auto& b = other.choices[k];
        if (a.position != b.position || a.reading != b.other || a.other != b.reading ||
            a.bySound == b.bySound) {
            std::abort();
        }
    }
    return 0;
}
