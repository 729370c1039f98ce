#pragma once
// The marking reader's grammar (marking.h): a typed marking cut into its parts, each with what was
// read of it, before any meaning is given. Part of the reader; no Qt.
//
// The text is read from the left, part after part; at each place the parts are tried in one order
// (a DOT code, a word such as XL, a ply rating, a size, a service description) and the first that
// reads wins, except that a size which breaks off gives way to a service description ("102/100R"
// is no size without a rim). What none reads is a word not read, up to the next space. Every part
// looks at most a few characters ahead of its own, so the whole text is read in linear time.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sizecompare/core/exact.h"
#include "sizecompare/core/marking.h"
#include "sizecompare/core/marking_text.h"

namespace sizecompare::core::marking_parse {

// Letters [begin, end) of the text, and what they were read as.
struct Element {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string read;

    bool present() const { return end > begin; }
};

// A number as typed: its digits with a point for a comma, and its exact value.
struct Number {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;  // "10.50", "16"
    Exact value;
    int wholeDigits = 0;
    bool fraction = false;
};

// Something about a part that cannot be read, or whose value is none: letters [begin, end) and
// the sentence that says so, without its place.
struct Trouble {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string sentence;  // "нет посадочного диаметра диска."
};

enum class SizeForm {
    kMetric,     // 205/55 R16: width in mm, aspect
    kNoAspect,   // 185 R14, 7.50 R16, 6.00-16: width in mm or inches, no aspect
    kFlotation,  // 31x10.50 R15: outer diameter and width in inches
};

struct Size {
    Element prefix;  // "P", "LT", "ST", "T"
    SizeForm form = SizeForm::kMetric;
    Number first;   // the width (mm, or inches when inchWidth), or a flotation size's diameter
    Number second;  // the aspect, or a flotation size's width; not for kNoAspect
    bool inchWidth = false;  // kNoAspect with the width in inches
    // "R", "ZR", "RF", "ZRF", "D", "B", "-", or an old size's "SR", "TR", "HR", "VR"; absent
    // where a metric size's numbers are only separated ("205-55-16").
    Element construction;
    char speedInSize = 0;  // S, T, H or V of an old size
    Number rim;            // absent (end == begin) where the size breaks off before it
    Element commercial;    // "C" or "LT" after the rim
};

struct Service {
    // A load index, or two (single and dual fitment); absent (end == begin) in "(Y)".
    Element single;
    Element dual;
    int singleIndex = -1;
    int dualIndex = -1;
    Element symbol;          // "V", "A8"; its read empty when it is no speed symbol
    bool bracketed = false;  // "(94Y)", "94(Y)", "(Y)"
    bool hasChoice = false;  // the symbol is a Cyrillic letter that reads two ways
    LetterChoice choice;
};

struct Word {
    MarkingPart part = MarkingPart::kLoadMark;
    std::string read;    // "XL", "M+S", "TUBE TYPE"
    bool loose = false;  // MS, M.S, M/S, M-S: read as M+S
};

struct PlyRating {
    int plies = 0;
};

struct Dot {
    std::size_t codeEnd = 0;          // the end of DOT and its groups before the date
    std::vector<std::string> groups;  // upper case, without the date
    Element date;                     // its read the date's digits; absent when there is none
    bool typedLetters = false;        // an O or an I in the date, read as 0 or 1
};

struct Unknown {};

// Reading stopped here after kMostParts parts.
struct Stop {};

struct Piece {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::variant<Unknown, Size, Service, Word, PlyRating, Dot, Stop> part;
    std::vector<Trouble> troubles;
};

// The parts of a text's letters, in the order of the text; a letter of `bySound` (sorted) in the
// speed symbol's place is read as the letter it sounds like. Service descriptions before the first
// size are words not read (a model's "4S").
std::vector<Piece> parse(const std::vector<marking_text::Letter>& letters,
                         const std::vector<std::size_t>& bySound);

}  // namespace sizecompare::core::marking_parse
