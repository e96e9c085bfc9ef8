// --help and --version as the only argument; everything else as before.
#include <gtest/gtest.h>

#include "golden.h"
#include "program_runner.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

TEST(HelpAndVersion, PrintOnStandardOutputAndExitZeroWithoutListing) {
    for (const std::string& program : {stdProgram(), algProgram()}) {
        TempDir dir;
        RunResult help = runProgram(program, {"--help"}, dir.path());
        EXPECT_EQ(help.exitStatus, 0);
        EXPECT_EQ(help.standardError, "");
        EXPECT_NE(help.standardOutput.find("Usage: "), std::string::npos);
        EXPECT_NE(help.standardOutput.find("OPTION-WORD"), std::string::npos);
        EXPECT_NE(help.standardOutput.find("Exit status"), std::string::npos);
        EXPECT_NE(help.standardOutput.find("share/tapelist"), std::string::npos);

        RunResult version = runProgram(program, {"--version"}, dir.path());
        EXPECT_EQ(version.exitStatus, 0);
        EXPECT_NE(version.standardOutput.find(" 1."), std::string::npos) << version.standardOutput;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{}) << "nothing is written";
    }
}

TEST(HelpAndVersion, NamesTheDialectOfEachProgram) {
    TempDir dir;
    EXPECT_NE(runProgram(stdProgram(), {"--help"}, dir.path()).standardOutput.find("MacroKR580.asm"),
              std::string::npos);
    EXPECT_NE(runProgram(algProgram(), {"--help"}, dir.path()).standardOutput.find("MacroMADL.asm"),
              std::string::npos);
}

TEST(HelpAndVersion, AFileNamedHelpIsListedAsDotSlashHelp) {
    TempDir dir;
    writeBytes(dir.file("--help"), readBytes(testData("../../samples/demo.lvt")));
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
    RunResult help = runProgram(stdProgram(), {"--help", "/A"}, dir.path());
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.standardOutput.find("Usage: tapelist-std"), std::string::npos);

    RunResult named = runProgram(stdProgram(), {"--", "--help", "/A"}, dir.path());
    EXPECT_EQ(named.exitStatus, 2);
    EXPECT_EQ(named.standardOutput, "");
}

}  // namespace
}  // namespace tapelist::testing
