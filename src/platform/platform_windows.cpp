// The platform layer on Windows: the input errors and failures appear in
// message boxes; files are reached through Win32 calls with names in the
// ANSI code page, as the command line delivers them.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <io.h>
#include <system_error>

#include "platform/folder_steps.h"
#include "platform/platform.h"

namespace tapelist::platform {
namespace {

// The code page the two input-error sentences are written in.
constexpr UINT kSentenceCodePage = 1251;

// The system's reason for an error, without the closing period and line end.
std::string reasonFor(DWORD error) {
    char text[512];
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                    nullptr, error, 0, text, sizeof text, nullptr);
    std::string reason(text, length);
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n' ||
                               reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    if (reason.empty()) reason = "error " + std::to_string(error);
    return reason;
}

[[noreturn]] void fail(std::string_view action, const std::string& name, DWORD error) {
    std::string what(action);
    what += " '";
    what += name;
    what += "': ";
    what += reasonFor(error);
    throw RunFailure(what);
}

// The program's file name without folder and extension: "tapelist-std".
std::string programTitle() {
    char path[MAX_PATH];
    DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    std::string title(path, length < sizeof path ? length : 0);
    std::size_t slash = title.find_last_of("\\/");
    if (slash != std::string::npos) title.erase(0, slash + 1);
    std::size_t dot = title.rfind('.');
    if (dot != std::string::npos) title.erase(dot);
    return title.empty() ? "tapelist" : title;
}

std::wstring widen(std::string_view text, UINT codePage) {
    if (text.empty()) return {};
    int size = static_cast<int>(text.size());
    int length = ::MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}

// A standard handle, or nullptr when there is none (a GUI program started
// from Explorer).
HANDLE standardHandle(DWORD which) {
    HANDLE handle = ::GetStdHandle(which);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// Writes everything to the handle. Returns 0, or the error that stopped the
// writing (a write that stores nothing without an error counts as a full
// disk).
DWORD writeAll(HANDLE handle, std::string_view text) {
    while (!text.empty()) {
        DWORD put = 0;
        if (!::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &put, nullptr))
            return ::GetLastError();
        if (put == 0) return ERROR_DISK_FULL;
        text.remove_prefix(put);
    }
    return 0;
}

// The folder part of a file name, "." when it has none.
std::string folderOf(const std::string& name) {
    std::size_t slash = name.find_last_of("\\/:");
    if (slash == std::string::npos) return ".";
    return name.substr(0, slash + (name[slash] == ':' ? 1 : 0));
}

OpenFailure openFailureFor(const std::string& name, DWORD error) {
    const DWORD attributes = ::GetFileAttributesA(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return {OpenProblem::Directory, "Is a directory"};
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {missing ? OpenProblem::Missing : OpenProblem::Other, reasonFor(error)};
}

HANDLE openExisting(const std::string& name, DWORD access) {
    return ::CreateFileA(name.c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

// The sentence is converted from its own code page rather than the
// system's, so that it reads right on any Windows.
void showMessage(std::string_view cp1251Sentence) {
    const std::wstring title = widen(programTitle(), CP_ACP);
    ::MessageBoxW(nullptr, widen(cp1251Sentence, kSentenceCodePage).c_str(), title.c_str(),
                  MB_OK | MB_TASKMODAL);
}

// The cause lines and warnings go only where a script collects them: the
// box shows the sentence alone.
void writeStandardError(std::string_view line) {
    if (HANDLE errors = standardHandle(STD_ERROR_HANDLE))
        (void)writeAll(errors, std::string(line) + "\r\n");
}

void writeStandardErrorLines(std::string_view lines) {
    std::string text;
    text.reserve(lines.size() + lines.size() / 32);
    for (const char c : lines) {
        if (c == '\n') text += '\r';
        text += c;
    }
    if (HANDLE errors = standardHandle(STD_ERROR_HANDLE); errors && !text.empty()) (void)writeAll(errors, text);
}

// A GUI program usually has no standard output; then the text is shown.
// Standard output that is there but takes not all of it (a full disk) is a
// failure.
void writeStandardOutput(std::string_view text) {
    if (HANDLE output = standardHandle(STD_OUTPUT_HANDLE)) {
        DWORD error = writeAll(output, text);
        if (error == 0) return;
        // A handle left over from a launcher is as good as none.
        if (error != ERROR_INVALID_HANDLE)
            throw RunFailure("cannot write standard output: " + reasonFor(error));
    }
    const std::string title = programTitle();
    ::MessageBoxA(nullptr, std::string(text).c_str(), title.c_str(),
                  MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void writeToStandardOutput(std::string_view bytes) {
    HANDLE output = standardHandle(STD_OUTPUT_HANDLE);
    if (output == nullptr) throw RunFailure("cannot write standard output: the program has none");
    if (const DWORD error = writeAll(output, bytes)) throw RunFailure("cannot write standard output: " + reasonFor(error));
}

// The box names the failure; standard error gets the same line when the
// program has one, for scripts that run it.
void reportFailure(std::string_view programName, std::string_view what) {
    std::string lines;
    for (std::size_t from = 0; from <= what.size();) {
        std::size_t to = what.find('\n', from);
        if (to == std::string_view::npos) to = what.size();
        lines.append(programName).append(": ").append(what.substr(from, to - from)).append("\r\n");
        from = to + 1;
    }
    if (HANDLE errors = standardHandle(STD_ERROR_HANDLE)) (void)writeAll(errors, lines);
    ::MessageBoxA(nullptr, std::string(what).c_str(), std::string(programName).c_str(),
                  MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

std::string programFolder() {
    char path[MAX_PATH];
    DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return {};
    return folderOfPath(std::string_view(path, length));
}

std::optional<OpenFailure> readWriteOpenFailure(const std::string& name) {
    HANDLE file = openExisting(name, GENERIC_READ | GENERIC_WRITE);
    if (file == INVALID_HANDLE_VALUE) return openFailureFor(name, ::GetLastError());
    if (!::CloseHandle(file)) fail("cannot close", name, ::GetLastError());
    return std::nullopt;
}

bool canOpenReadWrite(const std::string& name) { return !readWriteOpenFailure(name); }

bool isRegularFile(const std::string& name) {
    DWORD attributes = ::GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool isDirectory(const std::string& name) {
    DWORD attributes = ::GetFileAttributesA(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FileKind fileKind(const std::string& name) {
    DWORD attributes = ::GetFileAttributesA(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return FileKind::missing;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return FileKind::directory;
    return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? FileKind::other : FileKind::regular;
}

namespace {

// Reads into to until capacity bytes or the end of the file; how many came.
std::size_t readInto(HANDLE file, const std::string& name, unsigned char* to, std::size_t capacity) {
    std::size_t filled = 0;
    while (filled < capacity) {
        DWORD got = 0;
        if (!::ReadFile(file, to + filled, static_cast<DWORD>(capacity - filled), &got, nullptr)) {
            DWORD error = ::GetLastError();
            ::CloseHandle(file);
            fail("cannot read", name, error);
        }
        if (got == 0) break;
        filled += got;
    }
    return filled;
}

}  // namespace

std::optional<std::uint64_t> regularFileSize(const std::string& name) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return std::nullopt;
    return (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

// A directory does not open as a file here; it fails as on POSIX, where
// its first read does.
FilePrefix readFileInParts(const std::string& name, unsigned char* buffer, std::size_t capacity,
                           const std::function<NextPart(const unsigned char* first)>& next) {
    HANDLE file = openExisting(name, GENERIC_READ);
    if (file == INVALID_HANDLE_VALUE) {
        OpenFailure failure = openFailureFor(name, ::GetLastError());
        if (failure.problem == OpenProblem::Directory)
            throw RunFailure("cannot read '" + name + "': " + failure.reason);
        return {0, failure};
    }
    std::size_t filled = readInto(file, name, buffer, capacity);
    if (filled == capacity && next) {
        const NextPart part = next(buffer);
        if (part.to != nullptr) filled += readInto(file, name, part.to, part.capacity);
    }
    if (!::CloseHandle(file)) fail("cannot close", name, ::GetLastError());
    return {filled, std::nullopt};
}

InputFile::InputFile(const std::string& name) : name_(name) {
    const HANDLE file = openExisting(name, GENERIC_READ);
    if (file == INVALID_HANDLE_VALUE) {
        OpenFailure failure = openFailureFor(name, ::GetLastError());
        if (failure.problem == OpenProblem::Directory) throw RunFailure("cannot read '" + name + "': " + failure.reason);
        openFailure_ = std::move(failure);
        return;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
}

InputFile::~InputFile() {
    if (handle_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::size_t InputFile::read(unsigned char* to, std::size_t capacity) {
    const HANDLE file = reinterpret_cast<HANDLE>(handle_);
    std::size_t filled = 0;
    while (filled < capacity) {
        DWORD got = 0;
        const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(capacity - filled, 1u << 30));
        if (!::ReadFile(file, to + filled, asked, &got, nullptr)) fail("cannot read", name_, ::GetLastError());
        if (got == 0) break;
        filled += got;
    }
    return filled;
}

void InputFile::close() {
    const HANDLE file = reinterpret_cast<HANDLE>(handle_);
    handle_ = -1;
    if (!::CloseHandle(file)) fail("cannot close", name_, ::GetLastError());
}

// The new file is a named file beside the old one: flushed to the disk,
// then moved over the old one with write-through, so that the move is on
// the disk when it returns.
ReplacementFile::ReplacementFile(const std::string& name) : name_(name), target_(name) {
    // What opening the file for writing would refuse.
    const DWORD attributes = ::GetFileAttributesA(target_.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        fail("cannot write", name_, ERROR_ACCESS_DENIED);

    char temporary[MAX_PATH];
    if (!::GetTempFileNameA(folderOf(name).c_str(), "tap", 0, temporary))
        fail("cannot create a temporary file for", name, ::GetLastError());
    temporary_ = temporary;

    HANDLE file = ::CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DWORD error = ::GetLastError();
        ::DeleteFileA(temporary);
        fail("cannot create", temporary_, error);
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    open_ = true;
}

ReplacementFile::~ReplacementFile() { abandon(); }

std::string ReplacementFile::abandon() {
    if (open_) {
        open_ = false;
        ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
    }
    if (temporary_.empty()) return {};
    std::string left;
    if (!::DeleteFileA(temporary_.c_str())) {
        DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) left = "cannot remove '" + temporary_ + "': " + reasonFor(error);
    }
    temporary_.clear();
    return left;
}

void ReplacementFile::failAndAbandon(std::string_view action, unsigned long error) {
    const std::string left = abandon();
    std::string what(action);
    what += " '" + name_ + "': " + reasonFor(static_cast<DWORD>(error));
    if (!left.empty()) what += "\n" + left;
    throw RunFailure(what);
}

void ReplacementFile::write(const char* bytes, std::size_t count) {
    HANDLE file = reinterpret_cast<HANDLE>(handle_);
    std::size_t written = 0;
    while (written < count) {
        DWORD put = 0;
        BOOL ok = ::WriteFile(file, bytes + written, static_cast<DWORD>(count - written), &put,
                              nullptr);
        // A write that stores nothing without an error is a full disk too.
        if (!ok || put == 0) failAndAbandon("cannot write", ok ? ERROR_DISK_FULL : ::GetLastError());
        written += put;
    }
}

void ReplacementFile::complete() {
    if (!::FlushFileBuffers(reinterpret_cast<HANDLE>(handle_))) failAndAbandon("cannot write", ::GetLastError());
}

// The new file has its name from the start.
void ReplacementFile::nameBeside() {
    open_ = false;
    if (!::CloseHandle(reinterpret_cast<HANDLE>(handle_))) failAndAbandon("cannot write", ::GetLastError());
}

bool ReplacementFile::putInPlace() {
    if (!::MoveFileExA(temporary_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failAndAbandon("cannot replace", ::GetLastError());
    temporary_.clear();
    return true;
}

// The move was written through to the disk.
void ReplacementFile::settle() {}

void ReplacementFile::commit() {
    complete();
    nameBeside();
    putInPlace();
    settle();
}

namespace {

// A device written where it is (NUL, CON, a pipe), as a redirection
// writes it.
class InPlaceFile final : public OutputFile {
public:
    InPlaceFile(const std::string& name, HANDLE handle) : name_(name), handle_(handle) {}
    ~InPlaceFile() override { ::CloseHandle(handle_); }
    InPlaceFile(const InPlaceFile&) = delete;
    InPlaceFile& operator=(const InPlaceFile&) = delete;

    void write(const char* bytes, std::size_t count) override {
        if (const DWORD error = writeAll(handle_, std::string_view(bytes, count))) fail("cannot write", name_, error);
    }
    const std::string& name() const override { return name_; }

private:
    std::string name_;
    HANDLE handle_;
};

std::optional<FileIdentity> identityOfHandle(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file, &info)) return std::nullopt;
    FileIdentity identity;
    identity.device = info.dwVolumeSerialNumber;
    identity.file = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    identity.regular = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    return identity;
}

std::optional<FileIdentity> identityOfExisting(const std::string& name) {
    HANDLE file = ::CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<FileIdentity> identity = identityOfHandle(file);
    ::CloseHandle(file);
    return identity;
}

}  // namespace

std::unique_ptr<OutputFile> openOutputFile(const std::string& name) {
    HANDLE file = ::CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        if (::GetFileType(file) != FILE_TYPE_DISK) return std::make_unique<InPlaceFile>(name, file);
        ::CloseHandle(file);
    }
    return std::make_unique<ReplacementFile>(name);
}

// A console program ends at once on Ctrl+C; nothing is held.
InterruptsWait::InterruptsWait() {}
InterruptsWait::~InterruptsWait() {}

// File names compare without case, as the file system finds them.
std::optional<FileIdentity> identityOf(const std::string& name) {
    if (::GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES) return identityOfExisting(name);
    char full[MAX_PATH];
    char* last = nullptr;
    const DWORD length = ::GetFullPathNameA(name.c_str(), sizeof full, full, &last);
    if (length == 0 || length >= sizeof full || last == nullptr) return std::nullopt;
    std::string newName(last);
    *last = '\0';
    std::optional<FileIdentity> identity = identityOfExisting(full);
    if (!identity) return std::nullopt;
    ::CharUpperBuffA(newName.data(), static_cast<DWORD>(newName.size()));
    identity->newName = newName;
    identity->regular = false;
    return identity;
}

std::optional<FileIdentity> standardOutputIdentity() {
    HANDLE output = standardHandle(STD_OUTPUT_HANDLE);
    return output == nullptr ? std::nullopt : identityOfHandle(output);
}

}  // namespace tapelist::platform

// The folder steps on Windows: the new folder is plain (no lock tells other
// runs it lives, so no run removes another's leftovers, and no signal
// cleanup), files are flushed to the disk with _commit, folders cannot be
// synced, and the old folder is moved aside before the new one takes its name.
namespace tapelist::platform::folder_steps {

void removeLeftovers(const std::string&) {}

NewFolder makeNew(const std::string& target, const std::string& shown) {
    const std::filesystem::path path(target);
    std::string stem(1, '.');
    stem += path.filename().string();
    stem += ".tapelist-new-";
    for (int n = 1;; ++n) {
        const std::filesystem::path candidate = path.parent_path() / (stem + std::to_string(n));
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) continue;
        if (std::filesystem::create_directory(candidate, error)) return {candidate.string(), -1};
        if (!error) continue;
        throw RunFailure("cannot make a folder beside '" + shown + "': " + error.message());
    }
}

void watchFile(const std::string&) {}
void release(NewFolder& folder) { folder.hold = -1; }
long hold(const std::string&) { return -1; }
void letGo(long) {}
bool syncFile(std::FILE* file) { return std::fflush(file) == 0 && ::_commit(::_fileno(file)) == 0; }
int syncFolder(const std::string&) { return 0; }
int exchange(const std::string&, const std::string&) { return kCannotExchange; }

}  // namespace tapelist::platform::folder_steps
