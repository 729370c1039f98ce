#pragma once
// A tyre's sidewall marking typed in one box, read part by part, and what each part means. No Qt.
//
// What it reads (case aside; spaces between the parts or none; a comma or a point in decimals,
// since a marking is a code, not a number of the user's locale):
//   sizes      "205/55R16" "205/55 ZR17" "195/70 HR 14" "205-55-16" "185R14C" "7.50R16" "6.00-16"
//              "31x10,50R15 LT" "P215/65R15" "LT265/75R16" "T125/70D16" "215/75 R17.5"
//   service    "94V" "102/100R" "(94Y)" "94(Y)" "(Y)", and a second one: "121/119R 120S"
//   the rest   XL, EXTRA LOAD, REINFORCED; M+S, M&S, M S (MS, M.S, M/S, M-S read as M+S); 3PMSF;
//              TL, TUBELESS, TT, TUBE TYPE; "8PR"; "DOT EX2R X3T 2319" (a typed O or I in the
//              date read as 0 or 1; three digits before 2000)
// A dash between the numbers is the diagonal construction only where there is no aspect ratio
// ("6.00-16"); after one ("205/55-16") it only separates, and the marking names no construction.
// Run together, the rim takes two digits and the load index the rest ("R1691V" is R16 91V). The
// rim follows R, D and B without a space, since those are speed symbols too ("102/100R 16C" is
// two service descriptions); after HR, ZR and the like a space may stand ("195/70 HR 14").
// A DOT code is DOT and up to six groups of letters and digits; its date is the last group of
// four digits (or, failing one, of three), and groups after it are other parts.
//
// Its reading of the whole marking (MarkingReading::standard) reads back as itself.
//
// Cyrillic letters typed on a Russian keyboard are read where their place leaves one reading:
// "Р16" is R16, "31Х10.50" 31x10.50, "ХL" XL, "М+S" M+S. In the speed symbol's place a letter is
// read as the Latin one it looks like ("94Н" as H, 210 km/h), and where the letter it sounds like
// is a speed symbol too (Н: N, В: V, С: S, У: U, Р: R) the reading carries that one as an
// alternative (LetterChoice), which a second reading takes on request.
//
// Words it does not know (a maker's or a model's name) are listed as not read and stop nothing; a
// part it recognises but cannot read, or whose value is none (a rim of 16.3", a speed symbol X, a
// load index 300, DOT week 00 or 54, a date still to come) is a problem naming its place, and the
// other parts are read all the same. Before the first size, a word such as "4S" is taken for a
// name, not a service description.
//
// The figures are worked out exactly from the decimals as typed (exact.h), 25,4 mm to the inch,
// each rounded half away from zero to 0,1 mm; a difference is that of the two figures shown.
// Every text, however long or broken (invalid UTF-8 included), is read in time proportional to its
// length, and at most kMostParts parts of it.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sizecompare::core {

// A marking has some twenty parts at most; the reading stops after this many, with a problem.
inline constexpr std::size_t kMostParts = 64;

// A stretch of the typed text, counted in characters (code points; a byte that is no UTF-8 counts
// as one character) and in UTF-16 code units, as a QString counts them.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t length = 0;
    std::size_t utf16Begin = 0;
    std::size_t utf16Length = 0;
};

// What a row of the reading says, in the order in which a size's rows stand.
enum class MarkingPart {
    kPrefix,         // P, LT, ST, T before the size
    kOuterDiameter,  // a flotation size's first number: the overall diameter in inches
    kWidth,          // the section width, in mm or inches
    kAspect,         // the aspect ratio
    kConstruction,   // R, ZR, RF, ZRF, D, B, the dash; and the old HR, VR ...
    kRim,            // the rim diameter in inches
    kCommercial,     // C or LT after the rim
    kSize,           // the whole size: its outer diameter (or, for a flotation size, sidewall)
    kAssumedAspect,  // a size without an aspect ratio, at 82 % and at 80 %
    kNearestMetric,  // the nearest size of the standard metric series
    kLoadIndex,      // single, or single / dual
    kSpeedSymbol,    // a speed symbol
    kLoadMark,       // XL, EXTRA LOAD, REINFORCED
    kPlyRating,      // 8PR
    kWinter,         // M+S and its forms
    kSnowflake,      // 3PMSF
    kTube,           // TL, TUBELESS, TT, TUBE TYPE
    kDotCode,        // DOT and the groups before its date
    kDotDate,        // the DOT date
};

// One part of the marking and what it means.
struct MarkingRow {
    MarkingPart part = MarkingPart::kSize;
    std::string typed;  // the part as typed
    // As read, as the standard writes it: "R", "94", "V", "M+S", "205/55 R16" (a size with a
    // no-break space before its construction, as tyre.h's sizeText writes one).
    std::string read;
    std::string meaning;  // in Russian, one sentence or more
    std::string value;  // its figure with the unit ("631,9 мм", "670 кг", "до 240 км/ч"), or empty
    TextSpan span;  // where it was typed
};

// A Cyrillic letter in the speed symbol's place that reads as two speed symbols.
struct LetterChoice {
    std::size_t position = 0;  // in characters, as TextSpan::begin; to pass back to readMarking
    TextSpan span;
    std::string typed;      // "Н"
    char reading = 0;       // the symbol it is read as now: 'H'
    char other = 0;         // the other reading: 'N'
    bool bySound = false;   // whether `reading` is the letter it sounds like
    std::string otherText;  // the other reading as an offer: "N — до 140 км/ч"
};

// A part that looks like one the reader knows but cannot be read, or whose value is none.
struct MarkingProblem {
    std::string typed;
    std::string sentence;  // in Russian, ending with a full stop; it names the place
    TextSpan span;
};

// A word the reader does not know.
struct UnreadWord {
    std::string typed;
    TextSpan span;
};

// The size's three texts for the comparison's pickers, with the locale's separator.
struct PickerTexts {
    bool available = false;  // false: the texts are empty and `sentence` says why
    std::string width;       // mm
    std::string aspect;      // %
    std::string rim;         // inches
    // Empty when the texts are the marking's own; else where they come from: the nearest metric
    // size to a flotation or inch-width one, the 82 % assumption for a size without an aspect.
    std::string sentence;
};

struct MarkingReading {
    // The reading of the whole marking as the standard writes it, part by part in the standard's
    // order (size, service descriptions, XL, ply rating, M+S, 3PMSF, TL, DOT), without the words
    // not read and the parts with a problem: "205/55 R16 94V XL", a space between the parts and a
    // no-break space inside a size.
    std::string standard;
    std::vector<MarkingRow> rows;  // in the order of the text
    std::vector<LetterChoice> choices;
    std::vector<UnreadWord> unread;
    std::vector<MarkingProblem> problems;  // in the order of the text
    // The words not read in one sentence, or empty: "Не прочитано: «Nokian» (знаки 1–6). ..."
    std::string unreadSentence;
    // From the first size read whole; hasSize is false, and pickers empty, when there is none.
    bool hasSize = false;
    PickerTexts pickers;
};

// Reads `text` (UTF-8) on the date `today` (for the tyre's age), writing decimals in the figures
// with `separator`. A letter of `choices` whose position is in `bySound` is read as the letter it
// sounds like: to offer the other reading of a choice, read again with the positions of every
// choice that is to be read by sound; the choices come back with `reading` and `other` swapped.
MarkingReading readMarking(std::string_view text, std::chrono::year_month_day today,
                           char32_t separator, const std::vector<std::size_t>& bySound = {});

}  // namespace sizecompare::core
