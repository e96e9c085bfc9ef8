// tapelist-verify as a user runs it: what it prints, its exit statuses, the
// option words it refuses, awkward tape names, and that it leaves no
// temporary directory behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "golden.h"
#include "program_runner.h"
#include "reassembly.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// Loaded at 0x4000: MVI A,2Ah; STA 400Dh; CALL 400Bh; JMP 4000h; then INR A at 400Bh, RET at 400Ch
// and one data byte at 400Dh. The expected offsets below count on this layout, and the closing
// 0x00 is what lets a tape cut by one byte compare equal after padding. It must stay above
// kLengthCases, whose initialisers copy it, because objects of one file are built in the order of
// their definitions.
const std::vector<std::uint8_t> kDemoBody = {0x3E, 0x2A, 0x32, 0x0D, 0x40, 0xCD, 0x0B,
                                             0x40, 0xC3, 0x00, 0x40, 0x3C, 0xC9, 0x00};

// Quotes text as one word for the shell. Inside single quotes only the single quote itself is
// special, so each one closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'. Spaces and newlines need nothing more.
std::string quoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class Verify : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so without fasm each test fails once
    // with the advice from fasmFound().
    void SetUp() override { ASSERT_TRUE(fasmFound()); }

    // Runs tapelist-verify in the working directory with the built programs
    // and its own temporary directory; extra is more shell settings.
    RunResult verify(const std::vector<std::string>& arguments, const std::string& extra = "") {
        // extra comes after these exports, so a test can add a setting such as TAPELIST_MACRO_DIR
        // or replace one made here, as ReportsAMissingFasm does with FASM. The newline before
        // extra keeps the two apart as separate commands.
        const std::string prelude = "export TAPELIST_STD=" + quoted(stdProgram()) +
                                    " TAPELIST_ALG=" + quoted(algProgram()) + " FASM=" + quoted(fasmProgram()) +
                                    " TMPDIR=" + quoted(temporary.path()) + "\n" + extra;
        return runProgramAfter(prelude, verifyScript(), arguments, work.path());
    }

    // A spec passed in replaces the default one whole, so it has to name its own body. The name
    // comes back relative to the working directory in which verify() runs the script.
    std::string demoTape(const std::string& name, TapeSpec spec = {.body = kDemoBody}) {
        writeBytes(work.file(name), makeTape(spec));
        return name;
    }

    // A macro directory with MacroKR580.asm changed by edit.
    std::string changedMacroDir(const std::string& from, const std::string& to, const std::string& appended = "") {
        // Starts from the project's real macro file, so that a listing still assembles apart from
        // the one change. Only MacroKR580.asm goes into the new directory, which therefore serves
        // runs without --alg.
        std::string text = readText(macroFile("MacroKR580.asm"));
        const std::size_t at = text.find(from);
        // Only the first match is replaced. If from does not occur, the text stays as it was and a
        // test that expects a difference fails on the verdict. An empty from matches at 0 and
        // replaces nothing, which leaves just the appended text.
        if (at != std::string::npos) text.replace(at, from.size(), to);
        text += appended;
        std::filesystem::create_directory(work.file("macros"));
        writeBytes(work.file("macros/MacroKR580.asm"), std::vector<std::uint8_t>(text.begin(), text.end()));
        return work.file("macros");
    }

    // Holds the tapes, control files and changed macros, and is the directory the script runs in.
    TempDir work;
    // Given to the script as TMPDIR and kept apart from work, so that any entry found here after a
    // run was left behind by the script.
    TempDir temporary;
};

TEST_F(Verify, SaysIdenticalForTapesThatRoundTrip) {
    demoTape("demo.lvt");
    // The first element spells out its type because the element type of the braced list is deduced
    // from it; the shorter ones after it are converted to the same type.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"demo.lvt"}, {"demo.lvt", "/L"}, {"demo.lvt", "/lw"},
          {"--alg", "demo.lvt"}, {"--alg", "demo.lvt", "/W"}}) {
        SCOPED_TRACE(arguments.back());
        const RunResult result = verify(arguments);
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardOutput, "identical\n");
        EXPECT_EQ(result.standardError, "");
    }
    EXPECT_TRUE(temporary.entries().empty());
}

