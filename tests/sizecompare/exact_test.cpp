#include "sizecompare/exact.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "errors.h"
#include "text_to_float.h"

namespace {

using sizecompare::Exact;
using sizecompare::exactDecimal;
using sizecompare::roundedText;

// The pickers' texts as exact values: the same texts as the first page's reading accepts, each
// read without a binary rounding, up to 40 digits written out in full.
TEST(ExactDecimal, ReadsWhatThePickersReadExactly) {
    using sizecompare::Reading;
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
        {"1.5", U',', Reading::kNotANumber, 0},
        {"1,5,0", U',', Reading::kNotANumber, 0},
        {"1e5000", U',', Reading::kNotANumber, 0},
        {"1e-5000", U',', Reading::kNotANumber, 0},  // the exponent's fifth digit is left over
        {"\t5", U',', Reading::kNotANumber, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.substr(0, 60)));
        Exact value = -7;
        EXPECT_EQ(sizecompare::readExact(c.text, c.separator, value), c.reading);
        if (c.reading == Reading::kExact) {
            EXPECT_EQ(value, c.value);
        }
        EXPECT_EQ(exactDecimal(c.text, c.separator).has_value(), c.reading == Reading::kExact);
        bool accepted = true;
        try {
            (void)rt::textToFloat(c.text, c.separator);
        } catch (const rt::EConvertError&) {
            accepted = false;
        }
        EXPECT_EQ(accepted, c.reading != Reading::kNotANumber)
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
        {Exact(-104375, 100), 1, "-1043,8"},
        {Exact(104365, 100), 1, "1043,7"},
        {Exact(-104365, 100), 1, "-1043,7"},
        {Exact(4375, 1000), 2, "4,38"},
        {Exact(-4375, 1000), 2, "-4,38"},
        {Exact(4385, 1000), 2, "4,39"},
        {Exact(5, 2), 0, "3"},
        {Exact(-5, 2), 0, "-3"},
        {Exact(7, 2), 0, "4"},
        {Exact(104374999, 100000), 1, "1043,7"},
        {Exact(-1, 20), 1, "-0,1"},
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

// Fifteen digits are shown; a figure that reaches sixteen, by itself or by its rounding, is not.
TEST(ExactRounding, ShowsAtMostFifteenDigits) {
    EXPECT_EQ(roundedText(Exact(999'999'999'999'999), 0, U','), "999999999999999");
    EXPECT_EQ(roundedText(Exact(-999'999'999'999'999), 0, U','), "-999999999999999");
    EXPECT_EQ(roundedText(Exact(1'999'999'999'999'997, 20), 1, U','), "99999999999999,9");
    EXPECT_THROW(roundedText(Exact(1'999'999'999'999'999, 20), 1, U','), sizecompare::TooLarge);
    EXPECT_THROW(roundedText(Exact(1'000'000'000'000'000), 0, U','), sizecompare::TooLarge);
    EXPECT_THROW(roundedText(Exact(-1'000'000'000'000'000), 0, U','), sizecompare::TooLarge);
}

// Pi times a diameter and a kilometre over pi times it, against values worked out with pi to 60
// digits; x / pi is tried where the exact value lies within 10^-9 of a half.
TEST(ExactRounding, TakesPiToTheDigitsTheFigureNeeds) {
    using sizecompare::roundedOverPi;
    using sizecompare::roundedPiTimes;
    const auto text = [](const Exact& x, int decimals) {
        return sizecompare::fixedText(x, decimals, U',');
    };
    EXPECT_EQ(text(roundedPiTimes(Exact(5707, 10), 1), 1), "1792,9");    // 1792,907...
    EXPECT_EQ(text(roundedPiTimes(Exact(-668), 1), 1), "-2098,6");       // -2098,584...
    EXPECT_EQ(text(roundedOverPi(Exact(1'000'000, 668), 0), 0), "477");  // 476,512...
    EXPECT_EQ(text(roundedPiTimes(Exact(0), 1), 1), "0,0");
    // pi / 2 cut to 9 places, just above it: 1,570796327 / pi = 0,500000000065...
    EXPECT_EQ(text(roundedOverPi(Exact(1'570'796'327, 1'000'000'000), 0), 0), "1");
    // and just below it: 1,570796326 / pi = 0,49999999975...
    EXPECT_EQ(text(roundedOverPi(Exact(1'570'796'326, 1'000'000'000), 0), 0), "0");
}

}  // namespace
