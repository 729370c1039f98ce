// The number conversions, each checked against exact expected texts or bit patterns.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "runtime/error_message.h"
#include "runtime/errors.h"
#include "runtime/extended.h"
#include "runtime/fixed_text.h"
#include "runtime/float_to_text.h"
#include "runtime/power_of_ten.h"
#include "runtime/text_to_float.h"
#include "runtime/text_to_int.h"

namespace {

using runtime::Extended;

// ---- text to number ---------------------------------------------------------------------------

struct Parsed {
    const char* text;
    char32_t separator;
    std::uint16_t signExp;
    std::uint64_t significand;
};

void PrintTo(const Parsed& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class TextToFloatTest : public testing::TestWithParam<Parsed> {};

TEST_P(TextToFloatTest, GivesTheExpectedBits) {
    const Parsed& row = GetParam();
    const Extended x = runtime::textToFloat(row.text, row.separator);
    EXPECT_EQ(x.signExp(), row.signExp) << std::hex << x.signExp();
    EXPECT_EQ(x.significand(), row.significand) << std::hex << x.significand();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Accepted, TextToFloatTest,
    testing::Values(Parsed{"185", U'.', 0x4006, 0xB900000000000000},
                    Parsed{" 185 ", U'.', 0x4006, 0xB900000000000000},
                    Parsed{"+185", U'.', 0x4006, 0xB900000000000000},
                    Parsed{"12.5", U'.', 0x4002, 0xC800000000000000},
                    Parsed{"12,5", U',', 0x4002, 0xC800000000000000},
                    Parsed{"1.3e1", U'.', 0x4002, 0xD000000000000000},
                    Parsed{"130E-1", U'.', 0x4002, 0xD000000000000000},
                    Parsed{"0.1", U'.', 0x3FFB, 0xCCCCCCCCCCCCCCCD},  // one rounding: 1 / 10
                    Parsed{"1e-5", U'.', 0x3FEE, 0xA7C5AC471B478423},
                    Parsed{"1e28", U'.', 0x405C, 0x813F3978F8940984},  // nearest to 10^28
                    Parsed{"1e30", U'.', 0x4062, 0xC9F2C9CD04674EDF},
                    Parsed{"1e400", U'.', 0x452F, 0xDA763FC8CB9FF9E6},
                    Parsed{"1e500", U'.', 0x467B, 0xF9B2FF649B8695D7},
                    Parsed{".", U'.', 0x0000, 0},
                    Parsed{"-.", U'.', 0x8000, 0},
                    Parsed{"-0", U'.', 0x8000, 0},
                    Parsed{"1e", U'.', 0x3FFF, 0x8000000000000000},
                    Parsed{"5E+", U'.', 0x4001, 0xA000000000000000},
                    Parsed{"1e-4999", U'.', 0x0000, 0},  // below the subnormals
                    Parsed{"18446744073709551616", U'.', 0x403F, 0x8000000000000000},  // 2^64
                    Parsed{"0.000000000000000000000000000000000001e36", U'.', 0x3FFF,
                           0x8000000000000000}));
// clang-format on

struct Bad {
    const char* text;
    char32_t separator;
};

void PrintTo(const Bad& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class RejectedFloatTest : public testing::TestWithParam<Bad> {};

TEST_P(RejectedFloatTest, NamesTheWholeText) {
    const Bad& row = GetParam();
    try {
        runtime::textToFloat(row.text, row.separator);
        ADD_FAILURE() << "accepted";
    } catch (const runtime::EConvertError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'" + std::string(row.text) + "' is not a valid floating point value");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rejected, RejectedFloatTest,
    testing::Values(Bad{"", U'.'}, Bad{" ", U'.'}, Bad{"-", U'.'}, Bad{"+", U'.'}, Bad{"e5", U'.'},
                    Bad{"1 5", U'.'}, Bad{"- 5", U'.'}, Bad{"\t5", U'.'}, Bad{"5\t", U'.'},
                    Bad{"1,5", U'.'}, Bad{"1.5", U','}, Bad{"1.5.0", U'.'}, Bad{"1e5000", U'.'}, Bad{"1e-5000", U'.'},
                    Bad{"1e4999", U'.'}, Bad{"1e4933", U'.'}, Bad{"abc", U'.'}, Bad{"1e+-5", U'.'},
                    Bad{"1 000", U'.'}, Bad{"185мм", U'.'}));
// clang-format on

TEST(TextToFloatTest, SeparatorMayBeAnyCharacter) {
    // A multi-byte separator is matched whole.
    EXPECT_EQ(runtime::textToFloat("12\u066B5", U'\u066B'), runtime::textToFloat("12.5", U'.'));
}

TEST(TextToFloatTest, LongTextsReadLikeTheirShortForms) {
    // Texts as long as a pasted box can hold: thousands of digits after the separator drive the
    // power far below the table of powers of ten.
    const std::string zeros9800(9800, '0');
    const std::string zeros20000(20000, '0');
    const struct {
        std::string text;
        const char* sameAs;
    } rows[] = {
        {"0." + zeros20000 + "1", "0"},
        {"-0." + zeros20000 + "1", "-0"},
        {"." + zeros9800 + "1e-4999", "0"},
        {"0." + std::string(4939, '0') + "1", "1e-4940"},  // one step of 10^4932, then 10^8
        {"0." + std::string(9863, '0') + "1e4999", "1e-4865"},
        {std::string(40000, '0') + "1", "1"},
        {"1e" + std::string(32765, '0') + "9", "1e9"},  // leading exponent zeros add nothing
        {std::string(32766, ' ') + "5", "5"},
        {"5" + std::string(32766, ' '), "5"},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(
            runtime::textToFloat(row.text, U'.').sameBits(runtime::textToFloat(row.sameAs, U'.')))
            << row.sameAs << " (" << row.text.size() << " characters)";
    }
}

TEST(TextToFloatTest, LongTextsBeyondTheRangeAreRejected) {
    // clang-format off
    const std::string rows[] = {
        "1" + std::string(5000, '0'),  // the integer of its digits overflows
        std::string(32767, '9'),
        "0." + std::string(32765, '1'),
        std::string(32767, 'e'),
        "1e5" + std::string(32764, '0'),  // the digit after 1e500 is left over
    };
    // clang-format on
    for (const std::string& text : rows) {
        EXPECT_THROW(runtime::textToFloat(text, U'.'), runtime::EConvertError)
            << text.substr(0, 20);
    }
}

TEST(TextToFloatTest, InchIsJustBelowTwentyFivePointFour) {
    EXPECT_TRUE(runtime::textToFloat("25.4", U'.').sameBits(Extended::inchMillimetres()));
    EXPECT_EQ(Extended::inchMillimetres().significand(), 0xCB33333333333333u);
}

TEST(PowerOfTenTest, ExactUpToTwentySevenThenNearest) {
    // 10^27 = 5^27 * 2^27, 5^27 = 0x6765C793FA10079D (63 bits).
    EXPECT_TRUE(
        runtime::PowerOfTen::get(27).sameBits(Extended::fromBits(0x4058, 0xCECB8F27F4200F3Au)));
    EXPECT_TRUE(runtime::PowerOfTen::get(0).sameBits(Extended::fromInt(1)));
    EXPECT_EQ(runtime::PowerOfTen::get(runtime::PowerOfTen::kMaxExponent).expField(), 0x7FFE);
}

// ---- number text ------------------------------------------------------------------------------

struct Shown {
    double value;
    char32_t separator;
    const char* text;
};

void PrintTo(const Shown& row, std::ostream* os) { *os << row.text; }

class FloatToTextTest : public testing::TestWithParam<Shown> {};

TEST_P(FloatToTextTest, FifteenDigitsShortestForm) {
    EXPECT_EQ(runtime::floatToText(GetParam().value, GetParam().separator), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, FloatToTextTest,
    testing::Values(Shown{570.7, U'.', "570.7"}, Shown{570.7, U',', "570,7"},
                    Shown{120.25, U'.', "120.25"}, Shown{668, U'.', "668"}, Shown{-20, U'.', "-20"},
                    Shown{0.0001, U'.', "0.0001"}, Shown{0.00001, U'.', "1E-5"},
                    Shown{1e20, U'.', "1E20"}, Shown{1.3e20, U'.', "1.3E20"},
                    Shown{-6.5e19, U'.', "-6.5E19"}, Shown{999999999999999, U'.', "999999999999999"},
                    Shown{1e15, U'.', "1E15"}, Shown{0.0, U'.', "0"}, Shown{-0.0, U'.', "0"},
                    Shown{97.29999999999995, U'.', "97.3"}, Shown{48.64999999999998, U'.', "48.65"},
                    Shown{0.1 + 0.2, U'.', "0.3"},
                    Shown{0.9999999999999999, U'.', "1"},  // carry out of the first digit
                    Shown{123456789012345.6, U'.', "123456789012346"},
                    Shown{1.7976931348623157e308, U'.', "1.79769313486232E308"},
                    Shown{4.9406564584124654e-324, U'.', "4.94065645841247E-324"},
                    Shown{2.5e-4, U'\u066B', "0\u066B00025"}));
// clang-format on

TEST(FloatToTextTest, NonFiniteDoublesAreACallersFaultInBothTexts) {
    for (const double x :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(runtime::floatToText(x, U'.'), std::invalid_argument) << x;
        EXPECT_THROW(runtime::fixedText51(x), std::invalid_argument) << x;
    }
}

// ---- text to integer --------------------------------------------------------------------------

struct IntRow {
    const char* text;
    std::int32_t value;
};

void PrintTo(const IntRow& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class TextToIntTest : public testing::TestWithParam<IntRow> {};

TEST_P(TextToIntTest, Accepts) { EXPECT_EQ(runtime::textToInt(GetParam().text), GetParam().value); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Accepted, TextToIntTest,
    testing::Values(IntRow{"175", 175}, IntRow{"  175", 175}, IntRow{"+70", 70}, IntRow{"-175", -175},
                    IntRow{"013", 13}, IntRow{"$AF", 175}, IntRow{"x46", 70}, IntRow{"X46", 70},
                    IntRow{"0xD", 13}, IntRow{"0Xd", 13}, IntRow{"-0", 0},
                    IntRow{"2147483647", 2147483647}, IntRow{"-2147483648", INT32_MIN},
                    IntRow{"$FFFFFFFF", -1}, IntRow{"-$FFFFFFFF", 1}, IntRow{"$000000001", 1},
                    IntRow{"$80000000", INT32_MIN}, IntRow{"0000000000002147483647", 2147483647}));
// clang-format on

class RejectedIntTest : public testing::TestWithParam<const char*> {};

TEST_P(RejectedIntTest, NamesTheWholeText) {
    try {
        runtime::textToInt(GetParam());
        ADD_FAILURE() << "accepted";
    } catch (const runtime::EConvertError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'" + std::string(GetParam()) + "' is not a valid integer value");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rejected, RejectedIntTest,
                         testing::Values("", " ", "-", "+", "$", "0x", "x", "175 ", "17.5", "1 75",
                                         "\t5", "- 5", "+-5", "2147483648", "-2147483649",
                                         "$100000000", "$G", "99999999999999999999", "1e3"));
// clang-format on

// ---- 5.1 text ---------------------------------------------------------------------------------

struct Fixed {
    double value;
    const char* text;
};

void PrintTo(const Fixed& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class FixedTextTest : public testing::TestWithParam<Fixed> {};

TEST_P(FixedTextTest, OneDecimalInFive) {
    EXPECT_EQ(runtime::fixedText51(GetParam().value), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, FixedTextTest,
    testing::Values(Fixed{22.6, " 22.6"}, Fixed{6.9, "  6.9"}, Fixed{-17.5, "-17.5"},
                    Fixed{-0.04, " -0.0"}, Fixed{0.0, "  0.0"}, Fixed{-0.0, "  0.0"},
                    Fixed{95.25, " 95.3"}, Fixed{2.25, "  2.3"}, Fixed{0.05, "  0.1"},
                    Fixed{0.049, "  0.0"}, Fixed{0.004, "  0.0"}, Fixed{9.96, " 10.0"},
                    Fixed{1009.6, "1009."}, Fixed{14033.0, "14033"}, Fixed{-123.4, "-123."},
                    Fixed{1e20, "10000"}, Fixed{123456789012345678.0, "12345"}));
// clang-format on

// ---- error box text ---------------------------------------------------------------------------

TEST(ErrorBoxTextTest, AppendsPointAfterCharactersAbovePoint) {
    const struct {
        const char* message;
        const char* text;
    } rows[] = {
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"", ""},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(x)", "(x)"},
        {"quote'", "quote'"},
        {"a,", "a,"},
        {"a-", "a-"},
        {"a ", "a "},
        {"a\"", "a\""},
        {"число 5", "число 5."},
        {"Ошибка", "Ошибка."},
        {"a/", "a/."},
    };
    for (const auto& row : rows)
        EXPECT_EQ(runtime::errorBoxText(row.message), row.text) << row.message;
}

}  // namespace