// Control files go on to the program in their order, from the working
// directory (a quote in the path included) or from the data folder.
TEST_F(Verify, PassesControlFilesOn) {
    // The second file marks 400D again, with t where the first has b, so the two overlap on one
    // address. The verdict must stay identical, since control files may change how bytes are
    // listed but not which bytes are assembled.
    demoTape("demo.lvt");
    std::filesystem::create_directory(work.file("it's"));
    const std::string names = "l 400B Bump\nb 400D-400D\n; 4000 the start\n";
    writeBytes(work.file("it's/a.ctl"), std::vector<std::uint8_t>(names.begin(), names.end()));
    const std::string more = "t 400D-400D\n";
    writeBytes(work.file("b.ctl"), std::vector<std::uint8_t>(more.begin(), more.end()));
    // Between them the two runs use all three spellings: -c FILE, --control=FILE and --control
    // FILE. No lvov-pk01.ctl is written to the working directory, so the second run has to find it
    // in the data folder.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-c", "it's/a.ctl", "--control=b.ctl", "demo.lvt", "/LW"},
          {"--alg", "--control", "it's/a.ctl", "-c", "lvov-pk01.ctl", "demo.lvt"}}) {
        const RunResult result = verify(arguments);
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardOutput, "identical\n");
    }
    // The listing program's own message is passed through first, with the control file as it was
    // typed; the script then adds its line, naming the tape by its full path.
    const RunResult broken = verify({"-c", "none.ctl", "demo.lvt"});
    EXPECT_EQ(broken.exitStatus, 2);
    EXPECT_EQ(broken.standardError, "tapelist-std: none.ctl: there is no such control file\n"
                                    "tapelist-verify: tapelist-std could not list '" + work.file("demo.lvt") + "'\n");
    // Here -c is the last argument and has no file after it.
    const RunResult missing = verify({"demo.lvt", "-c"});
    EXPECT_EQ(missing.exitStatus, 2);
}

// The real tape is one byte short of its header's end: compared as if
// padded with a zero byte, and said so.
TEST_F(Verify, ComparesAShortFileAsIfPaddedWithZeros) {
    copyFile(testData("tapes/zmejka.lvt"), work.file("zmejka.lvt"));
    const RunResult result = verify({"zmejka.lvt"});
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardOutput,
              "the file is 1 byte shorter than its header says; compared as if padded with zero bytes\n"
              "identical\n");
}

// A file of another length than its header says: a line before the verdict.
// The programs list missing bytes as zeros, so a cut file is identical too.
struct LengthCase {
    // Also becomes the end of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* label;
    std::vector<std::uint8_t> body;  // the demo program is 14 bytes
    // The whole line expected before the verdict, newline included, or empty when the file has
    // just the length its header gives.
    std::string note;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LengthCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.label; }

// The first length bytes of the demo program. A length of 13 drops just the 0x00 at 400Dh, and 0
// leaves a tape that is all header.
std::vector<std::uint8_t> demoBodyCut(std::size_t length) {
    std::vector<std::uint8_t> body = kDemoBody;
    body.resize(length);
    return body;
}

std::vector<std::uint8_t> demoBodyWith(std::vector<std::uint8_t> more) {
    std::vector<std::uint8_t> body = kDemoBody;
    body.insert(body.end(), more.begin(), more.end());
    return body;
}

// The counts 1, 14 and 200 cover both the singular and the plural wording of each note.
const LengthCase kLengthCases[] = {
    {"Exact", kDemoBody, ""},
    {"OneByteShort", demoBodyCut(13),
     "the file is 1 byte shorter than its header says; compared as if padded with zero bytes\n"},
    {"FourteenBytesShort", demoBodyCut(0),
     "the file is 14 bytes shorter than its header says; compared as if padded with zero bytes\n"},
    {"OneByteMore", demoBodyWith({0xFF}), "1 byte after the program was not compared\n"},
    {"TwoHundredBytesMore", demoBodyWith(std::vector<std::uint8_t>(200, 0x76)),
     "200 bytes after the program were not compared\n"},
};

