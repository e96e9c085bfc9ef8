// --help and --version as the only argument; everything else as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "golden.h"
#include "program_runner.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// Runs the two programs with --help, --version or a tape named like an option, in temporary
// directories, and judges the exit status, the two output streams and the files left behind. The
// help text is checked first for key phrases, then against a golden file, then against the disk,
// where the folder it names must hold the macro file. The later tests cover output that cannot be
// written and the places where --help counts as a file name.
TEST(HelpAndVersion, PrintOnStandardOutputAndExitZeroWithoutListing) {
    for (const std::string& program : {stdProgram(), algProgram()}) {
        TempDir dir;
        RunResult help = runProgram(program, {"--help"}, dir.path());
        EXPECT_EQ(help.exitStatus, 0);
        EXPECT_EQ(help.standardError, "");
        EXPECT_NE(help.standardOutput.find("Usage: "), std::string::npos);
        EXPECT_NE(help.standardOutput.find("OPTION-WORD"), std::string::npos);
        EXPECT_NE(help.standardOutput.find("Exit status"), std::string::npos);
        EXPECT_NE(help.standardOutput.find("then the cause, on standard error"), std::string::npos);
        EXPECT_NE(help.standardOutput.find("share/tapelist"), std::string::npos);

        RunResult version = runProgram(program, {"--version"}, dir.path());
        EXPECT_EQ(version.exitStatus, 0);
        // The space before the 1 keeps a version such as 0.1.2 from matching.
        EXPECT_NE(version.standardOutput.find(" 1."), std::string::npos) << version.standardOutput;
        // Checked after both runs, so a file left by either one fails here.
        EXPECT_EQ(dir.entries(), std::vector<std::string>{}) << "nothing is written";
    }
}

// The whole text, with the macro directory (the installation prefix's)
// shown as @MACRO_DIR@.
TEST(HelpAndVersion, HelpTextIsTheGoldenOne) {
    const std::string linePrefix = "Macro files for reassembly: ";
    for (const auto& [program, golden] : {std::pair{stdProgram(), "help-std.golden"},
                                          std::pair{algProgram(), "help-alg.golden"}}) {
        TempDir dir;
        std::string text = runProgram(program, {"--help"}, dir.path()).standardOutput;
        std::size_t start = text.find(linePrefix);
        // A fatal check, because npos plus the prefix length of 28 would wrap round to 27 and the
        // search for the line end would start in unrelated text.
        ASSERT_NE(start, std::string::npos) << program;
        start += linePrefix.size();
        std::size_t end = text.find('\n', start);
        ASSERT_NE(end, std::string::npos) << program;
        // The folder is judged before it is replaced; afterwards the golden comparison can no
        // longer see a wrong one.
        EXPECT_TRUE(text.substr(start, end - start).ends_with("/share/tapelist"))
            << text.substr(start, end - start);
        // Only the path goes: with the prefix found at 100, start is 128, and the newline at end
        // stays, so the line structure still has to match the golden file.
        text.replace(start, end - start, "@MACRO_DIR@");
        EXPECT_TRUE(matchesGolden(text, golden)) << program;
    }
}

// The folder the help names holds the program's macro file: in the build
// tree that is its share/tapelist, beside the programs.
TEST(HelpAndVersion, NamesAFolderThatHoldsTheMacroFile) {
    const std::string linePrefix = "Macro files for reassembly: ";
    for (const auto& [program, macroFile] : {std::pair{stdProgram(), "MacroKR580.asm"},
                                             std::pair{algProgram(), "MacroMADL.asm"}}) {
        TempDir dir;
        const std::string text = runProgram(program, {"--help"}, dir.path()).standardOutput;
        std::size_t start = text.find(linePrefix);
        ASSERT_NE(start, std::string::npos) << program;
        start += linePrefix.size();
        // If no newline follows, the count is huge and substr stops at the end of the text.
        const std::string folder = text.substr(start, text.find('\n', start) - start);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(folder) / macroFile))
            << program << " names " << folder;
        // A path such as bin/../share/tapelist would pass the file check above, so the resolved
        // form is demanded separately.
        EXPECT_EQ(folder.find(".."), std::string::npos) << folder;
    }
}

TEST(HelpAndVersion, NamesTheDialectOfEachProgram) {
    TempDir dir;
    EXPECT_NE(runProgram(stdProgram(), {"--help"}, dir.path()).standardOutput.find("MacroKR580.asm"),
              std::string::npos);
    EXPECT_NE(runProgram(algProgram(), {"--help"}, dir.path()).standardOutput.find("MacroMADL.asm"),
              std::string::npos);
}

// Standard output that takes nothing: the text is lost, so the run fails
// with the reason on standard error rather than exiting 0.
TEST(HelpAndVersion, FailWhenStandardOutputCannotBeWritten) {
    struct Case {
        const char* prelude;
        const char* reason;
    };
    // /dev/full opens normally and fails each write, while >&- leaves descriptor 1 closed; the
    // reasons are the system's texts for ENOSPC and EBADF.
    const Case cases[] = {
        {"exec >/dev/full", "No space left on device"},
        {"exec >&-", "Bad file descriptor"},
    };
    for (const Case& c : cases) {
        for (const std::string& program : {stdProgram(), algProgram()}) {
            for (const char* option : {"--help", "--version"}) {
                TempDir dir;
                RunResult result = runProgramAfter(c.prelude, program, {option}, dir.path());
                // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the
                // whole name.
                const std::string name = program.substr(program.rfind('/') + 1);
                SCOPED_TRACE(name + " " + option + " after " + c.prelude);
                EXPECT_EQ(result.exitStatus, 1);
                // Compared whole, so a second message or a full program path in front would fail.
                EXPECT_EQ(result.standardError,
                          name + ": cannot write standard output: " + c.reason + "\n");
                EXPECT_EQ(dir.entries(), std::vector<std::string>{}) << "nothing is written";
            }
        }
    }
}

TEST(HelpAndVersion, AFileNamedHelpIsListedAsDotSlashHelp) {
    TempDir dir;
    writeBytes(dir.file("--help"), readBytes(testData("../../samples/demo.lvt")));
    // The leading ./ keeps the word from starting with dashes, though it names the same file.
    RunResult result = runProgram(stdProgram(), {"./--help"}, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardOutput, "");
    auto listing = readBytes(dir.file("Project.asm"));
    std::string text(listing.begin(), listing.end());
    EXPECT_NE(text.find("'./--help'"), std::string::npos);
}

TEST(HelpAndVersion, BeforeTheTapeNameOnly) {
    // Before the tape name --help is the option; after "--" or after the
    // tape name it is a name like any other.
    TempDir dir;
    // A word after --help does not turn the run into a listing.
    RunResult help = runProgram(stdProgram(), {"--help", "/A"}, dir.path());
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.standardOutput.find("Usage: tapelist-std"), std::string::npos);

    // No file called --help was written here; status 2 and empty standard output show that the
    // word was not taken as the option.
    RunResult named = runProgram(stdProgram(), {"--", "--help", "/A"}, dir.path());
    EXPECT_EQ(named.exitStatus, 2);
    EXPECT_EQ(named.standardOutput, "");
}

}  // namespace
}  // namespace tapelist::testing
