// Runs a real program in a directory of its own and collects what it did.
#pragma once

#include <string>
#include <vector>

namespace tapelist::testing {

// A fresh directory under the system's temporary directory, removed again
// with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // The names in the directory, sorted.
    std::vector<std::string> entries() const;

private:
    std::string path_;
};

struct RunResult {
    int exitStatus = -1;  // -1 when the program did not exit normally
    std::string standardOutput;
    std::string standardError;
};

// Runs program with the arguments in the directory, standard input empty.
RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& directory);

// The same, but the program starts from /bin/sh after the shell commands in
// prelude, whose settings it inherits: "umask 077", "trap '' XFSZ; ulimit -f 4".
RunResult runProgramAfter(const std::string& prelude, const std::string& program,
                          const std::vector<std::string>& arguments, const std::string& directory);

// The paths of the built programs.
std::string stdProgram();
std::string algProgram();

}  // namespace tapelist::testing
