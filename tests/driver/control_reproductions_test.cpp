// Control files that once broke a run, each through both real programs:
// lines too long for one listing line, names FASM reserves, includes that
// fan out, lines ended by a CR alone, a comment inside an instruction, and
// a FIFO, directory or device given as a control file. For each: the exit
// status, what standard error says, and the files left afterwards.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "run_checks.h"

namespace tapelist::testing {
namespace {

std::vector<std::uint8_t> zmejkaTape() { return readBytes(testData("tapes/zmejka.lvt")); }

// The lines of a listing; a failure for a line over 255 bytes with its CR
// LF, or a CR or LF outside a CR LF.
::testing::AssertionResult wholeLines(const std::string& listing, std::vector<std::string>& lines) {
    lines.clear();
    for (std::size_t from = 0; from < listing.size();) {
        const std::size_t end = listing.find("\r\n", from);
        if (end == std::string::npos) return ::testing::AssertionFailure() << "no CR LF after line " << lines.size();
        lines.push_back(listing.substr(from, end - from));
        if (lines.back().find_first_of("\r\n") != std::string::npos || lines.back().size() + 2 > 255)
            return ::testing::AssertionFailure() << "line " << lines.size() << " is cut or too long";
        from = end + 2;
    }
    return ::testing::AssertionSuccess();
}

bool isFifo(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

struct Reproduction {
    std::string label;
    std::vector<std::uint8_t> (*tape)();
    std::vector<std::pair<std::string, std::string>> files;  // name, text; "sub/" exists
    std::vector<std::string> fifos;
    std::vector<std::string> arguments;  // game.lvt is the tape
    int exitStatus;
    std::string standardError;  // each line after "tapelist-xxx: "
    // For a run that lists: the lines the new Project.asm must hold, in this order.
    std::vector<std::string> listed;
};

void PrintTo(const Reproduction& c, std::ostream* os) { *os << c.label; }

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Sixteen files, each including the next four times; the last names 4000.
std::vector<std::pair<std::string, std::string>> fanOut() {
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < 16; ++i) {
        char name[24], next[24];  // room for any int, so no compiler sees a cut
        std::snprintf(name, sizeof name, "f%02d.ctl", i);
        std::snprintf(next, sizeof next, "f%02d.ctl", i + 1);
        files.emplace_back(name, i == 15 ? "l 4000 Main\n" : "# fan\n" + repeated("include " + std::string(next) + "\n", 4));
    }
    return files;
}

std::vector<Reproduction> reproductions() {
    std::vector<Reproduction> cases = {
        {"ByteLineOf51", zmejkaTape, {{"game.ctl", "b 04A6-0C27 51\n"}}, {}, {"-c", "game.ctl", "game.lvt"}, 0, "",
         {}},
        {"ByteLineOf64", zmejkaTape, {{"game.ctl", "b 04A6-0C27 64\n"}}, {}, {"-c", "game.ctl", "game.lvt"}, 0, "",
         {}},
        {"CommentOf253", demoTape, {{"game.ctl", "; 4000 " + std::string(253, 'x') + "\n"}}, {},
         {"-c", "game.ctl", "game.lvt"}, 0, "", {"; " + std::string(251, 'x'), "; xx", "L4000:"}},
        {"WordLineOfFourLongestNames", demoTape,
         {{"game.ctl", "w 4006-400D\nl 400B " + std::string(64, 'B') + "\nl 4000 " + std::string(64, 'A') + "\nl 40C3 " +
                           std::string(64, 'C') + "\nl 0D32 " + std::string(64, 'D') + "\n"}},
         {}, {"-c", "game.ctl", "game.lvt"}, 0, "", {}},
        {"FanOutOfIncludes", demoTape, fanOut(), {}, {"-c", "f00.ctl", "game.lvt"}, 2,
         "f13.ctl:2: 'f14.ctl': the control files of this run come to more than 4 MiB, repeated includes counted "
         "(is a file included again and again?)",
         {}},
        {"FileIncludedAgainAppliesAgain", demoTape,
         {{"game.ctl", "include code.ctl\nb 4000-400D 4\ninclude code.ctl\n"}, {"code.ctl", "c 4000-400C\n"}}, {},
         {"-c", "game.ctl", "game.lvt"}, 0, "", {"L4000:", "Mvi A, $2A", "L400D:", "DB $00"}},
        {"CrAloneEndsLines", demoTape, {{"game.ctl", "# names\rl 4000 Main\r"}}, {}, {"-c", "game.ctl", "game.lvt"}, 0,
         "", {"Main:", "Mvi A, $2A", "JMP Main"}},
        {"CommentInsideAnInstruction", demoTape, {{"game.ctl", "; 4004 into the Sta\n; 4001 into the Mvi\n"}}, {},
         {"-c", "game.ctl", "game.lvt"}, 0,
         "warning: game.ctl:2: the comment's address 4001 is inside the instruction at 4000; it goes before that "
         "instruction\n"
         "warning: game.ctl:1: the comment's address 4004 is inside the instruction at 4002; it goes before that "
         "instruction",
         {"; into the Mvi", "L4000:", "Mvi A, $2A", "; into the Sta", "Sta L400D"}},
        // An end-of-line comment there ends the instruction's line.
        {"EndOfLineCommentInsideAnInstruction", demoTape, {{"game.ctl", "e 4001 the count\n; 4001 before\n"}}, {},
         {"-c", "game.ctl", "game.lvt"}, 0,
         "warning: game.ctl:2: the comment's address 4001 is inside the instruction at 4000; it goes before that "
         "instruction\n"
         "warning: game.ctl:1: the comment's address 4001 is inside the instruction at 4000; it ends that "
         "instruction's line",
         {"; before", "L4000:", "Mvi A, $2A ; the count"}},
        {"ControlFileIsAFifo", demoTape, {}, {"ff.ctl"}, {"-c", "ff.ctl", "game.lvt"}, 2,
         "ff.ctl: is not a regular file (a FIFO, a device or a socket)", {}},
        {"ControlFileIsADirectory", demoTape, {}, {}, {"-c", "sub", "game.lvt"}, 2,
         "sub: is a directory, not a control file", {}},
        {"ControlFileIsADevice", demoTape, {}, {}, {"-c", "/dev/null", "game.lvt"}, 2,
         "/dev/null: is not a regular file (a FIFO, a device or a socket)", {}},
        {"IncludedFileIsADirectory", demoTape, {{"game.ctl", "c 4000\ninclude sub\n"}}, {},
         {"-c", "game.ctl", "game.lvt"}, 2, "game.ctl:2: 'sub': is a directory, not a control file", {}},
        {"IncludedFileIsAFifo", demoTape, {{"game.ctl", "include ff.ctl\n"}}, {"ff.ctl"}, {"-c", "game.ctl", "game.lvt"},
         2, "game.ctl:1: 'ff.ctl': is not a regular file (a FIFO, a device or a socket)", {}},
    };
    // The names the issue of reserved names found accepted, each refused now.
    for (const char* name : {"inc", "dec", "lea", "loop", "int", "test", "iret", "cpuid", "enter", "leave", "bswap",
                             "jecxz", "xlatb", "cmpsb", "stosw", "lodsb", "movsb", "rep", "repne", "lock", "wait",
                             "fwait", "fld", "fstp", "ud2", "syscall", "rdtsc", "sete", "cmovz", "pushad", "popfd",
                             "dup", "__FILE__", "__LINE__"})
        cases.push_back({std::string("ReservedName_") + (name[0] == '_' ? std::string(name).substr(2, 4) : name),
                         demoTape,
                         {{"game.ctl", "# names\nl 4000 " + std::string(name) + "\n"}},
                         {},
                         {"-c", "game.ctl", "game.lvt"},
                         2,
                         "game.ctl:2: '" + std::string(name) + "' is a word of the assembler and cannot name 4000",
                         {}});
    return cases;
}

class ControlReproduction : public ::testing::TestWithParam<std::tuple<Reproduction, int>> {};

TEST_P(ControlReproduction, ExitMessageAndFilesLeft) {
    const Reproduction& c = std::get<0>(GetParam());
    const ProgramUnderTest& program = kBothPrograms[std::get<1>(GetParam())];
    struct stat null {};
    ASSERT_TRUE(::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode)) << "/dev/null is not a device on this machine";
    TempDir dir;
    writeBytes(dir.file("game.lvt"), c.tape());
    writeText(dir.file("Project.asm"), "old listing");
    std::filesystem::create_directory(dir.file("sub"));
    for (const auto& [name, text] : c.files) writeText(dir.file(name), text);
    for (const std::string& fifo : c.fifos) ASSERT_EQ(::mkfifo(dir.file(fifo).c_str(), 0600), 0);
    const std::vector<std::string> before = dir.entries();

