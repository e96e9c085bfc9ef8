// Every way a run can fail, on the real programs: the line on standard error,
// the exit status, and what is left on disk. A failed run never leaves a
// temporary file, and never touches an existing Project.asm.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "pipeline.h"
#include "run_checks.h"

namespace tapelist::testing {
namespace {

// What an earlier run left, to be found byte for byte after a failed run.
const std::string kEarlierListing = "earlier listing\r\nend_:\r\n";

// ---------------------------------------------------------------------------
// Input files: each is listed (exactly as in process) or rejected with the
// format message, whether or not a Project.asm exists already.

struct InputCase {
    std::string label;
    bool present;
    std::vector<std::uint8_t> bytes;
    bool listed;        // otherwise the format message and exit status 2
    std::string cause;  // then the line after it, after "tapelist-std: 'tape.lvt'"
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.label; }

std::vector<std::uint8_t> withByte(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

std::vector<std::uint8_t> withText(std::vector<std::uint8_t> bytes, const std::string& text) {
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
}

std::string shortCause(std::size_t length) {
    return " is " + std::to_string(length) + (length == 1 ? " byte" : " bytes") +
           ", shorter than the 22-byte LVT header";
}

std::vector<InputCase> inputCases() {
    const std::vector<std::uint8_t> demo = demoTape();
    const std::string notMachineCode = "; only machine-code tapes (type D0) are listed";
    std::vector<InputCase> cases = {
        {"Missing", false, {}, false, ": No such file or directory"},
        {"Empty", true, {}, false, " is empty"},
        {"WrongSignature", true, withByte(demo, 6, '1'), false, " starts with \"LVOV/210/\", not \"LVOV/2.0/\""},
        {"LowerCaseSignature", true, withByte(demo, 0, 'l'), false,
         " starts with \"lVOV/2.0/\", not \"LVOV/2.0/\""},
        {"OlderSignature", true, withText(demo, "ISKRA1080"), false,
         " starts with \"ISKRA1080\", not \"LVOV/2.0/\""},
        {"WrongTypeD3", true, withByte(demo, 9, 0xD3), false,
         " is a BASIC program (type D3)" + notMachineCode + ", BASIC tapes with --basic"},
        {"WrongTypeEA", true, withByte(demo, 9, 0xEA), false,
         " is a BASIC program saved as text (type EA)" + notMachineCode + ", BASIC tapes with --basic"},
        {"TypeZero", true, withByte(demo, 9, 0x00), false, " is a tape of another kind (type 00)" + notMachineCode},
        {"HeaderOnly", true, std::vector<std::uint8_t>(demo.begin(), demo.begin() + 22), true, ""},
        {"WholeTape", true, demo, true, ""},
    };
    // Every cut of the header: shorter than the signature and type byte is
    // rejected; from ten bytes on, the missing header bytes read as zero.
    for (std::size_t length = 1; length <= 21; ++length)
        cases.push_back({"First" + std::to_string(length) + "Bytes", true,
                         std::vector<std::uint8_t>(demo.begin(), demo.begin() + length), length >= 10,
                         length >= 10 ? "" : shortCause(length)});
    return cases;
}

class InputFile : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputFile, IsListedOrRejectedLeavingNothingHalfDone) {
    const InputCase& c = GetParam();
    for (const ProgramUnderTest& program : kBothPrograms) {
        for (bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(program.name) + (earlier ? ", Project.asm exists" : ""));
            TempDir dir;
            if (c.present) writeBytes(dir.file("tape.lvt"), c.bytes);
            if (earlier) writeText(dir.file("Project.asm"), kEarlierListing);
            std::vector<std::string> expectedEntries = dir.entries();
            if (c.listed && !earlier) expectedEntries = {"Project.asm", "tape.lvt"};

            RunResult result = runProgram(program.path(), {"tape.lvt"}, dir.path());
            EXPECT_EQ(result.exitStatus, c.listed ? 0 : 2);
            EXPECT_EQ(result.standardError,
                      c.listed ? "" : kFormatMessage + failureLine(program, "'tape.lvt'" + c.cause));
            EXPECT_EQ(dir.entries(), expectedEntries);
            if (c.listed) {
                EXPECT_TRUE(sameText(fileText(dir.file("Project.asm")),
                                     listTape(c.bytes, program.dialect, "", "tape.lvt")));
            } else if (earlier) {
                EXPECT_EQ(fileText(dir.file("Project.asm")), kEarlierListing);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, InputFile, ::testing::ValuesIn(inputCases()),
                         [](const auto& info) { return info.param.label; });

TEST(InputFile, WhyItIsRejectedStaysOneLineWhateverTheName) {
    for (const ProgramUnderTest& program : kBothPrograms) {
        SCOPED_TRACE(program.name);
        TempDir dir;
        writeBytes(dir.file("esc\x1b[2J.lvt"), {'L', 'V'});
        RunResult missing = runProgram(program.path(), {"two\nlines.lvt"}, dir.path());
        EXPECT_EQ(missing.exitStatus, 2);
        EXPECT_EQ(missing.standardError,
                  kFormatMessage + failureLine(program, "'two?lines.lvt': No such file or directory"));
        RunResult cut = runProgram(program.path(), {"esc\x1b[2J.lvt", "/a"}, dir.path());
        EXPECT_EQ(cut.exitStatus, 2);
        EXPECT_EQ(cut.standardError, kFormatMessage + failureLine(program, "'esc?[2J.lvt'" + shortCause(2)));
    }
}

TEST(InputFile, OfTenMegabytesIsListedFromItsFirst100001Bytes) {
    // A header for the whole address space, and far more bytes than it needs.
    TapeSpec spec;
    spec.start = 0x0000;
    spec.end = 0xFFFE;
    spec.run = 0x0100;
    spec.body.resize(10 * 1024 * 1024);
    std::mt19937 random(2024);
    for (std::uint8_t& byte : spec.body) byte = static_cast<std::uint8_t>(random());
    const std::vector<std::uint8_t> tape = makeTape(spec);
    const std::vector<std::uint8_t> cut(tape.begin(), tape.begin() + 100'001);

    for (const ProgramUnderTest& program : kBothPrograms) {
        SCOPED_TRACE(program.name);
        TempDir whole, shortened;
        writeBytes(whole.file("big.lvt"), tape);
        writeBytes(shortened.file("big.lvt"), cut);
        RunResult wholeRun = runProgram(program.path(), {"big.lvt"}, whole.path());
        RunResult cutRun = runProgram(program.path(), {"big.lvt"}, shortened.path());
        ASSERT_EQ(wholeRun.exitStatus, 0) << wholeRun.standardError;
        ASSERT_EQ(cutRun.exitStatus, 0) << cutRun.standardError;
        const std::string listing = fileText(whole.file("Project.asm"));
        EXPECT_TRUE(sameText(listing, fileText(shortened.file("Project.asm"))));
        EXPECT_TRUE(sameText(listing, listTape(cut, program.dialect, "", "big.lvt")));
    }
}

// ---------------------------------------------------------------------------
// A directory named as the input: one failure line, exit status 1, nothing
// changed. The line stays one line whatever the name holds.

struct DirectoryCase {
    const char* label;
    std::string name;
    std::string shown;  // the name as the failure line shows it
};

void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.label; }

const DirectoryCase kDirectoryCases[] = {
    {"Plain", "dir", "dir"},
    {"Cyrillic", "каталог", "каталог"},
    {"LineBreak", "two\nlines", "two?lines"},
    {"Escape", "esc\x1b[2J", "esc?[2J"},
};

class DirectoryAsInput : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(DirectoryAsInput, IsAFailureThatChangesNothing) {
    const DirectoryCase& c = GetParam();
    for (const ProgramUnderTest& program : kBothPrograms) {
        for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"/abc"}}) {
            SCOPED_TRACE(std::string(program.name) + (options.empty() ? "" : " /abc"));
            TempDir dir;
            std::filesystem::create_directory(dir.file(c.name));
            writeText(dir.file(c.name + "/inside"), "kept");
            writeText(dir.file("Project.asm"), kEarlierListing);
            const std::vector<std::string> before = dir.entries();
            std::vector<std::string> arguments{c.name};
            arguments.insert(arguments.end(), options.begin(), options.end());

            RunResult result = runProgram(program.path(), arguments, dir.path());
            EXPECT_EQ(result.exitStatus, 1);
            EXPECT_EQ(result.standardError, failureLine(program, "cannot read '" + c.shown + "': Is a directory"));
            EXPECT_EQ(dir.entries(), before);
            EXPECT_EQ(fileText(dir.file("Project.asm")), kEarlierListing);
            EXPECT_EQ(fileText(dir.file(c.name + "/inside")), "kept");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, DirectoryAsInput, ::testing::ValuesIn(kDirectoryCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// Project.asm cannot be written: exit status 1, a line naming Project.asm and
// the reason, an existing Project.asm as it was, no temporary file left.

TEST(ListingNotWritten, WhenADirectoryHoldsTheName) {
    for (const ProgramUnderTest& program : kBothPrograms) {
        SCOPED_TRACE(program.name);
        TempDir dir;
        writeBytes(dir.file("game.lvt"), gameTape());
        std::filesystem::create_directory(dir.file("Project.asm"));
        writeText(dir.file("Project.asm/inside"), "kept");

        RunResult result = runProgram(program.path(), {"game.lvt", "/abc"}, dir.path());
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.standardError, failureLine(program, "cannot replace 'Project.asm': Is a directory"));
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Project.asm", "game.lvt"}));
        EXPECT_TRUE(std::filesystem::is_directory(dir.file("Project.asm")));
        EXPECT_EQ(fileText(dir.file("Project.asm/inside")), "kept");
    }
}

TEST(ListingNotWritten, WhenTheCurrentDirectoryIsGone) {
    // Even root cannot create a file in a directory that has been removed.
    for (const ProgramUnderTest& program : kBothPrograms) {
        SCOPED_TRACE(program.name);
        TempDir tapes, dir;
        writeBytes(tapes.file("game.lvt"), gameTape());
        RunResult result = runProgramAfter("rmdir '" + dir.path() + "'", program.path(),
                                           {tapes.file("game.lvt")}, dir.path());
        EXPECT_EQ(result.exitStatus, 1);
        EXPECT_EQ(result.standardError,
                  failureLine(program, "cannot create 'Project.asm': No such file or directory"));
        EXPECT_FALSE(std::filesystem::exists(dir.path()));
        EXPECT_EQ(tapes.entries(), std::vector<std::string>{"game.lvt"});
    }
}

// The file-size limit stands in for a full disk: the first write stores less
// than it was asked to, the next stores nothing. Limits are in the shell's
// 512-byte blocks; a limit of 0 would also stop the failure line reaching the
// file that collects standard error.
struct LimitCase {
    const char* label;
    const char* prelude;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.prelude; }

const LimitCase kLimitCases[] = {
    {"OneBlockSignalIgnored", "trap '' XFSZ; ulimit -f 1"},
    {"FourBlocksSignalIgnored", "trap '' XFSZ; ulimit -f 4"},
    {"OneBlockSignalDefault", "ulimit -f 1"},
    {"FourBlocksSignalDefault", "ulimit -f 4"},
};

class ListingPastTheFileSizeLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ListingPastTheFileSizeLimit, LeavesTheEarlierListingAndNoTemporaryFile) {
    for (const ProgramUnderTest& program : kBothPrograms) {
        for (bool earlier : {true, false}) {
            SCOPED_TRACE(std::string(program.name) + (earlier ? ", Project.asm exists" : ""));
            TempDir dir;
            writeBytes(dir.file("big.lvt"), largeTape());
            if (earlier) writeText(dir.file("Project.asm"), kEarlierListing);
            const std::vector<std::string> before = dir.entries();

            RunResult result = runProgramAfter(GetParam().prelude, program.path(), {"big.lvt", "/abc"}, dir.path());
            EXPECT_EQ(result.exitStatus, 1);
            EXPECT_EQ(result.standardError, failureLine(program, "cannot write 'Project.asm': File too large"));
            EXPECT_EQ(dir.entries(), before);
            if (earlier) {
                EXPECT_EQ(fileText(dir.file("Project.asm")), kEarlierListing);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ListingPastTheFileSizeLimit, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ListingWithinTheFileSizeLimit, IsWrittenWhole) {
    // The limit itself is no failure: a listing that fits is written.
    TempDir dir;
    writeBytes(dir.file("game.lvt"), gameTape());
    RunResult result = runProgramAfter("ulimit -f 64", stdProgram(), {"game.lvt"}, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_TRUE(sameText(fileText(dir.file("Project.asm")), listTape(gameTape(), kKr580Dialect, "", "game.lvt")));
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Project.asm", "game.lvt"}));
}

}  // namespace
}  // namespace tapelist::testing
