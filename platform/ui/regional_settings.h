#pragma once
// The user's decimal symbol, as the number conversions of the comparison need it: one character,
// read from the numeric locale when the program starts and again whenever the application hears
// that the locale changed (QEvent::LocaleChange), so a change applies to the next conversion.

#include <QObject>
#include <optional>
#include <string_view>

namespace ui {

class RegionalSettings : public QObject {
    Q_OBJECT

  public:
    // The separator in force: the pinned one when set, else the one last read from the system.
    static char32_t decimalSeparator();

    // Reads the decimal symbol of the numeric locale that the environment names now
    // (LC_ALL, LC_NUMERIC, LANG): its one character, or '.' when it is longer, empty or unreadable.
    static char32_t readSystemDecimalSeparator();

    // The separator that a locale's decimal-point text gives: its one character when the text is
    // exactly one (ASCII, or one UTF-8 character in a UTF-8 locale), else '.'.
    static char32_t separatorFromLocaleText(std::string_view radix, std::string_view codeset);

    // Reads the system's symbol again (also done on every QEvent::LocaleChange once watching).
    static void reload();

    // Starts following locale changes; call once the QApplication exists. Reads the symbol too.
    static void watch();

    // Pins the separator regardless of the system (tests); std::nullopt follows the system again.
    static void pin(std::optional<char32_t> separator);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using QObject::QObject;
};

}  // namespace ui
