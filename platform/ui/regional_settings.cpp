#include "regional_settings.h"

#include <langinfo.h>
#include <locale.h>

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <cstring>
#include <string_view>

namespace ui {

namespace {

struct State {
    char32_t fromSystem = U'.';
    std::optional<char32_t> pinned;
    RegionalSettings* watcher = nullptr;
};

State& state() {
    static State s;
    return s;
}

// One character of the locale's own encoding, or nothing when the text is not exactly one.
std::optional<char32_t> singleCharacter(std::string_view text, std::string_view codeset) {
    if (text.size() == 1 && static_cast<unsigned char>(text[0]) < 0x80) return char32_t(text[0]);
    if (codeset != "UTF-8") return std::nullopt;
    const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QList<uint> codes = decoded.toUcs4();
    if (codes.size() != 1 || codes[0] == 0xFFFD) return std::nullopt;
    return char32_t(codes[0]);
}

}  // namespace

char32_t RegionalSettings::decimalSeparator() {
    return state().pinned.value_or(state().fromSystem);
}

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

char32_t RegionalSettings::separatorFromLocaleText(std::string_view radix,
                                                   std::string_view codeset) {
    return singleCharacter(radix, codeset).value_or(U'.');
}

void RegionalSettings::reload() { state().fromSystem = readSystemDecimalSeparator(); }

void RegionalSettings::watch() {
    reload();
    if (state().watcher) return;
    auto* watcher = new RegionalSettings(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
    state().watcher = watcher;
    QObject::connect(watcher, &QObject::destroyed, [] { state().watcher = nullptr; });
}

void RegionalSettings::pin(std::optional<char32_t> separator) { state().pinned = separator; }

bool RegionalSettings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) reload();
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
