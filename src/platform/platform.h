// What the run needs from the operating system, in one place. The rest of
// the program calls only these functions; each platform has its own file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/large_blocks.h"
#include "platform/output_file.h"

namespace tapelist::platform {

// A failure that the run does not handle itself. what() names what failed
// and the system's reason: "cannot read 'game.lvt': Is a directory".
class RunFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shows one of the two input-error sentences (Windows-1251) to the user.
void showMessage(std::string_view cp1251Sentence);

// Writes one line (UTF-8, without its line end) to standard error, where
// the program has one: the cause after a sentence, or a warning. On Windows
// a program without standard error drops it; no box is shown.
void writeStandardError(std::string_view line);

// Writes lines, each ended by "\n", as writeStandardError does, all in one
// write: a run with many warnings gives them a piece of many at a time and
// makes no call to the system for each.
void writeStandardErrorLines(std::string_view lines);

// Writes text to standard output (for --help and --version). Standard
// output that takes not all of it (a full disk, a closed descriptor) is a
// RunFailure: "cannot write standard output: No space left on device".
void writeStandardOutput(std::string_view text);

// Writes bytes of a listing or control file to standard output; a failure
// to write them all, or no standard output at all, is a RunFailure.
void writeToStandardOutput(std::string_view bytes);

// Reports an unhandled failure for the named program: one line, or one
// line for each line of what (a failure that also left a file behind).
void reportFailure(std::string_view programName, std::string_view what);

// Why a file did not open: what the name is, and the system's own reason
// ("No such file or directory").
enum class OpenProblem { Missing, Directory, Other };
struct OpenFailure {
    OpenProblem problem = OpenProblem::Other;
    std::string reason;
};

// Whether the two names reach the same existing file (the same device and
// inode; on Windows the same volume and file index).
bool isSameFile(const std::string& first, const std::string& second);

// Whether the file opens in read-write mode (then it is closed again).
// A failure to close it is a RunFailure.
bool canOpenReadWrite(const std::string& name);

// Why the file does not open in read-write mode; nothing when it does.
std::optional<OpenFailure> readWriteOpenFailure(const std::string& name);

// Whether the name is an existing regular file.
bool isRegularFile(const std::string& name);

// Whether the name is an existing directory.
bool isDirectory(const std::string& name);

// What a name is on the disk, a symbolic link followed: nothing, a regular
// file, a directory, or something else (a FIFO, a device, a socket).
enum class FileKind { missing, regular, directory, other };
FileKind fileKind(const std::string& name);

// The first bytes of a file, or why it did not open.
struct FilePrefix {
    std::size_t length = 0;
    std::optional<OpenFailure> openFailure;
};

// Where readFileInParts puts the bytes after the first part, chosen once the
// first part is read: up to capacity bytes at to (none when to is null).
struct NextPart {
    unsigned char* to = nullptr;
    std::size_t capacity = 0;
};

// Reads the start of the file in two parts: up to capacity bytes into
// buffer, then, when that part is full, into the part that next(buffer)
// names; length counts the bytes of both. A failure to read or close a
// file that did open is a RunFailure; so is a directory.
FilePrefix readFileInParts(const std::string& name, unsigned char* buffer, std::size_t capacity,
                           const std::function<NextPart(const unsigned char* first)>& next);

// Reads up to capacity bytes from the start of the file, as one part.
inline FilePrefix readFilePrefix(const std::string& name, unsigned char* buffer, std::size_t capacity) {
    return readFileInParts(name, buffer, capacity, nullptr);
}

// A file read from its start in pieces of the reader's choosing, so that
// a large file passes through one buffer that is used again.
class InputFile {
public:
    // Opens the file for reading; openFailure() says why it did not open.
    // A directory is a RunFailure, at the open or at the first read.
    explicit InputFile(const std::string& name);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const std::optional<OpenFailure>& openFailure() const { return openFailure_; }
    // Reads the next bytes into to until capacity bytes or the end of the
    // file; how many came (fewer than capacity only at the end). A failure
    // to read is a RunFailure.
    std::size_t read(unsigned char* to, std::size_t capacity);
    // Closes the file; a failure to close it is a RunFailure.
    void close();

private:
    std::string name_;
    std::optional<OpenFailure> openFailure_;
    std::intptr_t handle_ = -1;  // the descriptor, or the HANDLE on Windows; -1 when closed
};

// The size of a regular file as the system gives it; nothing for a name
// that is missing or not a regular file.
std::optional<std::uint64_t> regularFileSize(const std::string& name);

// The first bytes of a file, up to capacity, in a buffer as large as the
// file (one byte more, to see that it ends there): a large file comes in
// a large block (see large_blocks.h) and a small one touches no more
// memory than it fills. A file that grew since its size was taken is read
// again into more room. Failures as readFilePrefix.
struct FileBytes {
    LargeBuffer bytes;
    std::size_t length = 0;
    std::optional<OpenFailure> openFailure;
};
FileBytes readFileBytes(const std::string& name, std::size_t capacity);

// The folder of the running program, "" when the system does not say.
std::string programFolder();

// Paths in the system's own form ("/" on POSIX; "\\" or "/" and drive
// letters on Windows).
bool isAbsolutePath(std::string_view path);
// The folder part of a path, "" when it has none: "ctl" of "ctl/game.ctl".
std::string folderOfPath(std::string_view path);
// name inside folder; name alone when folder is "".
std::string joinPath(std::string_view folder, std::string_view name);
// Whether a relative path stays inside the folder it is joined to: no ".."
// part and not absolute.
bool staysInside(std::string_view relativePath);
// How many folders down a relative folder is: 2 for "ctl/mine", 0 for ".".
std::size_t folderDepth(std::string_view relativeFolder);
// The path from the root, for a relative path taken from the current
// folder; the path as it is when the system cannot say.
std::string absolutePath(const std::string& path);

// A new file that replaces the named one when it is complete, or leaves it
// as it was. A symbolic link is followed: the file it leads to is replaced.
// The new file gets the replaced file's permission bits (a new name gets
// what a newly created file gets), and its data reaches the disk before it
// takes the name, which reaches the disk before settle() returns.
//
// On Linux the bytes go to an unnamed file in the same folder, named only
// in nameBeside(); elsewhere, or where the file system cannot do that, to
// a named file beside it from the start. The name is the file's own (cut
// to leave room, so that it fits wherever the file's does) and
// ".tapelist-" and six letters or digits: "Project.asm.tapelist-x1YzQ2".
// SIGINT, SIGTERM, SIGHUP and SIGQUIT remove it before they end the
// program. SIGKILL cannot be handled: it leaves the name if it comes while
// the name exists. The file holds a lock while its run lives, so the next
// run for the same file removes what a killed run left, and no file of a
// run that still lives. An existing file that the user may not write is
// not replaced.
//
// Any failure (create, write, short write, sync, close, rename) is a
// RunFailure that names the file being replaced and leaves no new file
// behind; a new file that cannot be removed is named on a second line. So
// is destroying the object before it is put in place, silently.
class ReplacementFile final : public OutputFile {
public:
    explicit ReplacementFile(const std::string& name);
    ~ReplacementFile() override;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Appends the bytes to the new file.
    void write(const char* bytes, std::size_t count) override;
    // The steps of StagedOutput: sync the new file, name it, rename it
    // over the old one, sync the folder.
    void complete() override;
    void nameBeside() override;
    bool putInPlace() override;
    void settle() override;
    const std::string& name() const override { return name_; }
    // All four steps: the new file in place of the named one.
    void commit();

private:
    [[noreturn]] void failAndAbandon(std::string_view action, unsigned long error);
    std::string abandon();  // closes and removes the new file; says what could not be removed

    std::string name_;       // as given, for the failure lines
    std::string target_;     // the file replaced: the name with links followed
    std::string temporary_;  // the new file's name while it has one
    std::string stem_;       // where its name starts, worked out once (POSIX)
    std::intptr_t handle_ = 0;  // the open new file: a descriptor or a HANDLE
    bool open_ = false;
    int lock_ = -1;          // a second descriptor that holds the lock until the rename
    int cleanupSlot_ = -1;   // where a signal finds the temporary name
};

}  // namespace tapelist::platform