    const RunResult result = runProgram(program.path(), c.arguments, dir.path());
    EXPECT_EQ(result.exitStatus, c.exitStatus);
    std::string expected;
    for (std::size_t from = 0; from < c.standardError.size();) {
        const std::size_t end = std::min(c.standardError.find('\n', from), c.standardError.size());
        expected += failureLine(program, c.standardError.substr(from, end - from));
        from = end + 1;
    }
    EXPECT_EQ(result.standardError, expected);
    EXPECT_EQ(result.standardOutput, "");
    // No file comes or goes; a FIFO stays a FIFO; the tape and control files stay as they were.
    EXPECT_EQ(dir.entries(), before);
    for (const std::string& fifo : c.fifos) EXPECT_TRUE(isFifo(dir.file(fifo))) << fifo;
    EXPECT_EQ(readBytes(dir.file("game.lvt")), c.tape());
    for (const auto& [name, text] : c.files) EXPECT_EQ(fileText(dir.file(name)), text) << name;

    const std::string listing = fileText(dir.file("Project.asm"));
    if (c.exitStatus != 0) {
        EXPECT_EQ(listing, "old listing");
        return;
    }
    std::vector<std::string> lines;
    ASSERT_TRUE(wholeLines(listing, lines));
    std::vector<std::string> wanted = c.listed;
    if (program.dialect.oneByteTail == ";") wanted.clear();  // the lines above are in the KR580 dialect
    auto at = lines.begin();
    for (const std::string& line : wanted) {
        at = std::find(at, lines.end(), line);
        ASSERT_NE(at, lines.end()) << "no line '" << line << "' where expected";
    }
}

INSTANTIATE_TEST_SUITE_P(Reproductions, ControlReproduction,
                         ::testing::Combine(::testing::ValuesIn(reproductions()), ::testing::Values(0, 1)),
                         [](const auto& info) {
                             return std::get<0>(info.param).label + "_" +
                                    (std::get<1>(info.param) == 0 ? "std" : "alg");
                         });

}  // namespace
}  // namespace tapelist::testing
