#pragma once
// The decimal number texts the size pickers and the boxes hold, read once into their parts:
// blanks, a sign, digits with at most one separator, an exponent, blanks. Every reading of such a
// text starts here: the float conversion (text_to_float.h) and the exact one of the pages that
// compute by hand, so that both accept the same texts.
//
// Parts of a number (separator ','):
//   text          negative  whole  fraction  exponent
//   "185"         no        "185"  ""        0
//   " +185 "      no        "185"  ""        0        spaces (U+0020 only) at either end
//   "-12,50e+3"   yes       "12"   "50"      3        'e' or 'E', then an optional sign
//   "007,0"       no        "007"  "0"       0        zeros are digits like any other
//   "-,"          yes       ""     ""        0        the separator alone is zero
//   "5,"          no        "5"    ""        0        either side of it may be empty
//   ",5e"         no        ""     "5"       0        an exponent without digits counts as 0
//   "1e000499"    no        "1"    ""        499      leading exponent zeros, however many
//   "1e-4999"     no        "1"    ""        -4999    whether the value is in range is the
//                                                     conversions' affair
//   "12\u066B5" with U+066B: whole "12", fraction "5" (a separator is matched by its UTF-8 bytes)
// Exponent digits are taken while the exponent read so far is below 500; the digit that brings it
// to 500 or more is the last one taken, so |exponent| <= 4999.
//
// Rejections, each with its reason:
//   kExponentTooLong  "1e5000"  "1e-5000"  "0e49999"  "1,5e00050000"
//                     a number but for exponent digits left over after that last one
//   kOtherSeparator   "1.5" "-.5" "." with ','; "1,5" with '.'
//                     a number with the other of '.' and ',' as its separator (a separator other
//                     than these two has no other one)
//   kNotANumber       ""  " "  "-"  "+"  "e5"  "1 5"  "- 5"  "+-5"  "\t5"  "5\t"  "1,5,0"
//                     "1e+-5"  "1e5x"  "1.5,0" (with either)  "1,5e5000" with '.'
//
// Steps (one pass, and step 5 a second one; every index stays below the text's size):
//   1. Skip spaces; one optional '+' or '-'.
//   2. Digits, the whole part; then, if the separator stands there, it and more digits, the
//      fraction. At least one digit or the separator.
//   3. Optional 'E'/'e', optional sign, digits as above; any further digits are left over.
//   4. Spaces, then the end of the text: a number, kExponentTooLong if digits were left over.
//   5. Otherwise, with '.' or ',' as the separator, steps 1 to 4 again with the other one: a
//      number then is kOtherSeparator, anything else kNotANumber.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace runtime {

struct DecimalScan {
    enum Result { kNumber, kNotANumber, kOtherSeparator, kExponentTooLong };
    Result result = kNotANumber;

    // The parts, views into the text read: for kNumber, and for kOtherSeparator as the other
    // separator reads them; of no meaning otherwise.
    bool negative = false;
    std::string_view whole;     // the digits before the separator
    std::string_view fraction;  // the digits after it
    int exponent = 0;           // -4999..4999
    // All the digits, whole then fraction, as one integer modulo 2^64: the integer itself when
    // there are at most 19 of them. Taken in the same pass, for the conversion of short texts.
    std::uint64_t digitsValue = 0;

    std::size_t digitCount() const { return whole.size() + fraction.size(); }
    // The digit at `i` < digitCount() of the whole and the fraction taken as one row.
    char digit(std::size_t i) const {
        return i < whole.size() ? whole[i] : fraction[i - whole.size()];
    }
};

// Defined below: the common texts, digits with or without the separator and nothing else, are
// read in line, so that their conversion (a few nanoseconds in all) takes the parts in registers
// rather than through a call and memory, which would cost it a fifth more. Any other text goes on
// in decimal_scan.cpp from where that stopped.
inline DecimalScan scanDecimal(std::string_view text, char32_t separator);

namespace decimal_scan {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The value of a digit: its low four bits ('0' is 0x30), without a widening of its sign.
inline std::uint64_t digitValue(char digit) { return static_cast<unsigned char>(digit) & 0x0Fu; }

// Step 2 from p with the separator's UTF-8 bytes, into a scan as it is default-constructed: where
// it stopped, or nullptr (having read nothing) when it found neither a digit nor the separator.
inline const char* scanDigits(const char* p, const char* end, std::string_view separator,
                              DecimalScan& scan) {
    std::uint64_t value = 0;  // wraps past 19 digits, as documented
    const char* const whole = p;
    while (p != end && isDigit(*p)) value = value * 10 + digitValue(*p++);
    scan.whole = std::string_view(whole, static_cast<std::size_t>(p - whole));
    bool separated = static_cast<std::size_t>(end - p) >= separator.size();
    for (std::size_t i = 0; separated && i < separator.size(); ++i)
        separated = p[i] == separator[i];
    if (separated) {
        p += separator.size();
        const char* const fraction = p;
        while (p != end && isDigit(*p)) value = value * 10 + digitValue(*p++);
        scan.fraction = std::string_view(fraction, static_cast<std::size_t>(p - fraction));
    } else if (scan.whole.empty()) {
        return nullptr;
    }
    scan.digitsValue = value;
    return p;
}

// The rest of the reading with an ASCII separator, after step 2 read the text from its start up
// to `at` short of its end, or read nothing (nullptr).
void scanRest(std::string_view text, char32_t separator, const char* at, DecimalScan& scan);

// The whole reading with a separator beyond ASCII, or with a space or a sign as the separator,
// which step 1 takes first wherever it stands at the start; none of them has another one.
void scanFromStart(std::string_view text, char32_t separator, DecimalScan& scan);

}  // namespace decimal_scan

inline DecimalScan scanDecimal(std::string_view text, char32_t separator) {
    DecimalScan scan;  // the one object returned, written in place
    if (separator >= 0x80 || separator == U' ' || separator == U'+' || separator == U'-') {
        decimal_scan::scanFromStart(text, separator, scan);
        return scan;
    }
    const char byte = static_cast<char>(separator);
    const char* const end = text.data() + text.size();
    const char* const at =
        decimal_scan::scanDigits(text.data(), end, std::string_view(&byte, 1), scan);
    if (at != nullptr && at == end) {
        scan.result = DecimalScan::kNumber;
    } else {
        decimal_scan::scanRest(text, separator, at, scan);
    }
    return scan;
}

}  // namespace runtime
