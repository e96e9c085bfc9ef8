// What the run needs from the operating system, in one place. The rest of
// the program calls only these functions; each platform has its own file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tapelist::platform {

// A failure that the run does not handle itself. what() names what failed
// and the system's reason: "cannot read 'game.lvt': Is a directory".
class RunFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shows one of the two input-error sentences (Windows-1251) to the user.
void showMessage(std::string_view cp1251Sentence);

// Writes text to standard output (for --help and --version).
void writeStandardOutput(std::string_view text);

// Reports an unhandled failure for the named program.
void reportFailure(std::string_view programName, std::string_view what);

// Whether the file opens in read-write mode (then it is closed again).
// A failure to close it is a RunFailure.
bool canOpenReadWrite(const std::string& name);

// Whether the name is an existing regular file.
bool isRegularFile(const std::string& name);

// Reads up to capacity bytes from the start of the file. Returns the count
// read, or nothing when the file cannot be opened. A failure to read or
// close a file that did open is a RunFailure.
std::optional<std::size_t> readFilePrefix(const std::string& name, unsigned char* buffer,
                                          std::size_t capacity);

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

// A new file that replaces the named one when it is complete, or leaves it
// as it was: the bytes go to a file beside it, which commit() renames over
// it. Any failure (create, write, short write, close, rename) is a
// RunFailure that names the file being replaced and leaves no new file
// behind; so does destroying the object before commit().
class ReplacementFile {
public:
    explicit ReplacementFile(const std::string& name);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Appends the bytes to the new file.
    void write(const char* bytes, std::size_t count);
    // Closes the new file and renames it over the named one.
    void commit();

private:
    void abandon();  // closes and removes the new file

    std::string name_;
    std::string temporary_;
    std::intptr_t handle_ = 0;  // the open new file: a descriptor or a HANDLE
    bool open_ = false;
};

}  // namespace tapelist::platform
