// Code page 1251 <-> UTF-16 in plain C++: the texts the Windows shell is handed.
#include "gui/code_page_1251.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct CharRow {
    const char* name;
    char16_t unicode;
    unsigned char byte;
};

void PrintTo(const CharRow& row, std::ostream* os) { *os << row.name; }

class CodePage1251 : public testing::TestWithParam<CharRow> {};

TEST_P(CodePage1251, MapsTheCharacterBothWays) {
    const CharRow& row = GetParam();
    EXPECT_EQ(gui::toCp1251(std::u16string(1, row.unicode)),
              std::string(1, static_cast<char>(row.byte)));
    EXPECT_EQ(gui::fromCp1251(std::string(1, static_cast<char>(row.byte))),
              std::u16string(1, row.unicode));
}

INSTANTIATE_TEST_SUITE_P(
    Characters, CodePage1251,
    testing::Values(CharRow{"ascii_letter", u'S', 0x53}, CharRow{"ascii_question_mark", u'?', 0x3F},
                    CharRow{"capital_a_first_letter", u'А', 0xC0},
                    CharRow{"small_ya_last_letter", u'я', 0xFF},
                    CharRow{"capital_ye_is_between", u'Е', 0xC5},
                    CharRow{"capital_yo_outside_the_run", u'Ё', 0xA8},
                    CharRow{"small_yo_outside_the_run", u'ё', 0xB8},
                    CharRow{"first_high_byte", u'Ђ', 0x80}, CharRow{"euro", u'€', 0x88},
                    CharRow{"unassigned_0x98", u'\u0098', 0x98},
                    CharRow{"no_break_space", u'\u00A0', 0xA0}, CharRow{"numero", u'№', 0xB9},
                    CharRow{"last_before_letters", u'ї', 0xBF}),
    [](const testing::TestParamInfo<CharRow>& row) { return std::string(row.param.name); });

// What the mail program is handed: the letters as letters, whatever the system's code page, and
// nothing else changed, so that a Cyrillic system hands over what its own conversion gives.
TEST(CodePage1251Strings, DecodesTheShellsTextsToUnicode) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string text;
    };
    // clang-format off
    const Case cases[] = {
        {"the mail link: letters and spaces as written",
         "mailto:author@example.org?Subject=\xCF\xF0\xEE \xF8\xE8\xED\xED\xFB\xE9 "
         "\xEA\xE0\xEB\xFC\xEA\xF3\xEB\xFF\xF2\xEE\xF0",
         u"mailto:author@example.org?Subject=Про шинный калькулятор"},
        {"percent escapes stay escapes", "?Subject=%CF%F0%EE%20", u"?Subject=%CF%F0%EE%20"},
        {"the verb", "open", u"open"},
        {"nothing", "", u""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gui::fromCp1251(c.bytes), c.text);
        EXPECT_EQ(gui::toCp1251(c.text), c.bytes);
    }
}

TEST(CodePage1251Strings, UnitsOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(gui::toCp1251(u"ä中😀я"), "????\xFF");  // the emoji is two units, each unmapped
}

}  // namespace
