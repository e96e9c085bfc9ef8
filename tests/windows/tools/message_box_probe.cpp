// Starts a program, waits for the message box it shows, reports what the
// box holds, and presses its OK button, as a user would.
//
//   message_box_probe RELEASE PROGRAM.exe [ARGUMENT...]
//
// Prints, in UTF-8, one "key: value" line each: windows (the program's
// visible top-level windows), class, title, text, icon (yes or no),
// buttons (their control ids) and, after OK, exit (the program's status).
// Before pressing OK it waits until the file RELEASE exists, so that the
// caller can look at the box meanwhile; "-" presses at once. The variable
// TAPELIST_PROBE_STDOUT names a file for the program's standard output.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr DWORD kWaitMilliseconds = 20000;
constexpr DWORD kPollMilliseconds = 50;

std::string toUtf8(const std::wstring& text) {
    if (text.empty()) return {};
    int size = static_cast<int>(text.size());
    int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::string windowText(HWND window) {
    wchar_t text[1024];
    int length = ::GetWindowTextW(window, text, 1024);
    return toUtf8(std::wstring(text, static_cast<std::size_t>(length)));
}

std::string className(HWND window) {
    char name[256];
    int length = ::GetClassNameA(window, name, sizeof name);
    return std::string(name, static_cast<std::size_t>(length));
}

// Windows-style quoting, enough for the names the tests pass.
std::string quoted(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
    std::string result = "\"";
    for (char c : argument) {
        if (c == '"') result += '\\';
        result += c;
    }
    return result + "\"";
}

struct Search {
    DWORD processId;
    std::vector<HWND> windows;
};

BOOL CALLBACK collectWindow(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && ::IsWindowVisible(window)) search->windows.push_back(window);
    return TRUE;
}

std::vector<HWND> visibleWindowsOf(DWORD processId) {
    Search search{processId, {}};
    ::EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

struct BoxContents {
    std::string text;
    bool icon = false;
    std::string buttons;
    HWND okButton = nullptr;
};

BOOL CALLBACK collectControl(HWND control, LPARAM context) {
    auto* box = reinterpret_cast<BoxContents*>(context);
    const std::string kind = className(control);
    const LONG style = ::GetWindowLongA(control, GWL_STYLE);
    const int id = ::GetDlgCtrlID(control);
    if (kind == "Static" && (style & SS_TYPEMASK) == SS_ICON) {
        // The box keeps its icon control when it has no icon, empty.
        if (::SendMessageA(control, STM_GETICON, 0, 0) != 0) box->icon = true;
    } else if (kind == "Static") {
        if (box->text.empty()) box->text = windowText(control);
    } else if (kind == "Button" && (style & WS_VISIBLE)) {
        if (!box->buttons.empty()) box->buttons += ' ';
        box->buttons += std::to_string(id);
        if (id == IDOK) box->okButton = control;
    }
    return TRUE;
}

bool exists(const char* path) { return ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

void waitForRelease(const char* release) {
    if (std::string(release) == "-") return;
    for (DWORD waited = 0; waited < kWaitMilliseconds && !exists(release); waited += kPollMilliseconds)
        ::Sleep(kPollMilliseconds);
}

// The program's box, or nothing when the program ends or shows none in time.
HWND waitForBox(const PROCESS_INFORMATION& process) {
    for (DWORD waited = 0; waited < kWaitMilliseconds; waited += kPollMilliseconds) {
        std::vector<HWND> windows = visibleWindowsOf(process.dwProcessId);
        if (!windows.empty()) {
            std::printf("windows: %zu\n", windows.size());
            return windows.front();
        }
        if (::WaitForSingleObject(process.hProcess, kPollMilliseconds) == WAIT_OBJECT_0) break;
    }
    return nullptr;
}

void reportExit(const PROCESS_INFORMATION& process) {
    if (::WaitForSingleObject(process.hProcess, kWaitMilliseconds) != WAIT_OBJECT_0) {
        std::printf("exit: still running\n");
        ::TerminateProcess(process.hProcess, 255);
        return;
    }
    DWORD status = 0;
    ::GetExitCodeProcess(process.hProcess, &status);
    std::printf("exit: %lu\n", status);
}

}  // namespace

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc < 3) {
        std::printf("usage: message_box_probe RELEASE PROGRAM.exe [ARGUMENT...]\n");
        return 2;
    }
    std::string commandLine = quoted(argv[2]);
    for (int i = 3; i < argc; ++i) {
        commandLine += ' ';
        commandLine += quoted(argv[i]);
    }

    // The program writes its standard error where the probe's goes, so that
    // the lines beside the box can be checked too.
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    BOOL inherit = FALSE;
    HANDLE errors = ::GetStdHandle(STD_ERROR_HANDLE);
    if (errors != nullptr && errors != INVALID_HANDLE_VALUE &&
        ::SetHandleInformation(errors, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT)) {
        startup.dwFlags |= STARTF_USESTDHANDLES;
        startup.hStdError = errors;
        inherit = TRUE;
    }
    // With TAPELIST_PROBE_STDOUT set, the program gets that file as its
    // standard output; it never gets a standard input.
    if (const char* output = std::getenv("TAPELIST_PROBE_STDOUT")) {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        HANDLE file = ::CreateFileA(output, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    &inheritable, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            std::printf("error: cannot open %s, error %lu\n", output, ::GetLastError());
            return 1;
        }
        startup.dwFlags |= STARTF_USESTDHANDLES;
        startup.hStdOutput = file;
        inherit = TRUE;
    }
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, inherit, 0, nullptr,
                          nullptr, &startup, &process)) {
        std::printf("error: cannot start %s, error %lu\n", argv[2], ::GetLastError());
        return 1;
    }

    HWND box = waitForBox(process);
    if (box == nullptr) {
        std::printf("windows: 0\n");
        reportExit(process);
        return 1;
    }
    BoxContents contents;
    ::EnumChildWindows(box, collectControl, reinterpret_cast<LPARAM>(&contents));
    std::printf("class: %s\n", className(box).c_str());
    std::printf("title: %s\n", windowText(box).c_str());
    std::printf("text: %s\n", contents.text.c_str());
    std::printf("icon: %s\n", contents.icon ? "yes" : "no");
    std::printf("buttons: %s\n", contents.buttons.c_str());
    std::fflush(stdout);

    waitForRelease(argv[1]);
    ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(contents.okButton));
    reportExit(process);
    return 0;
}
