/* A Windows console program that does for the release check, under Wine, what Wine's own commands
   do not:

     windows-probe run "COMMAND LINE"  Runs a command line as the system runs an Uninstall key's
                                       string (CreateProcess, no shell) and waits until it and every
                                       process it started have ended: an NSIS uninstaller returns
                                       at once and goes on as a copy of itself. Exit status: the
                                       command's.
     windows-probe start PROGRAM.exe   Does the GUI program start? It must show a window and then
                                       end with status 0 when asked to quit (WM_QUIT to its main
                                       thread, which a Qt event loop turns into
                                       QCoreApplication::quit()). Exit status 0 if so.
     windows-probe link FILE.lnk       Prints the shortcut's target, working folder and icon as
                                       three lines "target=...", "folder=...",
                                       "icon=PATH,INDEX (found|missing)",
                                       read through the shell's own IShellLink. The target is the
                                       one the shell opens, the item list's; the link's ANSI copy
                                       of the path can lose letters outside the code page.

   Output is UTF-8, whatever the console's code page. Every wait has an upper bound that only a
   hang reaches. Built with the Windows programs (tests/windows/CMakeLists.txt); the release's
   checks (release-check.sh) run it. */
#define COBJMACROS
#include <windows.h>
#include <shlobj.h>
#include <stdio.h>
#include <wchar.h>

enum {
    RUN_TIMEOUT_MS = 300000,
    POLL_MS = 50,
    START_TIMEOUT_MS = 120000,
    QUIT_TIMEOUT_MS = 60000,
    QUIT_REPEAT_MS = 250,
    LINE = 4096
};

static void print(const wchar_t *text) {
    static char buffer[4 * LINE];
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    DWORD written;
    if (n > 1) WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), buffer, (DWORD)(n - 1), &written, NULL);
}

static int fail(const wchar_t *name, const wchar_t *what) {
    wchar_t line[LINE];
    swprintf(line, LINE, L"windows-probe: %ls: %ls\n", name, what);
    print(line);
    return 1;
}

/* For a failed system call: its error code goes with the message. */
static int fail_call(const wchar_t *name, const wchar_t *what) {
    wchar_t line[LINE];
    swprintf(line, LINE, L"%ls (error %lu)", what, GetLastError());
    return fail(name, line);
}

static int run(const wchar_t *command_line) {
    wchar_t command[LINE];  /* CreateProcessW may write into it */
    wcsncpy(command, command_line, LINE - 1);
    command[LINE - 1] = 0;
    /* Wine starts its desktop process (explorer.exe) for the first program that asks for the
       desktop window, and keeps it while the session lasts: asked for here, before the job, it
       does not join the job and keep it waiting. */
    GetDesktopWindow();
    /* The job holds the command's process and, unless they break away, all that it starts. */
    HANDLE job = CreateJobObjectW(NULL, NULL);
    if (!job) return fail_call(command_line, L"no job object");
    STARTUPINFOW si;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    if (!CreateProcessW(NULL, command, NULL, NULL, FALSE, CREATE_SUSPENDED, NULL, NULL, &si, &pi))
        return fail_call(command_line, L"cannot be started");
    if (!AssignProcessToJobObject(job, pi.hProcess)) {
        TerminateProcess(pi.hProcess, 1);
        return fail_call(command_line, L"cannot join the job");
    }
    ResumeThread(pi.hThread);
    /* The list of the job's processes is read until it is empty: Wine keeps neither the job's
       count of active processes nor its "no more processes" message up to date. */
    for (DWORD waited = 0;; waited += POLL_MS) {
        struct {
            JOBOBJECT_BASIC_PROCESS_ID_LIST list;
            ULONG_PTR more[63];
        } processes;
        if (!QueryInformationJobObject(job, JobObjectBasicProcessIdList, &processes,
                                       sizeof processes, NULL) &&
            GetLastError() != ERROR_MORE_DATA)
            return fail_call(command_line, L"job cannot be read");
        if (processes.list.NumberOfProcessIdsInList == 0) break;
        if (waited >= RUN_TIMEOUT_MS) {
            TerminateJobObject(job, 1);
            return fail(command_line, L"still running after the time limit");
        }
        Sleep(POLL_MS);
    }
    DWORD status = 1;
    GetExitCodeProcess(pi.hProcess, &status);
    return (int)status;
}

/* The first visible top-level window of a process, found by EnumWindows. */
struct window_search {
    DWORD process;
    HWND found;
};

