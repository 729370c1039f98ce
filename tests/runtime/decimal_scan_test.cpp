// The one reading of the decimal number texts: the parts of numbers, and each rejection with its
// reason at its edge; and the range check that tells the conversions' rejections beyond it.

#include "runtime/decimal_scan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/errors.h"
#include "runtime/text_to_float.h"

namespace {

using runtime::DecimalScan;

// The text in a heap block of exactly its size, so that the sanitizers see any read past its end.
class ExactCopy {
  public:
    explicit ExactCopy(std::string_view text)
        : bytes_(new char[text.size()]), view_(bytes_.get(), text.size()) {
        text.copy(bytes_.get(), text.size());
    }
    std::string_view view() const { return view_; }

  private:
    std::unique_ptr<char[]> bytes_;
    std::string_view view_;
};

bool within(std::string_view part, std::string_view text) {
    return part.empty() ||
           (part.data() >= text.data() && part.data() + part.size() <= text.data() + text.size());
}

TEST(DecimalScanTest, ReadsThePartsOrTheReason) {
    constexpr auto kNumber = DecimalScan::kNumber;
    constexpr auto kNotANumber = DecimalScan::kNotANumber;
    constexpr auto kOther = DecimalScan::kOtherSeparator;
    constexpr auto kTooLong = DecimalScan::kExponentTooLong;
    struct Case {
        std::string text;
        char32_t separator;
        DecimalScan::Result result;
        bool negative = false;
        std::string_view whole = "";
        std::string_view fraction = "";
        int exponent = 0;
    };
    const std::string zeros(32765, '0');
    const Case cases[] = {
        {"185", U',', kNumber, false, "185"},
        {" +185 ", U',', kNumber, false, "185"},
        {"-12,50e+3", U',', kNumber, true, "12", "50", 3},
        {"007,0", U',', kNumber, false, "007", "0"},
        {",", U',', kNumber},
        {"-,", U',', kNumber, true},
        {",5", U',', kNumber, false, "", "5"},
        {"5,", U',', kNumber, false, "5"},
        {",e5", U',', kNumber, false, "", "", 5},
        {"1e", U',', kNumber, false, "1"},
        {"5E-", U',', kNumber, false, "5"},
        {"12\u066B5", U'\u066B', kNumber, false, "12", "5"},
        {"12.5", U'.', kNumber, false, "12", "5"},
        // A space or a sign as the separator: the start is blanks and a sign first.
        {"-5-25", U'-', kNumber, true, "5", "25"},
        {"+5", U'+', kNumber, false, "5"},
        {" 5 25", U' ', kNumber, false, "5", "25"},
        // Exponent digits while the exponent is below 500: the one that reaches 500 is the last.
        {"1e" + zeros + "499", U',', kNumber, false, "1", "", 499},
        {"1e4999", U',', kNumber, false, "1", "", 4999},
        {"1e-4999 ", U',', kNumber, false, "1", "", -4999},
        {"1e500", U',', kNumber, false, "1", "", 500},
        {"1e5000", U',', kTooLong},
        {"1e-5000 ", U',', kTooLong},
        {"0e49999", U',', kTooLong},
        {"1,5e00050000", U',', kTooLong},
        {"1e5" + zeros, U',', kTooLong},
        {"1e5000x", U',', kNotANumber},
        // The other of '.' and ',', and its parts.
        {"1.5", U',', kOther, false, "1", "5"},
        {"-.5e2", U',', kOther, true, "", "5", 2},
        {".", U',', kOther},
        {"1,5", U'.', kOther, false, "1", "5"},
        {"1.5", U'\u066B', kNotANumber},  // no other one
        {"1,5", U'\u066B', kNotANumber},
        {"1,5e5000", U'.', kNotANumber},  // too long with ',': not a number with either
        {"1.5,0", U',', kNotANumber},
        {"1.5,0", U'.', kNotANumber},
        // Not numbers.
        {"", U',', kNotANumber},
        {" ", U',', kNotANumber},
        {"-", U',', kNotANumber},
        {"+", U',', kNotANumber},
        {"e5", U',', kNotANumber},
        {"1 5", U',', kNotANumber},
        {"- 5", U',', kNotANumber},
        {"+-5", U',', kNotANumber},
        {"\t5", U',', kNotANumber},
        {"5\t", U',', kNotANumber},
        {"1,5,0", U',', kNotANumber},
        {"1e+-5", U',', kNotANumber},
        {"185мм", U',', kNotANumber},
        {"12\xD9", U'\u066B', kNotANumber},  // the separator's first byte, at the end
        {std::string(32767, 'e'), U',', kNotANumber},
        {std::string(32767, ' '), U',', kNotANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + c.text.substr(0, 40) + '"');
        const ExactCopy text(c.text);
        const DecimalScan scan = runtime::scanDecimal(text.view(), c.separator);
        EXPECT_EQ(scan.result, c.result);
        if (c.result != kNumber && c.result != kOther) continue;
        EXPECT_EQ(scan.negative, c.negative);
        EXPECT_EQ(scan.whole, c.whole);
        EXPECT_EQ(scan.fraction, c.fraction);
        EXPECT_EQ(scan.exponent, c.exponent);
        EXPECT_TRUE(within(scan.whole, text.view()) && within(scan.fraction, text.view()));
    }
}

TEST(DecimalScanTest, LongTextsAreReadToTheirEnd) {
    const ExactCopy nines(std::string(32767, '9'));
    const DecimalScan scan = runtime::scanDecimal(nines.view(), U'.');
    EXPECT_EQ(scan.result, DecimalScan::kNumber);
    EXPECT_EQ(scan.whole.size(), 32767u);
    const ExactCopy fraction("0," + std::string(32765, '1'));
    EXPECT_EQ(runtime::scanDecimal(fraction.view(), U'.').result, DecimalScan::kOtherSeparator);
    EXPECT_EQ(runtime::scanDecimal(fraction.view(), U',').fraction.size(), 32765u);
}

// Exact up to 19 digits, and the integer modulo 2^64 beyond, whichever side of the separator.
TEST(DecimalScanTest, DigitsValueIsTheDigitsAsOneInteger) {
    const struct {
        std::string_view text;
        std::uint64_t value;
    } cases[] = {
        {"12,5", 125},
        {",0001", 1},
        {"9999999999999999999", 9999999999999999999u},  // 19 digits
        {"1844674407370955161,5", UINT64_MAX},
        {"18446744073709551616", 0},  // 2^64
        {"18446744073709551617e3", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runtime::scanDecimal(c.text, U',').digitsValue, c.value) << c.text;
    }
}

// What textToFloat rejects beyond the range, told from the parts: by the counts of digits, and
// near the top (about 1.18973149535723176502e4932) by the steps themselves.
TEST(DecimalScanTest, RangeCheckIsTheConversionsOwn) {
    const struct {
        std::string text;
        bool within;
    } cases[] = {
        {"9e4931", true},
        {"0.001e4934", true},
        {"1e-4999", true},
        {"0e4999", true},
        {"0." + std::string(9800, '0') + "1", true},
        {"1e4932", true},
        {"1.189731495357231765e4932", true},
        {"1.189731495357231766e4932", false},
        {"2e4932", false},
        {"1e4933", false},
        {"1e4999", false},
        // The integer of the digits, whatever the separator makes of it.
        {"1." + std::string(4931, '0'), true},
        {"1." + std::string(4932, '0'), true},
        {"1." + std::string(4933, '0'), false},
        {"1" + std::string(4932, '0'), true},
        {"2" + std::string(4932, '0'), false},
        {"0.2" + std::string(4932, '0'), false},
        {std::string(40000, '0') + "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30) + " (" + std::to_string(c.text.size()) + ")");
        const DecimalScan scan = runtime::scanDecimal(c.text, U'.');
        ASSERT_EQ(scan.result, DecimalScan::kNumber);
        EXPECT_EQ(runtime::withinExtendedRange(scan), c.within);
        bool accepted = true;
        try {
            (void)runtime::textToFloat(c.text, U'.');
        } catch (const runtime::EConvertError&) {
            accepted = false;
        }
        EXPECT_EQ(accepted, c.within);
    }
}

}  // namespace
