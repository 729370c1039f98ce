#include "sizecompare/core/exact.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "runtime/errors.h"
#include "runtime/text_to_float.h"

namespace {

using sizecompare::core::Exact;
using sizecompare::core::exactDecimal;
using sizecompare::core::roundedText;

// The pickers' texts as exact values: the same texts as the first page's reading accepts, each
// read without a binary rounding, up to 40 digits written out in full.
TEST(ExactDecimal, ReadsWhatThePickersReadExactly) {
    using sizecompare::core::Reading;
    const auto power = [](unsigned n) {
        return Exact(boost::multiprecision::pow(boost::multiprecision::cpp_int(10), n));
    };
    const std::string fortyNines(40, '9');
    const std::string fortyOneNines(41, '9');
    const std::string fortyPlaces = "0," + std::string(39, '0') + "1";
    const std::string fortyOnePlaces = "0," + std::string(40, '0') + "1";
    const std::string manyZeros = "1" + std::string(39, '0') + "," + std::string(3000, '0');
    // One, with digits whose integer is 10^4932 (in the extended range) or 10^4933 (beyond it).
    const std::string oneInRange = "1," + std::string(4932, '0');
    const std::string oneBeyond = "1," + std::string(4933, '0');
    struct Case {
        std::string_view text;
        char32_t separator;
        Reading reading;
        Exact value;
    };
    const Case cases[] = {
        {"185", U',', Reading::kExact, Exact(185)},
        {" +185 ", U',', Reading::kExact, Exact(185)},
        {"940,5", U',', Reading::kExact, Exact(1881, 2)},
        {"737,9", U',', Reading::kExact, Exact(7379, 10)},  // not the double 737,8999999999999773
        {"1,25e1", U',', Reading::kExact, Exact(25, 2)},
        {"125E-1", U',', Reading::kExact, Exact(25, 2)},
        {"-0,0001", U',', Reading::kExact, Exact(-1, 10000)},
        {"007", U',', Reading::kExact, Exact(7)},  // leading zeros are not octal
        {",", U',', Reading::kExact, Exact(0)},
        {"-,", U',', Reading::kExact, Exact(0)},
        {"0e4999", U',', Reading::kExact, Exact(0)},
        {"1e", U',', Reading::kExact, Exact(1)},
        {"5E+", U',', Reading::kExact, Exact(5)},
        {"12\u066B5", U'\u066B', Reading::kExact, Exact(25, 2)},
        // The edge of what is worked out: 40 digits written out, and 41.
        {fortyNines, U',', Reading::kExact, power(40) - 1},
        {"1e39", U',', Reading::kExact, power(39)},
        {fortyPlaces, U',', Reading::kExact, 1 / power(40)},
        {manyZeros, U',', Reading::kExact, power(39)},  // trailing zeros are not digits of its own
        {"1e40", U',', Reading::kTooLong, 0},
        {fortyOnePlaces, U',', Reading::kTooLong, 0},
        {"1e-4900", U',', Reading::kTooLong, 0},
        {fortyOneNines, U',', Reading::kTooLong, 0},
        // The edge of the first page's range (about 1,19e4932), which decides between the two.
        {"1e4932", U',', Reading::kTooLong, 0},
        {"2e4932", U',', Reading::kNotANumber, 0},
        {oneInRange, U',', Reading::kExact, Exact(1)},
        {oneBeyond, U',', Reading::kNotANumber, 0},
        {"", U',', Reading::kNotANumber, 0},
        {"-", U',', Reading::kNotANumber, 0},
        {"e5", U',', Reading::kNotANumber, 0},
        {"1 5", U',', Reading::kNotANumber, 0},
        {"1.5", U',', Reading::kOtherSeparator, 0},
        {"1,5", U'.', Reading::kOtherSeparator, 0},
        {"1,5,0", U',', Reading::kNotANumber, 0},
        {"1e5000", U',', Reading::kNotANumber, 0},
        {"1e-5000", U',', Reading::kNotANumber, 0},  // the exponent's fifth digit is left over
        {"\t5", U',', Reading::kNotANumber, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.substr(0, 60)));
        Exact value = -7;
        EXPECT_EQ(sizecompare::core::readExact(c.text, c.separator, value), c.reading);
        if (c.reading == Reading::kExact) {
            EXPECT_EQ(value, c.value);
        }
        EXPECT_EQ(exactDecimal(c.text, c.separator).has_value(), c.reading == Reading::kExact);
        bool accepted = true;
        try {
            (void)runtime::textToFloat(c.text, c.separator);
        } catch (const runtime::EConvertError&) {
            accepted = false;
        }
        EXPECT_EQ(accepted,
                  c.reading != Reading::kNotANumber && c.reading != Reading::kOtherSeparator)
            << "the first page reads it otherwise";
    }
}

