#pragma once
// The user's decimal symbol in the Windows regional settings, for tests: set the way the regional
// settings dialog sets it (the user's registry values, in Wine's prefix), announced the way Windows
// announces it (WM_SETTINGCHANGE through the application's native event filters), and put back as
// it was when the test ends. Tests that use it share one user profile: CTest runs them one at a
// time (RESOURCE_LOCK user_locale).
#include <windows.h>

#include <QAbstractEventDispatcher>
#include <string>

#include "gui/regional_settings.h"

class UserDecimalSymbol {
  public:
    UserDecimalSymbol() {
        char symbol[8] = {};
        if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, sizeof symbol) > 0) {
            saved_ = symbol;
        }
    }
    ~UserDecimalSymbol() {
        set(saved_.c_str());
        announce();
        gui::RegionalSettings::pin(std::nullopt);
    }
    UserDecimalSymbol(const UserDecimalSymbol&) = delete;
    UserDecimalSymbol& operator=(const UserDecimalSymbol&) = delete;

    static bool set(const char* symbol) {
        return SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol) != 0;
    }

    // What every top-level window hears after the user applies new regional settings.
    static void announce() {
        static const wchar_t kSection[] = L"intl";
        MSG message = {};
        message.message = WM_SETTINGCHANGE;
        message.lParam = reinterpret_cast<LPARAM>(kSection);
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &message,
                                                                &result);
    }

  private:
    std::string saved_ = ".";
};
