// The desktop body of the regional settings: the numeric locale that the environment names
// (LC_ALL, LC_NUMERIC, LANG), re-read when the application hears that the locale changed.
#include "gui/regional_settings.h"

#include <langinfo.h>
#include <locale.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

namespace gui {

namespace {

class LocaleChangeWatcher : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
            RegionalSettings::reload();
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

char32_t RegionalSettings::readSystemDecimalSeparator() {
    // A private locale object: the process-wide C locale stays as it is.
    locale_t numeric = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (numeric == static_cast<locale_t>(0)) return U'.';
    const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
    const char* codeset = nl_langinfo_l(CODESET, numeric);
    const char32_t separator =
        separatorFromLocaleText(radix ? std::string_view(radix) : std::string_view(),
                                codeset ? std::string_view(codeset) : std::string_view());
    freelocale(numeric);
    return separator;
}

void RegionalSettings::startWatching() {
    // The watcher is a child of the application object, so it ends with it; a later application
    // object gets a watcher of its own.
    static QPointer<LocaleChangeWatcher> watcher;
    if (watcher) return;
    watcher = new LocaleChangeWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

}  // namespace gui
