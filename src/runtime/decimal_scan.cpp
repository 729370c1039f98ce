#include "runtime/decimal_scan.h"

#include "runtime/leading_sign.h"
#include "runtime/utf8.h"

namespace runtime::decimal_scan {

namespace {

// Steps 3 and 4 from where step 2 stopped.
inline void scanExponentAndEnd(const char* p, const char* end, DecimalScan& scan) {
    bool leftOver = false;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negative = false;
        if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
        int exponent = 0;
        while (p != end && isDigit(*p) && exponent < 500) exponent = exponent * 10 + (*p++ - '0');
        leftOver = p != end && isDigit(*p);
        while (p != end && isDigit(*p)) ++p;
        scan.exponent = negative ? -exponent : exponent;
    }
    while (p != end && *p == ' ') ++p;
    if (p == end) scan.result = leftOver ? DecimalScan::kExponentTooLong : DecimalScan::kNumber;
}

// Steps 1 to 4 with the separator's UTF-8 bytes.
void scanWith(std::string_view text, std::string_view separator, DecimalScan& scan) {
    std::size_t start = 0;
    scan.negative = skipBlanksAndSign(text, start);
    const char* const end = text.data() + text.size();
    const char* const at = scanDigits(text.data() + start, end, separator, scan);
    if (at != nullptr) scanExponentAndEnd(at, end, scan);
}

}  // namespace

void scanRest(std::string_view text, char32_t separator, const char* at, DecimalScan& scan) {
    if (at != nullptr) {
        scanExponentAndEnd(at, text.data() + text.size(), scan);
    } else {
        const char byte = static_cast<char>(separator);
        scanWith(text, std::string_view(&byte, 1), scan);
    }
    if (scan.result != DecimalScan::kNotANumber || (separator != U'.' && separator != U',')) return;
    // Step 5.
    const char other = separator == U'.' ? ',' : '.';
    DecimalScan otherScan;
    scanWith(text, std::string_view(&other, 1), otherScan);
    if (otherScan.result == DecimalScan::kNumber) {
        scan = otherScan;
        scan.result = DecimalScan::kOtherSeparator;
    }
}

void scanFromStart(std::string_view text, char32_t separator, DecimalScan& scan) {
    char bytes[4];
    scanWith(text, std::string_view(bytes, utf8Encode(separator, bytes)), scan);
}

}  // namespace runtime::decimal_scan
