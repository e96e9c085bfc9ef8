// The control-file options of the real programs: errors that end the run
// before anything is written, the listing written elsewhere, includes and
// the data folder, and the promise that an empty control file or one
// written by --write-control changes no byte of the listing.
#include <gtest/gtest.h>

#include <filesystem>

#include "run_checks.h"

namespace tapelist::testing {
namespace {

struct ErrorCase {
    const char* label;
    std::vector<std::pair<std::string, std::string>> files;  // control files: name, text
    std::vector<std::string> arguments;                      // game.lvt is the tape
    std::string message;                                     // after "tapelist-xxx: "
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.label; }

class ControlFileError : public ::testing::TestWithParam<std::tuple<ErrorCase, int>> {};

// One line on standard error, exit status 2, the old Project.asm kept and
// no file written.
TEST_P(ControlFileError, EndsTheRunBeforeAnythingIsWritten) {
    const ErrorCase& c = std::get<0>(GetParam());
    const ProgramUnderTest& program = kBothPrograms[std::get<1>(GetParam())];
    TempDir dir;
    writeBytes(dir.file("game.lvt"), romCallTape());
    writeText(dir.file("Project.asm"), "old listing");
    std::filesystem::create_directory(dir.file("sub"));
    for (const auto& [name, text] : c.files) writeText(dir.file(name), text);
    const std::vector<std::string> before = dir.entries();

    const RunResult result = runProgram(program.path(), c.arguments, dir.path());
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.standardError, failureLine(program, c.message));
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(fileText(dir.file("Project.asm")), "old listing");
    EXPECT_EQ(dir.entries(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ControlFileError,
    ::testing::Combine(
        ::testing::Values(
            ErrorCase{"BadLine",
                      {{"game.ctl", "# game\n" + std::string(10, '\n') + "l 4010 Mvi\n"}},
                      {"-c", "game.ctl", "game.lvt"},
                      "game.ctl:12: 'Mvi' is a mnemonic and cannot name 4010"},
            ErrorCase{"NoSuchFile", {}, {"-c", "nope.ctl", "game.lvt"}, "nope.ctl: there is no such control file"},
            ErrorCase{"SecondFileBreaksARule",
                      {{"a.ctl", "l 4000 Main\n"}, {"b.ctl", "c 4000\nl 4003 Main\n"}},
                      {"-c", "a.ctl", "--control", "b.ctl", "game.lvt"},
                      "b.ctl:2: 'Main' already names 4000"},
            // Names are checked as they are given, but a line that breaks
            // a rule, later in the run, is the error.
            ErrorCase{"BadLineAfterATakenName",
                      {{"a.ctl", "l 4000 Main\nl 4001 Main\n"}, {"b.ctl", "c 4000\nt 4001\n"}},
                      {"-c", "a.ctl", "--control", "b.ctl", "game.lvt"},
                      "b.ctl:2: a range A-B is needed, not a single address"},
            // Renamed in an included file: a name given up is free, one in
            // force is not.
            ErrorCase{"TakenAfterRenamesInAnInclude",
                      {{"main.ctl", "l 4000 Na\nl 4001 Nb\ninclude more.ctl\n"},
                       {"more.ctl", "l 4000 Nc\nl 4001 Na\nl 4002 Nb\nl 4003 Nc\n"}},
                      {"-c", "main.ctl", "game.lvt"},
                      "more.ctl:4: 'Nc' already names 4000"},
            ErrorCase{"RangeOutsideTheTape",
                      {{"game.ctl", "b 4008-4010\n"}},
                      {"-c", "game.ctl", "game.lvt"},
                      "game.ctl:1: the range 4008-4010 is not inside the tape 4000..4009"},
            ErrorCase{"InIncludedFile",
                      {{"main.ctl", "c 4000\ninclude sub/more.ctl\n"}, {"sub/more.ctl", "\nw 4009\n"}},
                      {"-c", "main.ctl", "game.lvt"},
                      "sub/more.ctl:2: a range A-B is needed, not a single address"},
            ErrorCase{"IncludeRelativeToTheIncludingFile",
                      {{"sub/main.ctl", "include other.ctl\n"}, {"other.ctl", "c 4000\n"}},
                      {"-c", "sub/main.ctl", "game.lvt"},
                      "sub/main.ctl:1: there is no control file 'other.ctl'"},
            // The same name from a file in another folder is another file.
            ErrorCase{"SameIncludeNameFromAnotherFolder",
                      {{"main.ctl", "include x.ctl\ninclude sub/y.ctl\ninclude x.ctl\n"},
                       {"x.ctl", "c 4000\n"},
                       {"sub/y.ctl", "include x.ctl\n"},
                       {"sub/x.ctl", "\nw 4009\n"}},
                      {"-c", "main.ctl", "game.lvt"},
                      "sub/x.ctl:2: a range A-B is needed, not a single address"},
            ErrorCase{"IncludesItself",
                      {{"loop.ctl", "# again\ninclude loop.ctl\n"}},
                      {"-c", "loop.ctl", "game.lvt"},
                      "loop.ctl:2: includes nest deeper than 16 files (does a file include itself?)"},
            ErrorCase{"ParentPathNotLookedUpInTheDataFolder",
                      {{"main.ctl", "include ../share/tapelist/lvov-pk01.ctl\n"}},
                      {"-c", "main.ctl", "game.lvt"},
                      "main.ctl:1: there is no control file '../share/tapelist/lvov-pk01.ctl'"}),
        ::testing::Values(0, 1)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).label) + "_" + (std::get<1>(info.param) == 0 ? "std" : "alg");
    });

class ControlOptions : public ::testing::TestWithParam<int> {
protected:
    const ProgramUnderTest& program() const { return kBothPrograms[GetParam()]; }
    // The listing of the tape with the arguments before its name and the option word after it.
    std::string listing(const std::vector<std::uint8_t>& tape, std::vector<std::string> before,
                        const std::string& word = "") {
        TempDir dir;
        writeBytes(dir.file("game.lvt"), tape);
        for (const auto& [name, text] : files_) writeText(dir.file(name), text);
        before.push_back("game.lvt");
        if (!word.empty()) before.push_back(word);
        const RunResult result = runProgram(program().path(), before, dir.path());
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardError, "");
        return fileText(dir.file("Project.asm"));
    }
    std::vector<std::pair<std::string, std::string>> files_;
};

