// A stand-in mail program for the mail link test: registered for mailto: as
//   "fake_mail_program.exe" "RECORD" "%1"
// it writes the URL the shell hands it to RECORD, in UTF-8, and ends. The record appears whole or
// not at all (written beside it, then renamed), so the test can wait for it to exist.
#include <windows.h>
// windows.h first: shellapi.h relies on its types.
#include <shellapi.h>

#include <string>

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 3) return 2;
    const std::wstring record = arguments[1];
    const std::wstring url = arguments[2];
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, url.data(), int(url.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, url.data(), int(url.size()), utf8.data(), size, nullptr,
                        nullptr);
    const std::wstring part = record + L".part";
    const HANDLE file =
        CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    const bool ok = WriteFile(file, utf8.data(), DWORD(utf8.size()), &written, nullptr) &&
                    written == utf8.size();
    CloseHandle(file);
    if (!ok || !MoveFileExW(part.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING)) return 1;
    LocalFree(arguments);
    return 0;
}
