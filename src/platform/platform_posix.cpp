// The platform layer on Linux and other POSIX systems: messages go to
// standard error as UTF-8 lines; files are reached through POSIX calls.
#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/cp1251.h"

namespace tapelist::platform {
namespace {

// The report is one line, so a control byte in a name is shown as "?".
std::string shownName(const std::string& name) {
    std::string shown = name;
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return shown;
}

[[noreturn]] void fail(std::string_view action, const std::string& name, int error) {
    std::string what(action);
    what += " '";
    what += shownName(name);
    what += "': ";
    what += std::strerror(error);
    throw RunFailure(what);
}

// Straight to descriptor 2: referring to the C library's stderr object
// would put a copy of it among the program's exported symbols.
void writeAll(int fd, std::string_view line) {
    std::size_t written = 0;
    while (written < line.size()) {
        ssize_t put = ::write(fd, line.data() + written, line.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;  // nowhere left to report to
        written += static_cast<std::size_t>(put);
    }
}

}  // namespace

void writeLineToStderr(const std::string& line) { writeAll(2, line); }

void showMessage(std::string_view cp1251Sentence) {
    writeLineToStderr(cp1251::toUtf8(cp1251Sentence) + "\n");
}

void writeStandardOutput(std::string_view text) { writeAll(1, text); }

void reportFailure(std::string_view programName, std::string_view what) {
    writeLineToStderr(std::string(programName) + ": " + std::string(what) + "\n");
}

std::string programFolder() {
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return {};
    return folderOfPath(std::string_view(path, static_cast<std::size_t>(length)));
}

bool canOpenReadWrite(const std::string& name) {
    int fd = ::open(name.c_str(), O_RDWR);
    if (fd < 0) return false;
    if (::close(fd) != 0) fail("cannot close", name, errno);
    return true;
}

bool isRegularFile(const std::string& name) {
    struct stat info {};
    return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::size_t> readFilePrefix(const std::string& name, unsigned char* buffer,
                                          std::size_t capacity) {
    int fd = ::open(name.c_str(), O_RDONLY);
    if (fd < 0) return std::nullopt;
    std::size_t filled = 0;
    while (filled < capacity) {
        ssize_t got = ::read(fd, buffer + filled, capacity - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            fail("cannot read", name, error);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (::close(fd) != 0) fail("cannot close", name, errno);
    return filled;
}

ReplacementFile::ReplacementFile(const std::string& name) : name_(name), temporary_(name + ".XXXXXX") {
    // Past the file-size limit a write then fails like one on a full disk,
    // instead of the signal ending the process with the new file left behind.
    ::signal(SIGXFSZ, SIG_IGN);

    // Failures name the file being replaced; the temporary one is ours.
    int fd = ::mkstemp(temporary_.data());
    if (fd < 0) fail("cannot create", name_, errno);
    handle_ = fd;
    open_ = true;

    // mkstemp makes a private file; give it what a newly created file gets.
    mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) {
        int error = errno;
        abandon();
        fail("cannot set the mode of", name_, error);
    }
}

ReplacementFile::~ReplacementFile() {
    if (open_) abandon();
}

void ReplacementFile::abandon() {
    ::close(static_cast<int>(handle_));
    ::unlink(temporary_.c_str());
    open_ = false;
}

void ReplacementFile::write(const char* bytes, std::size_t count) {
    const int fd = static_cast<int>(handle_);
    std::size_t written = 0;
    while (written < count) {
        ssize_t put = ::write(fd, bytes + written, count - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // A write that stores nothing without an error is a full disk too.
            int error = put < 0 ? errno : ENOSPC;
            abandon();
            fail("cannot write", name_, error);
        }
        written += static_cast<std::size_t>(put);
    }
}

void ReplacementFile::commit() {
    open_ = false;
    if (::close(static_cast<int>(handle_)) != 0) {
        int error = errno;
        ::unlink(temporary_.c_str());
        fail("cannot write", name_, error);
    }
    if (::rename(temporary_.c_str(), name_.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary_.c_str());
        fail("cannot replace", name_, error);
    }
}

}  // namespace tapelist::platform