TEST_P(ControlOptions, OutputGoesToTheNamedFileOrStandardOutput) {
    const std::string plain = listing(demoTape(), {});
    for (const char* form : {"-o", "--output"}) {
        TempDir dir;
        writeBytes(dir.file("demo.lvt"), demoTape());
        std::filesystem::create_directory(dir.file("out"));
        const RunResult toFile = runProgram(program().path(), {form, "out/demo.asm", "demo.lvt"}, dir.path());
        ASSERT_EQ(toFile.exitStatus, 0) << toFile.standardError;
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"demo.lvt", "out"}));
        // The first line echoes the tape's name, as always.
        std::string expected = plain;
        expected.replace(expected.find("game.lvt"), 8, "demo.lvt");
        EXPECT_TRUE(sameText(fileText(dir.file("out/demo.asm")), expected));

        const RunResult toOutput = runProgram(program().path(), {form, "-", "demo.lvt"}, dir.path());
        ASSERT_EQ(toOutput.exitStatus, 0);
        EXPECT_TRUE(sameText(toOutput.standardOutput, expected));
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"demo.lvt", "out"}));
    }
}

// -o keeps the guarantees of Project.asm: a file that cannot be made is a
// failure (status 1) that leaves nothing, an old file stays as it was.
TEST_P(ControlOptions, OutputThatCannotBeWrittenLeavesTheOldFile) {
    TempDir dir;
    writeBytes(dir.file("demo.lvt"), demoTape());
    writeText(dir.file("old.asm"), "old listing");
    const RunResult missing = runProgram(program().path(), {"-o", "no/such/dir.asm", "demo.lvt"}, dir.path());
    EXPECT_EQ(missing.exitStatus, 1);
    EXPECT_EQ(missing.standardError.rfind(std::string(program().name) + ": cannot ", 0), 0u) << missing.standardError;
    const RunResult same = runProgram(program().path(), {"-o", "demo.lvt", "demo.lvt"}, dir.path());
    EXPECT_EQ(same.exitStatus, 1);
    EXPECT_EQ(readBytes(dir.file("demo.lvt")), demoTape());
    writeText(dir.file("bad.ctl"), "l 4000 Mvi\n");
    const RunResult refused = runProgram(program().path(), {"-c", "bad.ctl", "-o", "old.asm", "demo.lvt"}, dir.path());
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_EQ(fileText(dir.file("old.asm")), "old listing");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"bad.ctl", "demo.lvt", "old.asm"}));
}

