// What the run needs from the operating system, in one place. The rest of
// the program calls only these functions; each platform has its own file.
#pragma once

#include <cstddef>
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

// Replaces the named file with exactly these bytes, or leaves it as it was:
// the bytes go to a new file beside it, which is renamed over it. Any
// failure (create, write, short write, close, rename) is a RunFailure and
// leaves no new file behind.
void replaceFile(const std::string& name, const char* bytes, std::size_t count);

}  // namespace tapelist::platform
