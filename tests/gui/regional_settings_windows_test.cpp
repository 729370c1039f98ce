#include "gui/regional_settings.h"

#include <gtest/gtest.h>

#include "support/user_locale_windows.h"

namespace {

TEST(RegionalSettings, TakesTheUsersDecimalSymbolWhenItIsOneCharacter) {
    const UserDecimalSymbol restore;
    struct Case {
        const char* name;
        const char* symbol;
        char32_t expected;
    };
    const Case cases[] = {
        {"full stop", ".", U'.'},
        {"comma", ",", U','},
        {"a byte of the ANSI code page (middle dot)", "\xB7", U'\u00B7'},
        {"two characters", ",,", U'.'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(UserDecimalSymbol::set(c.symbol));
        EXPECT_EQ(gui::RegionalSettings::readSystemDecimalSeparator(), c.expected);
    }
}

TEST(RegionalSettings, AChangeAppliesOnceWindowsAnnouncesIt) {
    const UserDecimalSymbol restore;
    ASSERT_TRUE(UserDecimalSymbol::set(","));
    gui::RegionalSettings::watch();  // the program's start reads the symbol
    EXPECT_EQ(gui::RegionalSettings::decimalSeparator(), U',');

    ASSERT_TRUE(UserDecimalSymbol::set(";"));
    EXPECT_EQ(gui::RegionalSettings::decimalSeparator(), U',');  // nothing announced yet
    UserDecimalSymbol::announce();
    EXPECT_EQ(gui::RegionalSettings::decimalSeparator(), U';');

    // A pin still wins over what the system announces.
    gui::RegionalSettings::pin(U'.');
    ASSERT_TRUE(UserDecimalSymbol::set(","));
    UserDecimalSymbol::announce();
    EXPECT_EQ(gui::RegionalSettings::decimalSeparator(), U'.');
    gui::RegionalSettings::pin(std::nullopt);
    EXPECT_EQ(gui::RegionalSettings::decimalSeparator(), U',');
}

}  // namespace