TEST_P(ControlOptions, AnEmptyControlFileChangesNoByte) {
    files_ = {{"empty.ctl", "# nothing to say\n\n"}};
    for (const std::vector<std::uint8_t>& tape : {demoTape(), gameTape(), romCallTape()})
        for (const std::string word : {"", "/L", "/W", "/LW", "/ABC"})
            EXPECT_TRUE(sameText(listing(tape, {"-c", "empty.ctl"}, word), listing(tape, {}, word))) << word;
}

// lvov-pk01.ctl is found in the data folder beside the programs.
TEST_P(ControlOptions, RomNamesComeFromTheDataFolder) {
    const std::string named = listing(romCallTape(), {"-c", "lvov-pk01.ctl"});
    // Only the equates the listing uses, each with its meaning.
    EXPECT_NE(named.find("\r\nPUTCH = $F809 ; print the character in A on the screen\r\n"), std::string::npos);
    EXPECT_EQ(named.find("GETCH"), std::string::npos);
    EXPECT_NE(named.find(GetParam() == 0 ? "\r\nCall PUTCH\r\n" : "\r\nCALL(PUTCH);\r\n"), std::string::npos);
    files_ = {{"mine.ctl", "include lvov-pk01.ctl\nl 4008 Message\n"}};
    const std::string included = listing(romCallTape(), {"-c", "mine.ctl"});
    EXPECT_NE(included.find(GetParam() == 0 ? "\r\nCall PUTCH\r\n" : "\r\nCALL(PUTCH);\r\n"), std::string::npos);
    EXPECT_NE(included.find("\r\nMessage:\r\n"), std::string::npos);
}

// A file of the same name in the current folder comes first.
TEST_P(ControlOptions, AControlFileBesideTheTapeComesFirst) {
    files_ = {{"lvov-pk01.ctl", "l F809 MyPutch\n"}};
    EXPECT_NE(listing(romCallTape(), {"-c", "lvov-pk01.ctl"}).find("MyPutch = $F809"), std::string::npos);
}

// Listing again under the control file a run wrote gives the same listing.
TEST_P(ControlOptions, AWrittenControlFileGivesTheSameListingAgain) {
    const std::vector<std::vector<std::uint8_t>> tapes{demoTape(), romCallTape(),
                                                       readBytes(testData("tapes/zmejka.lvt")),
                                                       readBytes(testData("tapes/guided.lvt"))};
    for (const auto& tape : tapes) {
        for (const bool guided : {false, true}) {
            TempDir dir;
            writeBytes(dir.file("game.lvt"), tape);
            writeText(dir.file("guided.ctl"), fileText(testData("guided.ctl")));
            std::vector<std::string> first{"--write-control", "found.ctl", "game.lvt"};
            if (guided) first.insert(first.begin(), {"-c", "lvov-pk01.ctl", "-c", "guided.ctl"});
            if (guided && tape != tapes[3]) first.erase(first.begin() + 2, first.begin() + 4);
            const RunResult written = runProgram(program().path(), first, dir.path());
            ASSERT_EQ(written.exitStatus, 0) << written.standardError;
            const std::string listed = fileText(dir.file("Project.asm"));
            EXPECT_EQ(fileText(dir.file("found.ctl")).rfind("# tapelist control file for 'game.lvt'", 0), 0u);

            const RunResult again = runProgram(program().path(), {"-c", "found.ctl", "game.lvt"}, dir.path());
            ASSERT_EQ(again.exitStatus, 0) << again.standardError;
            EXPECT_TRUE(sameText(fileText(dir.file("Project.asm")), listed)) << "guided " << guided;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ControlOptions, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "std" : "alg"; });

}  // namespace
}  // namespace tapelist::testing
