#include "sizecompare/core/marking_parse.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "sizecompare/core/load_index.h"
#include "sizecompare/core/speed_symbol.h"

namespace sizecompare::core::marking_parse {

using marking_text::Letter;

namespace {

// The words a marking uses. In a pattern a letter stands for that letter (or a Cyrillic one that
// looks or sounds like it), ' ' for one space or more, '~' for any spaces or none; a sign for
// itself.
struct WordPattern {
    std::string_view pattern;
    MarkingPart part;
    std::string_view read;
    bool loose = false;
};

constexpr std::array<WordPattern, 17> kWords = {{
    {"EXTRA LOAD", MarkingPart::kLoadMark, "EXTRA LOAD"},
    {"EXTRA-LOAD", MarkingPart::kLoadMark, "EXTRA LOAD"},
    {"EXTRALOAD", MarkingPart::kLoadMark, "EXTRA LOAD"},
    {"REINFORCED", MarkingPart::kLoadMark, "REINFORCED"},
    {"XL", MarkingPart::kLoadMark, "XL"},
    {"M~+~S", MarkingPart::kWinter, "M+S"},
    {"M~&~S", MarkingPart::kWinter, "M&S"},
    {"M.S", MarkingPart::kWinter, "M+S", true},
    {"M/S", MarkingPart::kWinter, "M+S", true},
    {"M-S", MarkingPart::kWinter, "M+S", true},
    {"M S", MarkingPart::kWinter, "M S"},
    {"MS", MarkingPart::kWinter, "M+S", true},
    {"3PMSF", MarkingPart::kSnowflake, "3PMSF"},
    {"TUBELESS", MarkingPart::kTube, "TUBELESS"},
    {"TUBE TYPE", MarkingPart::kTube, "TUBE TYPE"},
    {"TL", MarkingPart::kTube, "TL"},
    {"TT", MarkingPart::kTube, "TT"},
}};

// The characters a word starts with, so that most places are passed over at one look.
constexpr std::array<bool, 128> kWordStarts = [] {
    std::array<bool, 128> starts{};
    for (const WordPattern& word : kWords) starts[static_cast<std::size_t>(word.pattern[0])] = true;
    return starts;
}();

// The size's prefixes, the longer first.
constexpr std::array<std::string_view, 4> kPrefixes = {"LT", "ST", "P", "T"};

// A DOT code has a few groups of at most four characters (seven where run together with digits)
// before its date.
constexpr std::size_t kMostDotGroups = 6;
constexpr std::size_t kShortDotGroup = 4;
constexpr std::size_t kLongDotGroup = 7;

// Two load indices of one tyre: the dual fitment's is the lower, and by a few steps only, which
// tells "102/100R" from a size "205/55R" that breaks off before its rim.
constexpr int kMostDualStep = 12;

bool latinLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool latinDigit(char c) { return c >= '0' && c <= '9'; }

class Parser {
  public:
    Parser(const std::vector<Letter>& letters, const std::vector<std::size_t>& bySound)
        : t_(letters), n_(letters.size()), bySound_(bySound) {}

    std::vector<Piece> run();

  private:
    // Letter k reads as `c` (a Latin capital or digit), by look or by sound.
    bool is(std::size_t k, char c) const {
        return k < n_ && (t_[k].look == c || (t_[k].cyrillic && t_[k].sound == c));
    }
    // Letter k is the sign or digit `c` itself.
    bool sign(std::size_t k, char c) const { return k < n_ && t_[k].look == c; }
    bool digit(std::size_t k) const { return k < n_ && latinDigit(t_[k].look); }
    bool space(std::size_t k) const { return k < n_ && t_[k].look == ' '; }
    // A letter of a word: Latin, Cyrillic, or any other character that is no sign or digit.
    bool wordLetter(std::size_t k) const {
        return k < n_ && (latinLetter(t_[k].look) || t_[k].cyrillic || t_[k].look == 0);
    }
    // A letter or digit of a code such as a DOT group.
    bool alphanumeric(std::size_t k) const {
        return k < n_ && (latinLetter(t_[k].look) || latinDigit(t_[k].look) ||
                          (t_[k].cyrillic && latinLetter(t_[k].sound)));
    }
    std::size_t skipSpaces(std::size_t k) const {
        while (space(k)) ++k;
        return k;
    }
    // The end of the run of letters that are no space, from k.
    std::size_t tokenEnd(std::size_t k) const {
        while (k < n_ && !space(k)) ++k;
        return k;
    }

