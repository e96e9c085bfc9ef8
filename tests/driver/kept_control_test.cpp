// --write-control keeps the user's work: each given control file stays an
// include line, and the file it writes over keeps its own lines with what
// the run found after them; listing again with the written file gives the
// same listing. And an end-of-line comment inside an instruction ends that
// instruction's line, with a warning that names the file and the line.
#include <gtest/gtest.h>

#include <filesystem>

#include "run_checks.h"

namespace tapelist::testing {
namespace {

// The user's control file: notes, an include, a name with its meaning.
const std::string kMine =
    "# my notes on the game\n"
    "include lvov-pk01.ctl\n"
    "\n"
    "l 4008 Message ; the text it shows\n"
    "e 4003 HL: the message\n";

class KeptControl : public ::testing::TestWithParam<int> {
protected:
    KeptControl() {
        writeBytes(dir_.file("game.lvt"), romCallTape());
        writeText(dir_.file("mine.ctl"), kMine);
        std::filesystem::create_directory(dir_.file("sub"));
    }
    const ProgramUnderTest& program() const { return kBothPrograms[GetParam()]; }
    RunResult run(std::vector<std::string> arguments) {
        arguments.push_back("game.lvt");
        return runProgram(program().path(), arguments, dir_.path());
    }
    // The listing of a run that must succeed without a word on standard error.
    std::string listed(const std::vector<std::string>& arguments) {
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardError, "");
        return fileText(dir_.file("Project.asm"));
    }
    TempDir dir_;
};

TEST_P(KeptControl, GivenFilesStayIncludeLines) {
    const std::string listing = listed({"-c", "mine.ctl", "-c", "lvov-pk01.ctl", "--write-control", "found.ctl"});
    const std::string found = fileText(dir_.file("found.ctl"));
    EXPECT_EQ(found.rfind("# tapelist control file for 'game.lvt'", 0), 0u) << found;
    EXPECT_NE(found.find("\ninclude mine.ctl\ninclude lvov-pk01.ctl\n"), std::string::npos) << found;
    // Nothing of theirs is written again; what the run found follows.
    for (const std::string line : {"l 4008", "e 4003", "l F809", "my notes"})
        EXPECT_EQ(found.find(line), std::string::npos) << line << "\n" << found;
    EXPECT_NE(found.find("\nc 4000-4006\n"), std::string::npos) << found;
    EXPECT_TRUE(sameText(listed({"-c", "found.ctl"}), listing));
}

// A file written into another folder includes the given ones by a path from there.
TEST_P(KeptControl, IncludesFromAnotherFolderFindTheSameFiles) {
    const std::string listing = listed({"-c", "mine.ctl", "--write-control", "sub/found.ctl"});
    const std::string found = fileText(dir_.file("sub/found.ctl"));
    EXPECT_NE(found.find("\ninclude ../mine.ctl\n"), std::string::npos) << found;
    EXPECT_TRUE(sameText(listed({"-c", "sub/found.ctl"}), listing));
}

// Written over a given file: its own text stays, byte for byte, and the
// findings follow; a second run over it adds nothing more.
TEST_P(KeptControl, TheFileWrittenOverKeepsItsOwnLines) {
    const std::string listing = listed({"-c", "mine.ctl", "--write-control", "mine.ctl"});
    const std::string once = fileText(dir_.file("mine.ctl"));
    EXPECT_EQ(once.rfind(kMine, 0), 0u) << once;
    EXPECT_NE(once.find("\n# found by tapelist in 'game.lvt':\nc 4000-4006\n"), std::string::npos) << once;
    EXPECT_EQ(once.find("include mine.ctl"), std::string::npos) << once;
    EXPECT_TRUE(sameText(listed({"-c", "mine.ctl"}), listing));

    EXPECT_TRUE(sameText(listed({"-c", "mine.ctl", "--write-control", "mine.ctl"}), listing));
    EXPECT_EQ(fileText(dir_.file("mine.ctl")), once);
}

// Without -c the written file is what it has always been: the file a run
// without a control file writes holds no include line.
TEST_P(KeptControl, WithoutGivenFilesNothingIsIncluded) {
    listed({"--write-control", "found.ctl"});
    const std::string found = fileText(dir_.file("found.ctl"));
    EXPECT_EQ(found.find("include"), std::string::npos) << found;
    EXPECT_EQ(found.find("found by"), std::string::npos) << found;
}

TEST_P(KeptControl, ACommentInsideAnInstructionEndsItsLineWithAWarning) {
    writeText(dir_.file("inner.ctl"), "# inner\ne 4004 the message's address\ne 4000 PUTCH\n");
    const RunResult result = run({"-c", "inner.ctl"});
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardError, std::string(program().name) +
                                        ": warning: inner.ctl:2: the comment's address 4004 is inside the "
                                        "instruction at 4003; it ends that instruction's line\n");
    const std::string listing = fileText(dir_.file("Project.asm"));
    EXPECT_NE(listing.find(GetParam() == 0 ? "\r\nLxi H, L4008 ; the message's address\r\n"
                                           : "\r\nHLr(L4008); ; the message's address\r\n"),
              std::string::npos);
    EXPECT_NE(listing.find(GetParam() == 0 ? "\r\nCall $F809 ; PUTCH\r\n" : "\r\nCALL($F809); ; PUTCH\r\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, KeptControl, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "std" : "alg"; });

}  // namespace
}  // namespace tapelist::testing
