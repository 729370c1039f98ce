#pragma once
// The user's decimal symbol, as the number conversions of the comparison need it: one character,
// read from the system's regional settings when the program starts and again whenever the system
// announces that they changed, so a change applies to the next conversion; what shows numbers
// already written in it can follow each change (onChange).
//
// Where it comes from depends on the platform (regional_settings_windows.cpp,
// regional_settings_posix.cpp): on Windows the thread locale's LOCALE_SDECIMAL, re-read on
// WM_SETTINGCHANGE; on the desktop the numeric locale that the environment names, re-read on
// QEvent::LocaleChange.

#include <functional>
#include <optional>
#include <string_view>

class QObject;

namespace gui {

class RegionalSettings {
  public:
    // The separator in force: the pinned one when set, else the one last read from the system.
    static char32_t decimalSeparator();

    // Reads the system's decimal symbol now: its one character, or '.' when it is longer, empty
    // or unreadable.
    static char32_t readSystemDecimalSeparator();

    // The separator that a POSIX locale's decimal-point text gives: its one character when the
    // text is exactly one (ASCII, or one UTF-8 character in a UTF-8 locale), else '.'.
    static char32_t separatorFromLocaleText(std::string_view radix, std::string_view codeset);

    // Reads the system's symbol again (also done on every announced change once watching).
    static void reload();

    // Starts following announced changes; call once the QCoreApplication exists. Reads the
    // symbol too.
    static void watch();

    // Pins the separator regardless of the system (tests); std::nullopt follows the system again.
    static void pin(std::optional<char32_t> separator);

    // Calls `follow` after each change of the separator in force (a new symbol read on an
    // announced change, a pin or its release), for as long as `context` lives.
    static void onChange(QObject* context, std::function<void()> follow);

  private:
    // The platform's part of watch(): installs whatever hears the announcements, once per
    // application object.
    static void startWatching();
};

}  // namespace gui