    // A part that ends in a letter ends here: at the end, at anything but a letter, or where a
    // word follows without a space ("94VXL").
    bool afterLetters(std::size_t k) const { return !wordLetter(k) || wordAt(k).has_value(); }
    // A part that ends in a digit ends here.
    bool afterDigits(std::size_t k) const { return !digit(k); }

    // The end of `pattern` matched at k, or nullopt.
    std::optional<std::size_t> match(std::size_t k, std::string_view pattern) const;
    // The word at k followed by anything but a letter, and its end; no further look ahead.
    std::optional<std::pair<const WordPattern*, std::size_t>> wordAt(std::size_t k) const;

    // The letter at k read as one of `valid`, by look before sound, unless k is in bySound.
    // 0 when neither reading is one of them; `other` the second valid reading, or 0.
    char readLetter(std::size_t k, std::string_view valid, char& other, bool& bySound) const;

    bool readNumber(std::size_t k, int mostWhole, int mostFraction, Number& number) const;
    // The rim diameter at k; false where there is none. A trouble when it is one that cannot be.
    bool readRim(std::size_t k, Number& rim, std::vector<Trouble>& troubles) const;
    // The construction at k and where it ends; `dash` allows the diagonal dash.
    std::optional<std::size_t> readConstruction(std::size_t k, bool dash, Size& size) const;
    // From the rim at k on: the rim, then C or LT. The end, or nullopt where there is no rim.
    std::optional<std::size_t> readRimOn(std::size_t k, Size& size,
                                         std::vector<Trouble>& troubles) const;

    // Where the rim is looked for after a construction that ends at k: past spaces, but right at k
    // after R, D or B, which are speed symbols too ("102/100R 16C" is two service descriptions,
    // "195/70 HR 14" a size).
    std::size_t rimStart(const Size& size, std::size_t k) const {
        const std::string& code = size.construction.read;
        return code == "R" || code == "D" || code == "B" ? k : skipSpaces(k);
    }
    // Whether the numbers of a size start at k: a number and then a slash, a dash, an x, or a
    // construction with its rim; a look ahead that reads no further part.
    bool sizeNumbersAt(std::size_t k) const;

    bool dot(std::size_t i, Piece& piece) const;
    bool word(std::size_t i, Piece& piece) const;
    bool plyRating(std::size_t i, Piece& piece) const;
    bool size(std::size_t i, Piece& piece) const;
    bool service(std::size_t i, Piece& piece) const;
    void unknown(std::size_t i, Piece& piece) const;

    // A size that breaks off at k: what was read, and a trouble from its start to the end of
    // the token there.
    bool brokenSize(std::size_t i, std::size_t k, Size& size, std::string sentence,
                    Piece& piece) const;

