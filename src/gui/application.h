#pragma once
// The application layer both programs share: the application title, the default error box and the
// guard that every event handler runs inside, so that no exception ever crosses Qt's signal
// machinery.

#include <QIcon>
#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace gui {

class Application {
  public:
    // The title of a program that has none of its own: the program file's name without its
    // directory, cut before its first ".", every character after the first in lower case
    // ("/opt/CALC.TEST.EXE" -> "Calc").
    static QString titleFromProgramPath(const QString& path);

    // That title for this program, from the path it was started by (argv[0]). Needs the
    // QApplication.
    static QString defaultTitle();

    // The caption of the error boxes, and the application's name. Set once the QApplication
    // exists.
    static QString title();
    static void setTitle(const QString& title);

    // A program's icon from its resources ("mainicon.png", "mainicon.ico"), read by the reader of
    // the format the name ends in alone: a reader left to detect the format asks every image
    // plugin whether it knows the file, and so loads them all at start-up.
    static QIcon icon(const QString& resource);

    // What shows a failure: caption and text. The default is a modal stop box with one OK button,
    // owned by the active window, which gets the focus back afterwards. Tests put a recorder here;
    // an empty function restores the default.
    using ErrorBox = std::function<void(const QString& caption, const QString& text)>;
    static void setErrorBox(ErrorBox box);

    // Shows the failure's message, with the box's "." rule, captioned with the title.
    static void showException(const std::exception& error);

    // Shows a text of the program's own in the error box as it is, captioned with the title.
    static void showError(const QString& text);

    // Runs an event handler; a failure ends it there and is shown in the error box.
    template <class Handler>
    static void guard(Handler&& handler) {
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception& error) {
            showException(error);
        }
    }

  private:
    static void showDefaultBox(const QString& caption, const QString& text);
};

}  // namespace gui
