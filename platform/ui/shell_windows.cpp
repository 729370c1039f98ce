// The Windows body of the shell layer: the shell's own call.
#include "shell.h"

#include <windows.h>
// windows.h first: shellapi.h relies on its types.
#include <shellapi.h>

#include <QWidget>

namespace ui {

void Shell::executeOnDesktop(QWidget* owner, const char* operation, const char* file,
                             const char* parameters, const char* directory, int showCommand,
                             const Failed& failed) {
    const HWND window = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    const HINSTANCE result =
        ShellExecuteA(window, operation, file, parameters, directory, showCommand);
    // The result is a number in a handle's clothing: 32 and below are error codes.
    if (reinterpret_cast<INT_PTR>(result) <= 32 && failed) failed();
}

}  // namespace ui