// Takes WithParamInterface rather than TestWithParam, which would bring in a second
// ::testing::Test base beside the one from Verify.
class VerifyFileLength : public Verify, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(VerifyFileLength, IsReportedBeforeTheVerdict) {
    // The end address is that of the last byte itself, hence the - 1: 0x4000 + 14 - 1 = 0x400D,
    // whatever the length of c.body.
    const LengthCase& c = GetParam();
    // The header always describes the 14-byte demo program.
    demoTape("tape.lvt", {.end = 0x4000 + static_cast<std::int32_t>(kDemoBody.size()) - 1, .body = c.body});
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"tape.lvt"}, {"--alg", "tape.lvt", "/L"}}) {
        SCOPED_TRACE(arguments.front());
        const RunResult result = verify(arguments);
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardOutput, c.note + "identical\n");
        EXPECT_EQ(result.standardError, "");
    }
    EXPECT_TRUE(temporary.entries().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, VerifyFileLength, ::testing::ValuesIn(kLengthCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Verify, SaysTheFileIsShortAlsoWhenTheBytesDiffer) {
    // The end is given outright so that the header still counts 14 bytes while the body has 13.
    // The missing byte is the one at 400Dh, so the INR A that the changed macro file alters is
    // still on the tape.
    demoTape("demo.lvt", {.end = 0x400D, .body = demoBodyCut(13)});
    const std::string dir = changedMacroDir("  db $3C\n", "  db $3D\n");
    const RunResult result = verify({"demo.lvt"}, "export TAPELIST_MACRO_DIR=" + quoted(dir));
    EXPECT_EQ(result.exitStatus, 1) << result.standardError;
    EXPECT_EQ(result.standardOutput,
              "the file is 1 byte shorter than its header says; compared as if padded with zero bytes\n"
              "different at offset 33 (0x0021): tape 0x3C, assembled 0x3D\n");
}

// The copy in the build tree finds the programs built beside it and the
// macro files of the source tree, with nothing on PATH but the assembler.
TEST(VerifyInTheBuildTree, FindsTheProgramsAndTheMacroFiles) {
    ASSERT_TRUE(fasmFound());
    TempDir work, temporary;
    writeBytes(work.file("demo.lvt"), makeTape({.body = kDemoBody}));
    // With FASM unset the script can find the assembler only through PATH, so its directory goes
    // first; /usr/bin and /bin supply the ordinary shell tools.
    const std::string fasmDir = std::filesystem::path(fasmProgram()).parent_path().string();
    // Unsetting the variables keeps settings from the environment of the test run from standing in
    // for what the script must find by itself.
    const std::string prelude = "unset TAPELIST_STD TAPELIST_ALG TAPELIST_MACRO_DIR FASM\nexport PATH=" +
                                quoted(fasmDir + ":/usr/bin:/bin") + " TMPDIR=" + quoted(temporary.path());
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"demo.lvt", "/LW"}, {"--alg", "demo.lvt"}}) {
        SCOPED_TRACE(arguments.front());
        const RunResult result = runProgramAfter(prelude, buildTreeVerifyScript(), arguments, work.path());
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardOutput, "identical\n");
    }
    EXPECT_TRUE(temporary.entries().empty());
}

// With start after end the body is one pass at start, and the end word that
// the listing makes cannot be the header's; no byte of the file after the
// header is compared.
TEST_F(Verify, NamesTheFirstDifferenceWhenTheListingCannotReproduceTheTape) {
    // The header's end word is at offsets 18 and 19, low byte first. The tape has 0x4000 there,
    // but the one byte listed at 0x4010 makes the assembled end 0x4010, so the low bytes 0x00 and
    // 0x10 differ. Both C9 bytes count as lying after the program.
    demoTape("reversed.lvt", {.start = 0x4010, .end = 0x4000, .body = {0xC9, 0xC9}});
    const RunResult result = verify({"reversed.lvt"});
    EXPECT_EQ(result.exitStatus, 1) << result.standardError;
    EXPECT_EQ(result.standardOutput,
              "2 bytes after the program were not compared\n"
              "different at offset 18 (0x0012): tape 0x00, assembled 0x10\n");
    EXPECT_TRUE(temporary.entries().empty());
}

TEST_F(Verify, NamesTheFirstDifferenceMadeByAnotherMacroFile) {
    demoTape("demo.lvt");
    // INR A at 400Bh is byte 22 + 11 of the tape.
    const std::string dir = changedMacroDir("  db $3C\n", "  db $3D\n");
    const RunResult result = verify({"demo.lvt"}, "export TAPELIST_MACRO_DIR=" + quoted(dir));
    EXPECT_EQ(result.exitStatus, 1) << result.standardError;
    EXPECT_EQ(result.standardOutput, "different at offset 33 (0x0021): tape 0x3C, assembled 0x3D\n");
}

TEST_F(Verify, NamesTheEndOfTheTapeWhenMoreIsAssembled) {
    demoTape("demo.lvt");
    // fasm handles a postpone block once the rest of the source is done, so the extra byte lands
    // behind the program. The tape has 22 + 14 = 36 bytes, at offsets 0 to 35, which makes 36 the
    // first offset past its end.
    const std::string dir = changedMacroDir("", "", "postpone {\n db $77\n}\n");
    const RunResult result = verify({"demo.lvt"}, "export TAPELIST_MACRO_DIR=" + quoted(dir));
    EXPECT_EQ(result.exitStatus, 1) << result.standardError;
    EXPECT_EQ(result.standardOutput, "different at offset 36 (0x0024): tape ends, assembled 0x77\n");
}