    const std::vector<Letter>& t_;
    std::size_t n_;
    const std::vector<std::size_t>& bySound_;
};

std::optional<std::size_t> Parser::match(std::size_t k, std::string_view pattern) const {
    for (const char c : pattern) {
        if (c == ' ') {
            if (!space(k)) return std::nullopt;
            k = skipSpaces(k);
        } else if (c == '~') {
            k = skipSpaces(k);
        } else if (latinLetter(c) || latinDigit(c) ? !is(k, c) : !sign(k, c)) {
            return std::nullopt;
        } else {
            ++k;
        }
    }
    return k;
}

std::optional<std::pair<const WordPattern*, std::size_t>> Parser::wordAt(std::size_t k) const {
    const auto starts = [](char c) { return c > 0 && kWordStarts[static_cast<std::size_t>(c)]; };
    if (k >= n_ || !(starts(t_[k].look) || (t_[k].cyrillic && starts(t_[k].sound)))) {
        return std::nullopt;
    }
    for (const WordPattern& word : kWords) {
        const std::optional<std::size_t> end = match(k, word.pattern);
        if (end && !wordLetter(*end)) return std::make_pair(&word, *end);
    }
    return std::nullopt;
}

char Parser::readLetter(std::size_t k, std::string_view valid, char& other, bool& bySound) const {
    other = 0;
    bySound = false;
    if (k >= n_) return 0;
    const Letter& letter = t_[k];
    const auto holds = [&](char c) { return c != 0 && valid.find(c) != std::string_view::npos; };
    const char look = holds(letter.look) ? letter.look : 0;
    const char sound = letter.cyrillic && holds(letter.sound) ? letter.sound : 0;
    if (look == 0 || sound == 0 || look == sound) {
        bySound = look == 0 && sound != 0;
        return look != 0 ? look : sound;
    }
    if (std::binary_search(bySound_.begin(), bySound_.end(), k)) {
        other = look;
        bySound = true;
        return sound;
    }
    other = sound;
    return look;
}

bool Parser::readNumber(std::size_t k, int mostWhole, int mostFraction, Number& number) const {
    number = Number{};
    number.begin = k;
    while (digit(k)) {
        if (number.wholeDigits == mostWhole) return false;
        number.text += t_[k++].look;
        ++number.wholeDigits;
    }
    if (number.wholeDigits == 0) return false;
    if ((sign(k, '.') || sign(k, ',')) && digit(k + 1) && mostFraction > 0) {
        number.text += '.';
        number.fraction = true;
        ++k;
        for (int digits = 0; digit(k); ++digits) {
            if (digits == mostFraction) return false;
            number.text += t_[k++].look;
        }
    }
    number.end = k;
    number.value = *exactDecimal(number.text, U'.');
    return true;
}

bool Parser::readRim(std::size_t k, Number& rim, std::vector<Trouble>& troubles) const {
    // Up to two digits; run together with its construction and a load index ("R1691V"), two of
    // four or five digits, one of three.
    std::size_t digits = 0;
    while (digit(k + digits)) {
        if (++digits > 5) return false;
    }
    const bool glued = k > 0 && wordLetter(k - 1);
    if (digits == 0 || (digits > 2 && !glued)) return false;
    const std::size_t whole = digits <= 2 ? digits : digits == 3 ? 1 : 2;
    rim = Number{};
    rim.begin = k;
    rim.wholeDigits = static_cast<int>(whole);
    for (std::size_t d = 0; d < whole; ++d) rim.text += t_[k + d].look;
    std::size_t end = k + whole;
    if (digits <= 2 && (sign(end, '.') || sign(end, ',')) && digit(end + 1)) {
        std::size_t fractionEnd = end + 1;
        std::string fraction;
        while (digit(fractionEnd) && fraction.size() < 3) fraction += t_[fractionEnd++].look;
        if (fraction == "5" || fraction == "50") {
            rim.text += ".5";
            rim.fraction = true;
            end = fractionEnd;
        } else if (sign(end, '.') || digit(fractionEnd)) {
            // A comma before other digits separates the parts ("R16,91V"); a point is a decimal.
            troubles.push_back(
                {k, fractionEnd, "диаметр диска бывает целым или с половиной дюйма, как 17.5."});
            end = fractionEnd;
        }
    }
    rim.end = end;
    rim.value = *exactDecimal(rim.text, U'.');
    if (rim.value == 0) troubles.push_back({k, end, "диаметр диска должен быть больше нуля."});
    return true;
}

std::optional<std::size_t> Parser::readConstruction(std::size_t k, bool dash, Size& size) const {
    if (dash && sign(k, '-')) {
        size.construction = {k, k + 1, "-"};
        return k + 1;
    }
    char other = 0;
    bool bySound = false;
    // An old size's speed letter stands before the R: "HR", "VR" (В sounds like V).
    const char old = readLetter(k, "STHV", other, bySound);
    if (old != 0 && is(k + 1, 'R') && !is(k + 2, 'F')) {
        size.speedInSize = old;
        size.construction = {k, k + 2, std::string(1, old) + "R"};
        return k + 2;
    }
    for (const std::string_view code : {"ZRF", "ZR", "RF", "R", "D", "B"}) {
        if (const std::optional<std::size_t> end = match(k, code)) {
            size.construction = {k, *end, std::string(code)};
            return end;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> Parser::readRimOn(std::size_t k, Size& size,
                                             std::vector<Trouble>& troubles) const {
    std::vector<Trouble> rimTroubles;
    if (!readRim(k, size.rim, rimTroubles)) return std::nullopt;
    std::size_t end = size.rim.end;
    const std::size_t suffix = skipSpaces(end);
    for (const std::string_view code : {"LT", "C"}) {
        const std::optional<std::size_t> codeEnd = match(suffix, code);
        // LT before the numbers of a size is the next size's prefix ("5 R1 LT4 B1").
        if (codeEnd && afterLetters(*codeEnd) && !(code == "LT" && sizeNumbersAt(*codeEnd))) {
            size.commercial = {suffix, *codeEnd, std::string(code)};
            end = *codeEnd;
            break;
        }
    }
    // The rim ends its number: letters after it are C, LT or a word ("R16XL"), else the number
    // is another part's ("102/100R 8PR").
    if (!size.commercial.present() && !afterLetters(size.rim.end)) {
        size.rim = Number{};
        return std::nullopt;
    }
    troubles.insert(troubles.end(), rimTroubles.begin(), rimTroubles.end());
    return end;
}

bool Parser::sizeNumbersAt(std::size_t k) const {
    Number number;
    if (!readNumber(k, 3, 2, number)) return false;
    const std::size_t m = skipSpaces(number.end);
    if (sign(m, '/') || sign(m, '-') || is(m, 'X')) return true;
    Size size;
    const std::optional<std::size_t> afterCode = readConstruction(m, false, size);
    return afterCode && digit(rimStart(size, *afterCode));
}

bool Parser::brokenSize(std::size_t i, std::size_t k, Size& size, std::string sentence,
                        Piece& piece) const {
    // The trouble takes in what stands at k when it follows without a space ("205/55Q16").
    piece.begin = i;
    piece.end = k > i && !space(k - 1) ? tokenEnd(k) : k;
    while (piece.end > i && space(piece.end - 1)) --piece.end;
    size.rim = Number{};
    piece.troubles.push_back({i, piece.end, std::move(sentence)});
    piece.part = std::move(size);
    return true;
}

bool Parser::size(std::size_t i, Piece& piece) const {
    // A size starts with its width or a prefix: a digit or one of L, P, S, T.
    if (!digit(i) && !is(i, 'L') && !is(i, 'P') && !is(i, 'S') && !is(i, 'T')) return false;
    Size size;
    std::size_t k = i;
    for (const std::string_view prefix : kPrefixes) {
        // Only LT may stand apart from the width: a lone P, T or ST is more often a name's.
        const std::optional<std::size_t> end = match(i, prefix);
        const std::size_t width = prefix == "LT" && end ? skipSpaces(*end) : end.value_or(i);
        if (end && digit(width)) {
            size.prefix = {i, *end, std::string(prefix)};
            k = width;
            break;
        }
    }
    Number first;
    if (!readNumber(k, 3, 2, first)) return false;
    size.first = first;
    const std::size_t m = skipSpaces(first.end);
    std::vector<Trouble> troubles;
    const auto finish = [&](std::size_t end) {
        piece.begin = i;
        piece.end = end;
        piece.troubles = std::move(troubles);
        piece.part = size;
        return true;
    };
    // A size without an aspect ratio from its construction at c on: "185 R14", "6.00-16". A
    // whole number of inches has its rim close to its construction ("11 R22.5"), or it would
    // take a service description and a number after it for a size ("91В 95").
    const auto noAspect = [&](std::size_t c, bool dash) -> std::optional<std::size_t> {
        if (first.wholeDigits == 3 && first.fraction) return std::nullopt;
        const bool close = !first.fraction && first.wholeDigits < 3;
        Size tried = size;
        tried.form = SizeForm::kNoAspect;
        tried.inchWidth = first.fraction || first.wholeDigits < 3;
        tried.construction = {};
        std::vector<Trouble> tryTroubles;
        const std::optional<std::size_t> afterCode = readConstruction(c, dash, tried);
        if (!afterCode || (close && space(*afterCode))) return std::nullopt;
        const std::optional<std::size_t> end =
            readRimOn(rimStart(tried, *afterCode), tried, tryTroubles);
        if (!end) return std::nullopt;
        size = std::move(tried);
        troubles = std::move(tryTroubles);
        return end;
    };

    if (sign(m, '/') || sign(m, '-')) {
        const bool dash = sign(m, '-');
        const std::size_t b = skipSpaces(m + 1);
        Number second;
        if (!first.fraction && first.wholeDigits >= 2 && readNumber(b, 3, 0, second) &&
            second.wholeDigits >= 2) {
            size.form = SizeForm::kMetric;
            size.second = second;
            const std::size_t c = skipSpaces(second.end);
            std::optional<std::size_t> afterCode;
            if (sign(c, '/') || sign(c, '-')) {
                afterCode = c + 1;  // only a separator: the marking names no construction
            } else {
                afterCode = readConstruction(c, false, size);
            }
            if (afterCode) {
                if (const std::optional<std::size_t> end =
                        readRimOn(rimStart(size, *afterCode), size, troubles)) {
                    if (size.first.value == 0 || size.second.value == 0) {
                        troubles.push_back({i, *end, "ширина и профиль должны быть больше нуля."});
                    }
                    return finish(*end);
                }
            }
            // "185-14": no aspect, a diagonal tyre's width and rim.
            if (dash) {
                if (const std::optional<std::size_t> end = noAspect(m, true)) return finish(*end);
            }
            if (!afterCode) {
                return brokenSize(i, c, size,
                                  "после ширины и профиля ждём букву конструкции (R, ZR, D…) и "
                                  "посадочный диаметр диска.",
                                  piece);
            }
            return brokenSize(i, rimStart(size, *afterCode), size,
                              "нет посадочного диаметра диска.", piece);
        }
        if (dash) {
            if (const std::optional<std::size_t> end = noAspect(m, true)) return finish(*end);
        }
        return false;
    }

    if (is(m, 'X') && first.wholeDigits == 2) {
        Number width;
        if (!readNumber(skipSpaces(m + 1), 2, 2, width)) return false;
        size.form = SizeForm::kFlotation;
        size.second = width;
        const std::size_t c = skipSpaces(width.end);
        const std::optional<std::size_t> afterCode = readConstruction(c, true, size);
        if (!afterCode || size.speedInSize != 0) {
            return brokenSize(i, c, size,
                              "после диаметра и ширины ждём букву конструкции (R, D…) и "
                              "посадочный диаметр диска.",
                              piece);
        }
        const std::optional<std::size_t> end =
            readRimOn(rimStart(size, *afterCode), size, troubles);
        if (!end) {
            return brokenSize(i, rimStart(size, *afterCode), size,
                              "нет посадочного диаметра диска.", piece);
        }
        if (size.second.value == 0 || size.first.value <= size.rim.value) {
            troubles.push_back({i, *end,
                                "ширина должна быть больше нуля, а внешний диаметр — больше "
                                "диаметра диска."});
        }
        return finish(*end);
    }

    if (const std::optional<std::size_t> end = noAspect(m, false)) {
        if (size.first.value == 0) {
            troubles.push_back({i, *end, "ширина должна быть больше нуля."});
        }
        return finish(*end);
    }
    return false;
}

bool Parser::service(std::size_t i, Piece& piece) const {
    std::size_t k = i;
    const bool open = sign(k, '(');
    if (open) k = skipSpaces(k + 1);
    if (!digit(k) && !(open && wordLetter(k))) return false;
    Service service;
    std::vector<Trouble> troubles;
    const auto index = [&](Element& element, int& value) {
        element.begin = k;
        while (digit(k)) {
            if (element.read.size() == 3) return false;
            element.read += t_[k++].look;
        }
        element.end = k;
        value = std::stoi(element.read);
        return true;
    };
    if (digit(k)) {
        if (!index(service.single, service.singleIndex)) return false;
        if (sign(k, '/') && digit(k + 1)) {
            ++k;
            if (!index(service.dual, service.dualIndex)) return false;
            if (service.dualIndex > service.singleIndex ||
                service.singleIndex - service.dualIndex > kMostDualStep) {
                return false;
            }
        }
        k = skipSpaces(k);
    } else if (!open) {
        return false;
    }
    const bool symbolOpen = !open && service.single.present() && sign(k, '(');
    if (symbolOpen) k = skipSpaces(k + 1);
    if (wordAt(k) || !(wordLetter(k))) return false;
    service.symbol.begin = k;
    if (is(k, 'A') && digit(k + 1)) {
        service.symbol.end = k + 2;
        const std::string symbol = std::string("A") + t_[k + 1].look;
        if (speedSymbolKmh(symbol)) service.symbol.read = symbol;
    } else {
        service.symbol.end = k + 1;
        char other = 0;
        bool bySound = false;
        const char letter = readLetter(k, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", other, bySound);
        if (letter != 0 && speedLetter(letter)) {
            service.symbol.read = std::string(1, letter);
            if (other != 0 && speedLetter(other)) {
                service.hasChoice = true;
                service.choice.position = k;
                service.choice.reading = letter;
                service.choice.other = other;
                service.choice.bySound = bySound;
            }
        } else if (other != 0 && speedLetter(other)) {
            service.symbol.read = std::string(1, other);
        }
    }
    k = service.symbol.end;
    if (open || symbolOpen) {
        k = skipSpaces(k);
        if (!sign(k, ')')) return false;
        ++k;
        service.bracketed = true;
    }
    if (!(open || symbolOpen) && !afterLetters(k)) return false;
    if (digit(k)) return false;
    if (service.symbol.read.empty()) {
        troubles.push_back({service.symbol.begin, service.symbol.end,
                            "не индекс скорости; индексы скорости — A1–A8 и буквы B–Y, кроме I, O "
                            "и X."});
    }
    for (const auto& [element, value] : {std::pair{&service.single, service.singleIndex},
                                         std::pair{&service.dual, service.dualIndex}}) {
        if (element->present() && loadIndexKilograms(value).empty()) {
            troubles.push_back({element->begin, element->end,
                                "индекса нагрузки " + std::to_string(value) +
                                    " нет в таблице, она от " + std::to_string(kLowestLoadIndex) +
                                    " до " + std::to_string(kHighestLoadIndex) + "."});
        }
    }
    std::sort(troubles.begin(), troubles.end(),
              [](const Trouble& a, const Trouble& b) { return a.begin < b.begin; });
    piece.begin = i;
    piece.end = k;
    piece.troubles = std::move(troubles);
    piece.part = std::move(service);
    return true;
}

bool Parser::word(std::size_t i, Piece& piece) const {
    const auto found = wordAt(i);
    if (!found) return false;
    piece.begin = i;
    piece.end = found->second;
    piece.part = Word{found->first->part, std::string(found->first->read), found->first->loose};
    return true;
}

bool Parser::plyRating(std::size_t i, Piece& piece) const {
    std::size_t k = i;
    int plies = 0;
    while (digit(k)) {
        if (k - i == 2) return false;
        plies = plies * 10 + (t_[k++].look - '0');
    }
    if (k == i) return false;
    k = skipSpaces(k);
    for (const std::string_view code : {"PLY", "PR"}) {
        const std::optional<std::size_t> end = match(k, code);
        if (end && afterLetters(*end)) {
            piece.begin = i;
            piece.end = *end;
            piece.part = PlyRating{plies};
            return true;
        }
    }
    return false;
}

bool Parser::dot(std::size_t i, Piece& piece) const {
    const std::optional<std::size_t> afterDot = match(i, "DOT");
    if (!afterDot) return false;
    // "DOT" alone, or run together with a group that has a digit ("DOT2319").
    std::size_t k = *afterDot;
    if (wordLetter(k) && !digit(k)) {
        std::size_t run = k;
        bool digits = false;
        while (alphanumeric(run) && run - k <= kLongDotGroup) digits = digit(run++) || digits;
        if (!digits) return false;
    }
    struct Group {
        std::size_t begin;
        std::size_t end;
    };
    std::vector<Group> groups;
    while (groups.size() < kMostDotGroups) {
        const std::size_t begin = skipSpaces(k);
        std::size_t end = begin;
        bool digits = false;
        while (alphanumeric(end) && end - begin <= kLongDotGroup) digits = digit(end++) || digits;
        const std::size_t length = end - begin;
        if (length == 0 || length > kLongDotGroup || (length > kShortDotGroup && !digits)) break;
        if (wordLetter(end) || digit(end) ||
            (end < n_ && !space(end) && !sign(end, ',') && !sign(end, ';') && !sign(end, '.'))) {
            break;
        }
        if (const auto found = wordAt(begin); found && found->second == end) break;
        if (match(begin, "DOT") == end) break;  // the next tyre's code
        groups.push_back({begin, end});
        k = end;
    }
    // The date: the last group of four digits (an O or an I typed for 0 or 1), or else of three
    // (before 2000).
    const auto dateLike = [&](const Group& group, std::size_t length) {
        if (group.end - group.begin != length) return false;
        std::size_t digits = 0;
        for (std::size_t d = group.begin; d < group.end; ++d) {
            if (digit(d)) {
                ++digits;
            } else if (!is(d, 'O') && !is(d, 'I')) {
                return false;
            }
        }
        return digits >= 2;
    };
    std::optional<std::size_t> dateGroup;
    for (const std::size_t length : {std::size_t{4}, std::size_t{3}}) {
        for (std::size_t g = groups.size(); g-- > 0 && !dateGroup;) {
            if (dateLike(groups[g], length)) dateGroup = g;
        }
    }
    // The code is DOT and its groups up to the date; groups after the date are other parts, and
    // so are the last groups of a code without a date that read as service descriptions ("DOT
    // EX2R 94V").
    Dot dot;
    dot.codeEnd = *afterDot;
    std::size_t lastGroup = dateGroup ? *dateGroup : groups.size();
    for (Piece next; !dateGroup && lastGroup > 0; --lastGroup) {
        const Group& group = groups[lastGroup - 1];
        if (group.end - group.begin < 3 || !service(group.begin, next) || next.end != group.end) {
            break;
        }
    }
    for (std::size_t g = 0; g < lastGroup; ++g) {
        std::string text;
        for (std::size_t d = groups[g].begin; d < groups[g].end; ++d) {
            text += latinLetter(t_[d].look) || latinDigit(t_[d].look) ? t_[d].look : t_[d].sound;
        }
        dot.groups.push_back(std::move(text));
        dot.codeEnd = groups[g].end;
    }
    piece.begin = i;
    if (dateGroup) {
        const Group& group = groups[*dateGroup];
        dot.date.begin = group.begin;
        dot.date.end = group.end;
        for (std::size_t d = group.begin; d < group.end; ++d) {
            dot.typedLetters = dot.typedLetters || !digit(d);
            dot.date.read += digit(d) ? t_[d].look : is(d, 'O') ? '0' : '1';
        }
        piece.end = group.end;
    } else {
        piece.end = dot.codeEnd;
        piece.troubles.push_back(
            {i, piece.end, "в коде DOT нет даты изготовления — четырёх цифр недели и года."});
    }
    piece.part = std::move(dot);
    return true;
}

void Parser::unknown(std::size_t i, Piece& piece) const {
    std::size_t k = i;
    while (k < n_ && !space(k) && !sign(k, ',') && !sign(k, ';') && !sign(k, ':') &&
           !sign(k, '(') && !sign(k, ')')) {
        ++k;
    }
    piece.begin = i;
    piece.end = std::max(k, i + 1);
    piece.part = Unknown{};
}

std::vector<Piece> Parser::run() {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < n_;) {
        if (space(i)) {
            ++i;
            continue;
        }
        if (pieces.size() == kMostParts) {
            Piece stop;
            stop.begin = i;
            stop.end = n_;
            stop.part = Stop{};
            stop.troubles.push_back({i, n_,
                                     "дальше текст не читается; в маркировке не бывает больше " +
                                         std::to_string(kMostParts) + " частей."});
            pieces.push_back(std::move(stop));
            break;
        }
        const char look = t_[i].look;
        const bool sign = look != 0 && !latinLetter(look) && !latinDigit(look);
        if (sign && look != '(') {
            ++i;  // a sign that starts no part: a separator
            continue;
        }
        Piece piece;
        bool read = !sign && (dot(i, piece) || word(i, piece) || plyRating(i, piece));
        if (!read) {
            Piece sized;
            const bool sizeRead = !sign && size(i, sized);
            if (sizeRead && sized.troubles.empty()) {
                piece = std::move(sized);
                read = true;
            } else if (service(i, piece)) {
                read = true;
            } else if (sizeRead) {
                piece = std::move(sized);
                read = true;
            }
        }
        if (!read && sign) {
            ++i;  // a bracket that opens no service description
            continue;
        }
        if (!read) unknown(i, piece);
        i = piece.end;
        pieces.push_back(std::move(piece));
    }
    // Before the first size, what reads as a service description is a name's part ("4S").
    const auto firstSize = std::find_if(pieces.begin(), pieces.end(), [](const Piece& piece) {
        return std::holds_alternative<Size>(piece.part);
    });
    for (auto it = pieces.begin(); it != firstSize && firstSize != pieces.end(); ++it) {
        if (std::holds_alternative<Service>(it->part)) {
            it->part = Unknown{};
            it->troubles.clear();
        }
    }
    return pieces;
}

}  // namespace

std::vector<Piece> parse(const std::vector<Letter>& letters,
                         const std::vector<std::size_t>& bySound) {
    return Parser(letters, bySound).run();
}

}  // namespace sizecompare::core::marking_parse
