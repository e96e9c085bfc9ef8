// The platform layer on Linux and other POSIX systems: messages go to
// standard error as UTF-8 lines; files are reached through POSIX calls.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/cp1251.h"
#include "platform/posix_failures.h"

namespace tapelist::platform {
namespace {

using posix::fail;

// Straight to the descriptor: referring to the C library's stderr object
// would put a copy of it among the program's exported symbols. Returns 0,
// or the error that stopped the writing (a write that stores nothing
// without an error counts as a full disk).
int writeAll(int fd, std::string_view line) {
    std::size_t written = 0;
    while (written < line.size()) {
        // A write may store only part of what it is given, so each turn resumes after the bytes
        // already stored: if 4 of 10 go out, the next call offers the remaining 6.
        ssize_t put = ::write(fd, line.data() + written, line.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return errno;
        if (put == 0) return ENOSPC;
        written += static_cast<std::size_t>(put);
    }
    return 0;
}

// EISDIR comes from opening a directory for writing; a read-only open of one succeeds, so the
// readers below do not get Directory from here.
OpenFailure openFailureFor(int error) {
    const OpenProblem problem = error == ENOENT   ? OpenProblem::Missing
                                : error == EISDIR ? OpenProblem::Directory
                                                  : OpenProblem::Other;
    return {problem, std::strerror(error)};
}

}  // namespace

// A report that cannot be written has nowhere left to go.
void writeLineToStderr(const std::string& line) { (void)writeAll(2, line); }

void showMessage(std::string_view cp1251Sentence) {
    writeLineToStderr(cp1251::toUtf8(cp1251Sentence) + "\n");
}

void writeStandardError(std::string_view line) { writeLineToStderr(std::string(line) + "\n"); }

// The lines go out as they are, with no line end added.
void writeStandardErrorLines(std::string_view lines) {
    if (!lines.empty()) (void)writeAll(2, lines);
}

void writeStandardOutput(std::string_view text) {
    if (int error = writeAll(1, text); error != 0)
        throw RunFailure(std::string("cannot write standard output: ") + std::strerror(error));
}

void writeToStandardOutput(std::string_view bytes) { writeStandardOutput(bytes); }

void reportFailure(std::string_view programName, std::string_view what) {
    std::string lines;
    // The <= gives an empty text one line too, with the program name alone. For "a\nb" the starts
    // are 0 and 2, and the next one, 4, is past the size 3 and ends the loop.
    for (std::size_t from = 0; from <= what.size();) {
        // Without a further line end find returns npos, the largest value, so min picks the end of
        // the text.
        std::size_t to = std::min(what.find('\n', from), what.size());
        lines.append(programName).append(": ").append(what.substr(from, to - from)).append("\n");
        from = to + 1;
    }
    writeLineToStderr(lines);
}

std::string programFolder() {
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    // readlink adds no closing zero and cuts a long path without an error, so a full buffer may
    // hold a cut path and counts as unknown.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return {};
    return folderOfPath(std::string_view(path, static_cast<std::size_t>(length)));
}

std::optional<OpenFailure> readWriteOpenFailure(const std::string& name) {
    // With neither O_CREAT nor O_TRUNC the probe creates no file and leaves the contents alone.
    int fd = ::open(name.c_str(), O_RDWR);
    if (fd < 0) return openFailureFor(errno);
    if (::close(fd) != 0) fail("cannot close", name, errno);
    return std::nullopt;
}

bool canOpenReadWrite(const std::string& name) { return !readWriteOpenFailure(name); }

bool isRegularFile(const std::string& name) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as one.
    return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isDirectory(const std::string& name) {
    struct stat info {};
    return ::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FileKind fileKind(const std::string& name) {
    struct stat info {};
    // Whatever makes stat fail counts as missing, not just an absent name.
    if (::stat(name.c_str(), &info) != 0) return FileKind::missing;
    if (S_ISREG(info.st_mode)) return FileKind::regular;
    return S_ISDIR(info.st_mode) ? FileKind::directory : FileKind::other;
}

std::optional<std::uint64_t> regularFileSize(const std::string& name) {
    struct stat info {};
    // An empty regular file gives 0, which callers must tell apart from no value.
    if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

// A directory opens for reading here; its first read fails with EISDIR.
namespace {

// Reads into to until capacity bytes or the end of the file; how many came.
std::size_t readInto(int fd, const std::string& name, unsigned char* to, std::size_t capacity) {
    std::size_t filled = 0;
    while (filled < capacity) {
        ssize_t got = ::read(fd, to + filled, capacity - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            // The error is saved first because close may overwrite errno; the descriptor is closed
            // here because fail throws past the caller's own close.
            int error = errno;
            ::close(fd);
            fail("cannot read", name, error);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

}  // namespace

FilePrefix readFileInParts(const std::string& name, unsigned char* buffer, std::size_t capacity,
                           const std::function<NextPart(const unsigned char* first)>& next) {
    int fd = ::open(name.c_str(), O_RDONLY);
    if (fd < 0) return {0, openFailureFor(errno)};
    std::size_t filled = readInto(fd, name, buffer, capacity);
    // A full buffer does not prove that more follows: a file of exactly capacity bytes also
    // reaches next, and the second read then adds 0. A shorter file never asks for a second part.
    if (filled == capacity && next) {
        const NextPart part = next(buffer);
        if (part.to != nullptr) filled += readInto(fd, name, part.to, part.capacity);
    }
    if (::close(fd) != 0) fail("cannot close", name, errno);
    return {filled, std::nullopt};
}

// A failed open does not throw; it is kept in openFailure_ and handle_ is not set.
InputFile::InputFile(const std::string& name) : name_(name) {
    const int fd = ::open(name.c_str(), O_RDONLY);
    if (fd < 0)
        openFailure_ = openFailureFor(errno);
    else
        handle_ = fd;
}

InputFile::~InputFile() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

// A count below capacity means the end of the file was reached. Unlike readInto, a failure leaves
// the descriptor open, since the object still owns it and the destructor closes it.
std::size_t InputFile::read(unsigned char* to, std::size_t capacity) {
    const int fd = static_cast<int>(handle_);
    std::size_t filled = 0;
    while (filled < capacity) {
        const ssize_t got = ::read(fd, to + filled, capacity - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            fail("cannot read", name_, errno);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

void InputFile::close() {
    const int fd = static_cast<int>(handle_);
    // Cleared before closing, so that the destructor does not close the same number again when
    // fail throws; by then it could belong to another file.
    handle_ = -1;
    if (::close(fd) != 0) fail("cannot close", name_, errno);
}

}  // namespace tapelist::platform
