#include "gui/regional_settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Restores LC_ALL when a test ends.
class LocaleEnvironment : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* old = std::getenv("LC_ALL");
        had_ = old != nullptr;
        if (had_) old_ = old;
    }
    void TearDown() override {
        if (had_) {
            setenv("LC_ALL", old_.c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
        gui::RegionalSettings::pin(std::nullopt);
        gui::RegionalSettings::reload();
    }

  private:
    bool had_ = false;
    std::string old_;
};

TEST_F(LocaleEnvironment, ReadsThePointOfTheNumericLocaleAndFallsBackToAFullStop) {
    struct Case {
        const char* name;
        const char* locale;
    };
    for (const Case& c : {Case{"C locale", "C"}, Case{"C with UTF-8", "C.UTF-8"},
                          Case{"locale not installed", "xx_NOWHERE.UTF-8"}}) {
        SCOPED_TRACE(c.name);
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(gui::RegionalSettings::readSystemDecimalSeparator(), U'.');
    }
}

TEST(RegionalSettings, TakesTheLocalesDecimalPointWhenItIsOneCharacter) {
    struct Case {
        const char* name;
        std::string_view radix;
        std::string_view codeset;
        char32_t expected;
    };
    const Case cases[] = {
        {"full stop", ".", "UTF-8", U'.'},
        {"comma", ",", "ANSI_X3.4-1968", U','},
        {"one UTF-8 character (Arabic decimal separator)", "\xd9\xab", "UTF-8", U'\u066B'},
        {"empty", "", "UTF-8", U'.'},
        {"two characters", ",,", "UTF-8", U'.'},
        {"a byte beyond ASCII in a single-byte locale", "\xab", "KOI8-R", U'.'},
        {"broken UTF-8", "\xd9", "UTF-8", U'.'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gui::RegionalSettings::separatorFromLocaleText(c.radix, c.codeset), c.expected);
    }
}

// Those who follow the separator hear of each change of the one in force, and of nothing else.
TEST_F(LocaleEnvironment, APinnedSeparatorWinsUntilReleased) {
    setenv("LC_ALL", "C", 1);
    gui::RegionalSettings::reload();
    QObject follower;
    int changes = 0;
    gui::RegionalSettings::onChange(&follower, [&changes] { ++changes; });
    gui::RegionalSettings::pin(U',');
    EXPECT_EQ(gui::RegionalSettings::decimalSeparator(), U',');
    EXPECT_EQ(changes, 1);
    // A locale change re-reads the system but leaves the pin in force.
    gui::RegionalSettings::watch();
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    gui::RegionalSettings::pin(U',');
    EXPECT_EQ(gui::RegionalSettings::decimalSeparator(), U',');
    EXPECT_EQ(changes, 1);
    gui::RegionalSettings::pin(std::nullopt);
    EXPECT_EQ(gui::RegionalSettings::decimalSeparator(), U'.');
    EXPECT_EQ(changes, 2);
}

}  // namespace