// Halves go away from zero at every shown place, above and below zero; what lies just inside a
// half stays.
TEST(ExactRounding, HalvesGoAwayFromZero) {
    struct Case {
        Exact value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {Exact(104375, 100), 1, "1043,8"},
        {Exact(-104375, 100), 1, "\u22121043,8"},
        {Exact(104365, 100), 1, "1043,7"},
        {Exact(-104365, 100), 1, "\u22121043,7"},
        {Exact(4375, 1000), 2, "4,38"},
        {Exact(-4375, 1000), 2, "\u22124,38"},
        {Exact(4385, 1000), 2, "4,39"},
        {Exact(5, 2), 0, "3"},
        {Exact(-5, 2), 0, "\u22123"},
        {Exact(7, 2), 0, "4"},
        {Exact(104374999, 100000), 1, "1043,7"},
        {Exact(-1, 20), 1, "\u22120,1"},
        {Exact(-1, 21), 1, "0,0"},
        {Exact(0), 2, "0,00"},
        {Exact(3, 10000), 2, "0,00"},
        {Exact(5, 1000), 2, "0,01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(roundedText(c.value, c.decimals, U','), c.text);
    }
}

// A figure is its shown value: its sign, its magnitude and its difference from another are those
// of the rounded figures, and its unit stays beside it.
TEST(ExactFigure, IsItsShownValue) {
    using sizecompare::core::Figure;
    EXPECT_EQ(Figure(Exact(-1, 21), 1).sign(), 0);  // -0,047... shows 0,0
    EXPECT_EQ(Figure(Exact(-1, 20), 1).sign(), -1);
    EXPECT_EQ(Figure(Exact(-4375, 1000), 2).magnitude().text(U',', "мм"), "4,38\u00A0мм");
    // 1043,75 and 1,06 show 1043,8 and 1,1: the reader's difference is 1042,7, not 1042,69.
    EXPECT_EQ((Figure(Exact(104375, 100), 1) - Figure(Exact(106, 100), 1)).text(U','), "1042,7");
    // At different places the difference keeps the finer: 7 less 0,25 is 6,75; 0,25 to one place
    // shows 0,3, and 0,3 less 7 is -6,7.
    EXPECT_EQ((Figure(Exact(7), 0) - Figure(Exact(1, 4), 2)).text(U','), "6,75");
    EXPECT_EQ((Figure(Exact(1, 4), 1) - Figure(Exact(7), 0)).text(U','), "\u22126,7");
}

// Fifteen digits are shown; a figure that reaches sixteen, by itself or by its rounding, is not.
TEST(ExactRounding, ShowsAtMostFifteenDigits) {
    EXPECT_EQ(roundedText(Exact(999'999'999'999'999), 0, U','), "999999999999999");
    EXPECT_EQ(roundedText(Exact(-999'999'999'999'999), 0, U','), "\u2212999999999999999");
    EXPECT_EQ(roundedText(Exact(1'999'999'999'999'997, 20), 1, U','), "99999999999999,9");
    EXPECT_THROW(roundedText(Exact(1'999'999'999'999'999, 20), 1, U','),
                 sizecompare::core::TooLarge);
    EXPECT_THROW(roundedText(Exact(1'000'000'000'000'000), 0, U','), sizecompare::core::TooLarge);
    EXPECT_THROW(roundedText(Exact(-1'000'000'000'000'000), 0, U','), sizecompare::core::TooLarge);
}

// A page that works a figure out in whole units of its last place rounds the quotient as a figure
// is rounded: halves away from zero, above and below zero, however long the numbers.
TEST(ExactRounding, QuotientsRoundAsFiguresDo) {
    using boost::multiprecision::cpp_int;
    using sizecompare::core::roundedQuotient;
    const cpp_int big = boost::multiprecision::pow(cpp_int(10), 40);
    struct Case {
        cpp_int n, d, expected;
    };
    const Case cases[] = {
        {7, 2, 4},
        {-7, 2, -4},
        {5, 4, 1},
        {-5, 4, -1},
        {6, 4, 2},
        {-6, 4, -2},
        {1, 3, 0},
        {-1, 3, 0},
        {2, 3, 1},
        {-1, 2, -1},
        {0, 7, 0},
        {big + 1, 2 * big, 1},
        {big - 1, 2 * big, 0},
        {-big, 2 * big, -1},
        {3 * big, 2, 3 * big / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n.str() + " / " + c.d.str());
        EXPECT_EQ(roundedQuotient(c.n, c.d), c.expected);
    }
}

// A decimal as read is written back with the places it has; one that would need more than
// fifteen digits, or never ends, is not shown.
TEST(ExactDecimal, WritesADecimalWithThePlacesItHas) {
    using sizecompare::core::decimalText;
    EXPECT_EQ(decimalText(Exact(1881, 2), U','), "940,5");
    EXPECT_EQ(decimalText(Exact(13), U','), "13");
    EXPECT_EQ(decimalText(Exact(1, 20), U'.'), "0.05");
    EXPECT_EQ(decimalText(Exact(-1, 2), U'\u066B'), "\u22120\u066B5");
    EXPECT_EQ(decimalText(Exact(0), U','), "0");
    EXPECT_EQ(decimalText(*exactDecimal("185,1230", U','), U','), "185,123");
    EXPECT_EQ(decimalText(Exact(999'999'999'999'999), U','), "999999999999999");
    EXPECT_EQ(decimalText(Exact(1, 100'000'000'000'000), U','), "0,00000000000001");
    EXPECT_EQ(decimalText(Exact(123'456'789'012'345, 1000), U','), "123456789012,345");
    EXPECT_THROW(decimalText(Exact(1'000'000'000'000'000), U','), sizecompare::core::TooLarge);
    EXPECT_THROW(decimalText(Exact(1, 1'000'000'000'000'000), U','), sizecompare::core::TooLarge);
    EXPECT_THROW(decimalText(Exact(1'234'567'890'123'456, 10), U','), sizecompare::core::TooLarge);
    EXPECT_THROW(decimalText(Exact(1, 3), U','), sizecompare::core::TooLarge);
}

// Pi times a diameter and a kilometre over pi times it, against values worked out with pi to 60
// digits; x / pi and pi x are tried where the exact value lies within 10^-9 of a half, and within
// 10^-39, where pi to 32 digits leaves the figure open.
TEST(ExactRounding, TakesPiToTheDigitsTheFigureNeeds) {
    using sizecompare::core::roundedOverPi;
    using sizecompare::core::roundedPiTimes;
    const auto text = [](const Exact& x, int decimals) {
        return sizecompare::core::fixedText(x, decimals, U',');
    };
    EXPECT_EQ(text(roundedPiTimes(Exact(5707, 10), 1), 1), "1792,9");    // 1792,907...
    EXPECT_EQ(text(roundedPiTimes(Exact(-668), 1), 1), "\u22122098,6");  // -2098,584...
    EXPECT_EQ(text(roundedOverPi(Exact(1'000'000, 668), 0), 0), "477");  // 476,512...
    EXPECT_EQ(text(roundedPiTimes(Exact(0), 1), 1), "0,0");
    // pi / 2 cut to 9 places, just above it: 1,570796327 / pi = 0,500000000065...
    EXPECT_EQ(text(roundedOverPi(Exact(1'570'796'327, 1'000'000'000), 0), 0), "1");
    // and just below it: 1,570796326 / pi = 0,49999999975...
    EXPECT_EQ(text(roundedOverPi(Exact(1'570'796'326, 1'000'000'000), 0), 0), "0");
    // Numbers of 40 digits, the longest read, within a unit of their last digit of 176,5 pi,
    // 180,5 / pi and 141,5 pi; x / pi and pi x as Python's decimal module gives them at 110 digits
    // (pi by its documentation's series, not Machin's formula):
    //   554,4911033585985065886565571488322590608 / pi = 176,4 (38 nines) 87299763...
    //   57,45493445617421621256703857747768469444 * pi = 180,5 (38 zeros) 21327548...
    //   444,5353604829557432424640387340496581139 / pi = 141,5 (38 zeros) 16870055...
    // Pi's bounds at 32 digits lie about 10^-39 either side of it, and each gives one of the two
    // neighbouring figures: the lower bound's is wrong for the first two, the upper's for the
    // third.
    const auto exact = [](const char* digits) {
        return *sizecompare::core::exactDecimal(digits, U',');
    };
    EXPECT_EQ(text(roundedOverPi(exact("554,4911033585985065886565571488322590608"), 0), 0), "176");
    EXPECT_EQ(text(roundedPiTimes(exact("57,45493445617421621256703857747768469444"), 0), 0),
              "181");
    EXPECT_EQ(text(roundedOverPi(exact("444,5353604829557432424640387340496581139"), 0), 0), "142");
}

}  // namespace
