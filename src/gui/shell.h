#pragma once
// The shell's "open": hands a document or a URL to the program the desktop registers for it (the
// mail link opens the user's mail program this way). Its text arguments are narrow strings in the
// Windows ANSI code page 1251; a null pointer means the argument is absent. The Windows shell is
// handed them decoded to Unicode, so they arrive as written whatever code page the system runs in
// (on a Cyrillic system exactly as the narrow call would hand them over). Tests replace the call
// with a recorder, so no test starts a program unless it means to.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace gui {

class Shell {
  public:
    // Show command 0, "hide"; the program that opens decides how its own window appears.
    static constexpr int kHide = 0;

    // Called when the operation could not be done: no program registered for the file, a bad
    // file, no opener at all.
    using Failed = std::function<void()>;

    using Execute = std::function<void(QWidget* owner, const char* operation, const char* file,
                                       const char* parameters, const char* directory,
                                       int showCommand, const Failed& failed)>;

    // Runs the operation and calls `failed` if it fails: on Windows before returning, as the shell
    // answers at once; on the desktop from the event loop, once its opener has ended unsuccessfully
    // (the opener may wait for the program it starts, so nothing here waits for it).
    static void execute(QWidget* owner, const char* operation, const char* file,
                        const char* parameters, const char* directory, int showCommand,
                        const Failed& failed);

    // Tests put a recorder here; an empty function restores the desktop's own call.
    static void setExecute(Execute execute);

    // Code page 1251 <-> Unicode (code_page_1251.h). A character the code page lacks becomes "?",
    // as the Windows conversion does with its default character; 0x98, which the code page leaves
    // unassigned, stands for U+0098 both ways.
    static QByteArray toAnsi(const QString& text);
    static QString fromAnsi(QByteArrayView text);

    // What the desktop is asked to open for a decoded file argument: a URL with a scheme as it is
    // ("mailto:a@b?Subject=..." with the subject percent-encoded as UTF-8, as desktop mail
    // programs expect), anything else as a local file.
    static QUrl urlFor(const QString& file);

  private:
    static void executeOnDesktop(QWidget* owner, const char* operation, const char* file,
                                 const char* parameters, const char* directory, int showCommand,
                                 const Failed& failed);
};

}  // namespace gui
