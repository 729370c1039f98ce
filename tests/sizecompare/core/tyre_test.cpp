#include "sizecompare/core/tyre.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using sizecompare::core::Exact;
using sizecompare::core::Tyre;
using sizecompare::core::TyreReading;

// A size's figures are exact from the decimals as typed: no binary value of 0,1 or 25,4 creeps in.
TEST(Tyre, FiguresAreExactFromTheTexts) {
    Tyre tyre;
    ASSERT_EQ(sizecompare::core::readTyre("185", "65", "13", U',', tyre), TyreReading::kTyre);
    EXPECT_EQ(tyre.width, 185);
    EXPECT_EQ(tyre.aspect, 65);
    EXPECT_EQ(tyre.rim, Exact(1651, 5));      // 330,2
    EXPECT_EQ(tyre.sidewall, Exact(481, 4));  // 120,25
    EXPECT_EQ(tyre.outer, Exact(5707, 10));   // 570,7

    ASSERT_EQ(sizecompare::core::readTyre("0\u066B1", "1e1", "0\u066B5", U'\u066B', tyre),
              TyreReading::kTyre);
    EXPECT_EQ(tyre.sidewall, Exact(1, 100));
    EXPECT_EQ(tyre.outer, Exact(1272, 100));  // 0,02 + 12,7
}

// Which reading a size gives: a text that is no number goes before one too long, and that before
// the rule of a tyre, which is tested at its edges.
TEST(Tyre, ReadingsAndTheRuleOfATyre) {
    const std::string fortyOneDigits(41, '9');
    struct Case {
        std::string_view width, aspect, rim;
        TyreReading reading;
    };
    const Case cases[] = {
        {"0,0001", "0,0001", "0", TyreReading::kTyre},  // a rim of zero: all profile
        {"185", "65", "-0", TyreReading::kTyre},
        {"0", "65", "13", TyreReading::kNoTyre},
        {"185", "0", "13", TyreReading::kNoTyre},
        {"-185", "65", "13", TyreReading::kNoTyre},
        {"185", "65", "-0,0001", TyreReading::kNoTyre},
        {fortyOneDigits, "65", "13", TyreReading::kTooLong},
        {"0", "65", fortyOneDigits, TyreReading::kTooLong},  // too long before no tyre
        {"185", "65", "", TyreReading::kNotANumber},
        {fortyOneDigits, "6 5", "13", TyreReading::kNotANumber},  // no number before too long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " / " + std::string(c.aspect) + " / " +
                     std::string(c.rim));
        Tyre tyre;
        EXPECT_EQ(sizecompare::core::readTyre(c.width, c.aspect, c.rim, U',', tyre), c.reading);
        EXPECT_EQ(sizecompare::core::exactTyre(c.width, c.aspect, c.rim, U',').has_value(),
                  c.reading == TyreReading::kTyre);
    }
}

}  // namespace
