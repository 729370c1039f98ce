#include "gui/regional_settings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <utility>

namespace gui {

namespace {

struct State {
    char32_t fromSystem = U'.';
    std::optional<char32_t> pinned;
};

State& state() {
    static State s;
    return s;
}

// Tells those who follow the separator that it changed.
class Announcer : public QObject {
    Q_OBJECT

  signals:
    void changed();
};

Announcer& announcer() {
    static Announcer a;
    return a;
}

// Changes the state and announces the change when the separator in force is another.
template <class Change>
void changeState(Change change) {
    const char32_t before = RegionalSettings::decimalSeparator();
    change(state());
    if (RegionalSettings::decimalSeparator() != before) emit announcer().changed();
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

char32_t RegionalSettings::separatorFromLocaleText(std::string_view radix,
                                                   std::string_view codeset) {
    return singleCharacter(radix, codeset).value_or(U'.');
}

void RegionalSettings::reload() {
    const char32_t read = readSystemDecimalSeparator();
    changeState([read](State& s) { s.fromSystem = read; });
}

void RegionalSettings::watch() {
    reload();
    startWatching();
}

void RegionalSettings::pin(std::optional<char32_t> separator) {
    changeState([separator](State& s) { s.pinned = separator; });
}

void RegionalSettings::onChange(QObject* context, std::function<void()> follow) {
    QObject::connect(&announcer(), &Announcer::changed, context, std::move(follow));
}

}  // namespace gui

#include "regional_settings.moc"
