// The Windows body of the regional settings: the decimal symbol of the thread's locale, read
// again when Windows announces changed settings (WM_SETTINGCHANGE, which every top-level window
// receives when the user applies new regional settings).
#include "gui/regional_settings.h"

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QPointer>

namespace gui {

namespace {

class SettingChangeWatcher : public QObject, public QAbstractNativeEventFilter {
  public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& eventType, void* message,
                           qintptr* /*result*/) override {
        if (eventType == "windows_generic_MSG" &&
            static_cast<const MSG*>(message)->message == WM_SETTINGCHANGE) {
            // The thread keeps the locale it had at start; the user's new one becomes the
            // thread's before the symbol is read again.
            SetThreadLocale(LOCALE_USER_DEFAULT);
            RegionalSettings::reload();
        }
        return false;  // the window's own handling goes on
    }
};

}  // namespace

char32_t RegionalSettings::readSystemDecimalSeparator() {
    // Room for one character and its terminator: a longer symbol does not fit, the call fails,
    // and the full stop stands in.
    char symbol[2] = {};
    if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, symbol, sizeof symbol) != 2) {
        return U'.';
    }
    const auto byte = static_cast<unsigned char>(symbol[0]);
    if (byte == 0) return U'.';
    if (byte < 0x80) return char32_t(byte);
    // A byte of the ANSI code page, in which the call answers.
    wchar_t wide = 0;
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, symbol, 1, &wide, 1) != 1) return U'.';
    return char32_t(wide);
}

void RegionalSettings::startWatching() {
    static QPointer<SettingChangeWatcher> watcher;
    if (watcher) return;
    watcher = new SettingChangeWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installNativeEventFilter(watcher);
}

}  // namespace gui
