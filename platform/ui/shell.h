#pragma once
// The shell's "open": hands a document or a URL to the program the desktop registers for it (the
// mail link opens the user's mail program this way). Its text arguments are narrow strings in the
// Windows ANSI code page 1251, exactly as the shell call receives them; a null pointer means the
// argument is absent. Tests replace the call with a recorder, so no test starts a program.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace ui {

class Shell {
  public:
    // Show command 0, "hide"; the program that opens decides how its own window appears.
    static constexpr int kHide = 0;

    using Execute =
        std::function<void(QWidget* owner, const char* operation, const char* file,
                           const char* parameters, const char* directory, int showCommand)>;

    // Runs the operation; failures (no registered program, a bad file) pass silently.
    static void execute(QWidget* owner, const char* operation, const char* file,
                        const char* parameters, const char* directory, int showCommand);

    // Tests put a recorder here; an empty function restores the desktop's own call.
    static void setExecute(Execute execute);

    // Code page 1251 <-> Unicode. A character the code page lacks becomes "?", as the Windows
    // conversion does with its default character; 0x98, which the code page leaves unassigned,
    // stands for U+0098 both ways.
    static QByteArray toAnsi(const QString& text);
    static QString fromAnsi(QByteArrayView text);

    // What the desktop is asked to open for a decoded file argument: a URL with a scheme as it is
    // ("mailto:a@b?Subject=..." with the subject percent-encoded as UTF-8, as desktop mail
    // programs expect), anything else as a local file.
    static QUrl urlFor(const QString& file);

  private:
    static void executeOnDesktop(QWidget* owner, const char* operation, const char* file,
                                 const char* parameters, const char* directory, int showCommand);
};

}  // namespace ui
