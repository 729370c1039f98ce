#include "shell.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <ostream>
#include <string>

namespace {

using ui::Shell;

struct CharRow {
    const char* name;
    char16_t unicode;
    unsigned char byte;
};

void PrintTo(const CharRow& row, std::ostream* os) { *os << row.name; }

class CodePage1251 : public testing::TestWithParam<CharRow> {};

TEST_P(CodePage1251, MapsTheCharacterBothWays) {
    const CharRow& row = GetParam();
    EXPECT_EQ(Shell::toAnsi(QString(QChar(row.unicode))),
              QByteArray(1, static_cast<char>(row.byte)));
    EXPECT_EQ(Shell::fromAnsi(QByteArray(1, static_cast<char>(row.byte))),
              QString(QChar(row.unicode)));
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

TEST(CodePage1251Text, EveryByteSurvivesTheRoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    EXPECT_EQ(Shell::toAnsi(Shell::fromAnsi(all)), all);
}

TEST(CodePage1251Text, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(Shell::toAnsi(QStringLiteral("ä中😀")), QByteArray("????"));
}

TEST(ShellUrl, MailtoKeepsItsAddressAndEncodesTheSubjectAsUtf8) {
    const QUrl url = Shell::urlFor(QStringLiteral("mailto:author@example.org?Subject=Про шинный"));
    EXPECT_EQ(url.toEncoded(),
              "mailto:author@example.org?Subject=%D0%9F%D1%80%D0%BE%20"
              "%D1%88%D0%B8%D0%BD%D0%BD%D1%8B%D0%B9");
}

TEST(ShellUrl, APathWithoutSchemeIsALocalFile) {
    EXPECT_EQ(Shell::urlFor(QStringLiteral("/tmp/a b.txt")).toEncoded(), "file:///tmp/a%20b.txt");
}

}  // namespace