TEST_F(Verify, RefusesOptionWordsForReading) {
    demoTape("demo.lvt");
    // The letters are refused in either case and also beside a permitted L or W. In x/C the slash
    // is not the first character, yet the word is still refused as an option word for reading,
    // unlike the bare L in the next test.
    for (const char* word : {"/ABC", "/a", "/LB", "/wc", "x/C"}) {
        SCOPED_TRACE(word);
        const RunResult result = verify({"demo.lvt", word});
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.standardOutput, "");
        EXPECT_NE(result.standardError.find("option words with A, B or C make listings for reading, not assembling"),
                  std::string::npos)
            << result.standardError;
    }
    EXPECT_TRUE(temporary.entries().empty());
}

TEST_F(Verify, ReportsUsageAndInputErrorsWithStatusTwo) {
    demoTape("demo.lvt");
    // A readable regular file that is no tape: it passes the script's own checks and is turned
    // down only by the listing program.
    writeBytes(work.file("text.lvt"), {'n', 'o', 't', ' ', 'a', ' ', 't', 'a', 'p', 'e', '\n'});
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Status 2 stands for no verdict at all, as against 1 for bytes that differ, so standard
    // output must stay empty. The messages are searched for rather than compared whole, since
    // other text may surround them.
    for (const Case& c : {Case{{}, "no tape given"},
                          Case{{"missing.lvt"}, "cannot read 'missing.lvt': no such file"},
                          Case{{"."}, "cannot read '.': not a regular file"},
                          Case{{"--std", "demo.lvt"}, "unknown option '--std'"},
                          Case{{"-x", "demo.lvt"}, "unknown option '-x'"},
                          Case{{"demo.lvt", "L"}, "'L' is not an option word"},
                          Case{{"demo.lvt", "/L", "more"}, "too many arguments"},
                          Case{{"text.lvt"}, "tapelist-std could not list"}}) {
        SCOPED_TRACE(c.message);
        const RunResult result = verify(c.arguments);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.standardOutput, "");
        EXPECT_NE(result.standardError.find(c.message), std::string::npos) << result.standardError;
    }
    EXPECT_TRUE(temporary.entries().empty());
}

TEST_F(Verify, PrintsItsUsageOnRequest) {
    const RunResult result = verify({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    // rfind with position 0 can match only at the very start, so this checks the first line and
    // leaves the rest of the help free to change.
    EXPECT_EQ(result.standardOutput.rfind("Usage: tapelist-verify [--alg] [--basic] [-c FILE]... TAPE [OPTION-WORD]\n", 0), 0u)
        << result.standardOutput;
}

TEST_F(Verify, ReportsAFailedAssemblyWithFasmsMessages) {
    demoTape("demo.lvt");
    // Renaming the macro leaves Mvi undefined. The demo program begins with 3E 2A, listed as Mvi
    // A, $2A, and that is the line fasm's messages have to quote.
    const std::string dir = changedMacroDir("macro Mvi ", "macro Mvi_gone ");
    const RunResult result = verify({"demo.lvt"}, "export TAPELIST_MACRO_DIR=" + quoted(dir));
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.standardError.find("Mvi A, $2A"), std::string::npos) << result.standardError;
    EXPECT_NE(result.standardError.find("fasm could not assemble"), std::string::npos);
    EXPECT_TRUE(temporary.entries().empty());
}

TEST_F(Verify, ReportsAMissingFasm) {
    demoTape("demo.lvt");
    // SetUp has already found a working fasm, so the failure can come only from this path, which
    // overrides the one verify() exports.
    const RunResult result = verify({"demo.lvt"}, "export FASM=/nonexistent/fasm");
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.standardError.find("fasm not found"), std::string::npos) << result.standardError;
}

TEST_F(Verify, TakesAwkwardTapeNames) {
    for (const std::string name : {"with space.lvt", "-dash.lvt", "new\nline.lvt", "it's.lvt", "--alg"}) {
        SCOPED_TRACE(name);
        demoTape(name);
        // The -- ends the options; without it -dash.lvt and --alg would be read as options instead
        // of tape names.
        const RunResult result = verify({"--", name, "/L"});
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardOutput, "identical\n");
    }
    // An absolute path begins with a slash, as option words do, but in the first place it must be
    // taken for the tape. The file is the one made in the loop above.
    const RunResult absolute = verify({work.file("with space.lvt")});
    EXPECT_EQ(absolute.standardOutput, "identical\n") << absolute.standardError;
    EXPECT_TRUE(temporary.entries().empty());
}

}  // namespace
}  // namespace tapelist::testing