static BOOL CALLBACK match_window(HWND window, LPARAM data) {
    struct window_search *search = (struct window_search *)data;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || !IsWindowVisible(window)) return TRUE;
    search->found = window;
    return FALSE;
}

static int start_program(const wchar_t *program) {
    wchar_t command[LINE];
    swprintf(command, LINE, L"\"%ls\"", program);
    STARTUPINFOW si;
    ZeroMemory(&si, sizeof si);
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    if (!CreateProcessW(program, command, NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi))
        return fail_call(program, L"cannot be started");

    /* Started means: its window is shown. A missing DLL or a crash at start ends the program
       before; a hang never shows the window. */
    struct window_search search = {pi.dwProcessId, NULL};
    DWORD status = STILL_ACTIVE;
    for (DWORD waited = 0; !search.found; waited += POLL_MS) {
        if (WaitForSingleObject(pi.hProcess, POLL_MS) == WAIT_OBJECT_0) {
            GetExitCodeProcess(pi.hProcess, &status);
            wchar_t line[64];
            swprintf(line, 64, L"ended before showing a window, status 0x%lx", status);
            return fail(program, line);
        }
        if (waited >= START_TIMEOUT_MS) {
            TerminateProcess(pi.hProcess, 1);
            return fail(program, L"showed no window");
        }
        EnumWindows(match_window, (LPARAM)&search);
    }

    wchar_t title[256] = L"";
    GetWindowTextW(search.found, title, 256);

    /* The window can be shown before the main event loop runs (from a nested loop while
       starting); a quit request there is dropped, so it is repeated until the program ends. */
    DWORD waited = 0;
    while (WaitForSingleObject(pi.hProcess, QUIT_REPEAT_MS) == WAIT_TIMEOUT) {
        waited += QUIT_REPEAT_MS;
        if (waited >= QUIT_TIMEOUT_MS) {
            TerminateProcess(pi.hProcess, 1);
            return fail(program, L"did not end when asked to quit");
        }
        PostThreadMessageW(pi.dwThreadId, WM_QUIT, 0, 0);
    }
    GetExitCodeProcess(pi.hProcess, &status);
    if (status != 0) {
        wchar_t line[64];
        swprintf(line, 64, L"ended with status 0x%lx", status);
        return fail(program, line);
    }
    wchar_t line[LINE];
    swprintf(line, LINE, L"showed its window \"%ls\", ended with status 0 when asked to quit\n",
             title);
    print(line);
    return 0;
}

static int read_link(const wchar_t *file) {
    IShellLinkW *shell_link = NULL;
    IPersistFile *persist = NULL;
    PIDLIST_ABSOLUTE item = NULL;
    wchar_t target[MAX_PATH] = L"", folder[MAX_PATH] = L"", icon[MAX_PATH] = L"";
    int index = -1;
    if (FAILED(CoInitialize(NULL)) ||
        FAILED(CoCreateInstance(&CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, &IID_IShellLinkW,
                                (void **)&shell_link)) ||
        FAILED(IShellLinkW_QueryInterface(shell_link, &IID_IPersistFile, (void **)&persist)) ||
        FAILED(IPersistFile_Load(persist, file, STGM_READ)) ||
        FAILED(IShellLinkW_GetIDList(shell_link, &item)) || !SHGetPathFromIDListW(item, target) ||
        FAILED(IShellLinkW_GetWorkingDirectory(shell_link, folder, MAX_PATH)) ||
        FAILED(IShellLinkW_GetIconLocation(shell_link, icon, MAX_PATH, &index)))
        return fail(file, L"is not a readable shortcut");
    CoTaskMemFree(item);
    /* The icon the shell shows for the shortcut, if the file holds one at that index. */
    HICON shown = NULL;
    ExtractIconExW(icon, index, &shown, NULL, 1);
    if (shown) DestroyIcon(shown);
    wchar_t lines[LINE];
    swprintf(lines, LINE, L"target=%ls\nfolder=%ls\nicon=%ls,%d (%ls)\n", target, folder, icon,
             index, shown ? L"found" : L"missing");
    print(lines);
    return 0;
}

int wmain(int argc, wchar_t **argv) {
    if (argc == 3 && wcscmp(argv[1], L"run") == 0) return run(argv[2]);
    if (argc == 3 && wcscmp(argv[1], L"start") == 0) return start_program(argv[2]);
    if (argc == 3 && wcscmp(argv[1], L"link") == 0) return read_link(argv[2]);
    print(L"usage: windows-probe run \"COMMAND LINE\" | start PROGRAM.exe | link FILE.lnk\n");
    return 2;
}
