// The shell layer's Qt side: its code page wrappers (the table itself is code_page_1251_test.cpp)
// and the URL the desktop is asked to open.
#include "gui/shell.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

namespace {

using gui::Shell;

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
