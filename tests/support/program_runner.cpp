/*
 * Starts a program under test as a child process, waits for it to end and hands back its exit
 * status and output. The child's standard streams are files in a private TempDir, apart from the
 * directory it runs in, so they do not show up among the files a test looks at there. They are
 * read back after the child has ended and before that TempDir goes. runProgramAfter takes the same
 * path with /bin/sh as the program.
 */
#include "program_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace tapelist::testing {

TempDir::TempDir() {
    // mkdtemp replaces the six X's in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "tapelist-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // Access is added to a subdirectory before the iterator steps into it, so one left without
    // permissions can still be emptied.
    std::error_code ignored;
    // Make everything removable again, whatever a test did to it.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempDir::entries() const {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order; sorting lets a test compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

static std::string slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& directory) {
    TempDir capture;
    const std::string inPath = capture.file("stdin"), outPath = capture.file("stdout"), errPath = capture.file("stderr");
    // Standard input is an empty file of the run's own, not /dev/null: a
    // run never depends on the machine's shared device, which a faulty
    // program under test (run as root) could replace or remove while other
    // tests start theirs.
    if (!std::ofstream(inPath, std::ios::binary)) throw std::runtime_error("cannot create " + inPath);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order added: the streams open before the directory changes, so a
    // relative capture path still resolves from the caller's directory.
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + program);

    int status = 0;
    // waitpid returns -1 when a signal interrupts it, so the wait is repeated.
    while (waitpid(pid, &status, 0) < 0) {}
    RunResult result;
    // A child that exits with 3 gives 3; one killed by a signal has no exit code and gives -1.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.standardOutput = slurp(outPath);
    result.standardError = slurp(errPath);
    return result;
}

// exec puts the program in the shell's place, in the same process, so the status is the program's
// own. The quoted "$@" keeps an argument with spaces in one piece.
RunResult runProgramAfter(const std::string& prelude, const std::string& program,
                          const std::vector<std::string>& arguments, const std::string& directory) {
    // sh -c script name args...: the script sees the program as $0.
    std::vector<std::string> shellArguments{"-c", prelude + "\nexec \"$0\" \"$@\"", program};
    shellArguments.insert(shellArguments.end(), arguments.begin(), arguments.end());
    return runProgram("/bin/sh", shellArguments, directory);
}

std::string stdProgram() { return TAPELIST_STD_PROGRAM; }
std::string algProgram() { return TAPELIST_ALG_PROGRAM; }

}  // namespace tapelist::testing
