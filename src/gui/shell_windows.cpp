// The Windows body of the shell layer: the shell's own call, in its Unicode form.
#include "gui/shell.h"

#include <windows.h>
// windows.h first: shellapi.h relies on its types.
#include <shellapi.h>

#include <QWidget>
#include <optional>
#include <string>

#include "gui/code_page_1251.h"

namespace gui {

namespace {

// The narrow call would read the texts in the system's code page, which is 1251 only on a Cyrillic
// system: elsewhere the mail program got "Ïðî øèííûé" for "Про шинный". Decoded here, they arrive
// the same everywhere, and on a Cyrillic system as the narrow call hands them over.
std::optional<std::wstring> wide(const char* text) {
    if (text == nullptr) return std::nullopt;
    const std::u16string decoded = fromCp1251(text);
    return std::wstring(decoded.begin(), decoded.end());  // wchar_t is UTF-16 on Windows
}

const wchar_t* pointer(const std::optional<std::wstring>& text) {
    return text ? text->c_str() : nullptr;
}

}  // namespace

void Shell::executeOnDesktop(QWidget* owner, const char* operation, const char* file,
                             const char* parameters, const char* directory, int showCommand,
                             const Failed& failed) {
    const HWND window = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    const auto wideOperation = wide(operation);
    const auto wideFile = wide(file);
    const auto wideParameters = wide(parameters);
    const auto wideDirectory = wide(directory);
    const HINSTANCE result =
        ShellExecuteW(window, pointer(wideOperation), pointer(wideFile), pointer(wideParameters),
                      pointer(wideDirectory), showCommand);
    // The result is a number in a handle's clothing: 32 and below are error codes.
    if (reinterpret_cast<INT_PTR>(result) <= 32 && failed) failed();
}

}  // namespace gui
