// The control file --write-control writes, every line of it: for a tape, the
// control file given and the switches, run through both real programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_runner.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// 4000: CALL 4007 / RET / 'ABC' / 4007: MVI A,1 / RET.
const std::vector<std::uint8_t> kCallAndData = {0xCD, 0x07, 0x40, 0xC9, 'A', 'B', 'C', 0x3E, 0x01, 0xC9};
// 4000: NOP, then a JMP cut by the tape's end: decoded, but listed as a byte.
const std::vector<std::uint8_t> kCutJump = {0x00, 0xC3};
// 4000: LXI H,4005 / PCHL / NOP / 4005: RET. The plain trace walks on past
// PCHL; the deep one ends the walk there and follows the address loaded.
const std::vector<std::uint8_t> kPchl = {0x21, 0x05, 0x40, 0xE9, 0x00, 0xC9};

const std::string kKey = "# c code, b bytes, t text, w words, p code pointers, l name, ; comment (see man tapelist)\n";
const std::string kHead = "# tapelist control file for 'game.lvt': 4000..4009, run address 4000\n" + kKey;

struct WriterCase {
    const char* label;
    std::vector<std::uint8_t> body;       // at 4000, run from 4000
    std::string control;                  // given with -c, "" for none
    std::vector<std::string> switches;    // --deep, --text
    std::string written;                  // the whole control file
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.label; }

const WriterCase kWriterCases[] = {
    // The trace alone: code runs, the data between as single bytes, and a
    // commented name line for each label.
    {"TraceAlone", kCallAndData, "", {},
     kHead + "c 4000-4003\nb 4004-4006 1\nc 4007-4009\n# l 4007 L4007\n"},
    // The control file given stays an include line: its data range, its
    // names (no commented line for a named label) and comments are not
    // written again; what the run found beyond it follows.
    {"GivenRangesNamesAndComments", kCallAndData, "b 4004-4006 3\n; 4007 sets A\nl 4007 Setup\n; 4004\n", {},
     kHead + "include given.ctl\nc 4000-4003\nc 4007-4009\n"},
    {"TextAndWordRanges", kCallAndData, "t 4004-4005\nw 4005-4006\n", {},
     kHead + "include given.ctl\nc 4000-4003\nc 4007-4009\n# l 4007 L4007\n"},
    // A code range given where the trace does not reach: the code it joins
    // is found beyond it.
    {"GivenCode", kCallAndData, "c 4004-4006\n", {},
     kHead + "include given.ctl\nc 4000-4009\n# l 4007 L4007\n"},
    // The switches, from the command line or a directive, are written first;
    // under text a plain byte run is only a remark.
    {"TextSwitch", kCallAndData, "", {"--text"},
     kHead + "text\nc 4000-4003\n# b 4004-4006 1\nc 4007-4009\n# l 4007 L4007\n"},
    // A switch the given file holds is not written again.
    {"TextDirective", kCallAndData, "text\n", {},
     kHead + "include given.ctl\nc 4000-4003\n# b 4004-4006 1\nc 4007-4009\n# l 4007 L4007\n"},
    {"DeepSwitch", kCallAndData, "", {"--deep"},
     kHead + "deep\nc 4000-4003\nb 4004-4006 1\nc 4007-4009\n# l 4007 L4007\n"},
    {"DeepDirectiveAndText", kCallAndData, "deep\n", {"--text"},
     kHead + "include given.ctl\ntext\nc 4000-4003\n# b 4004-4006 1\nc 4007-4009\n# l 4007 L4007\n"},
    // A byte of a decoded instruction that is not listed gets no line, so
    // that the next run decodes that instruction again.
    {"CutInstruction", kCutJump, "", {},
     "# tapelist control file for 'game.lvt': 4000..4001, run address 4000\n" + kKey + "c 4000\n"},
    // The code each analysis finds.
    {"PlainWalksPastPchl", kPchl, "", {},
     "# tapelist control file for 'game.lvt': 4000..4005, run address 4000\n" + kKey +
         "c 4000-4005\n# l 4005 L4005\n"},
    {"DeepEndsTheWalkAtPchl", kPchl, "", {"--deep"},
     "# tapelist control file for 'game.lvt': 4000..4005, run address 4000\n" + kKey +
         "deep\nc 4000-4003\nb 4004-4004 1\nc 4005\n# l 4005 L4005\n"},
};

class ControlWriter : public ::testing::TestWithParam<WriterCase> {};

TEST_P(ControlWriter, WritesEveryLine) {
    const WriterCase& c = GetParam();
    TempDir dir;
    TapeSpec spec;
    spec.name = "GAME  ";
    spec.body = c.body;
    writeBytes(dir.file("game.lvt"), makeTape(spec));
    std::vector<std::string> arguments = c.switches;
    if (!c.control.empty()) {
        writeText(dir.file("given.ctl"), c.control);
        arguments.insert(arguments.end(), {"-c", "given.ctl"});
    }
    arguments.insert(arguments.end(), {"--write-control", "-", "game.lvt"});
    for (const std::string& program : {stdProgram(), algProgram()}) {
        SCOPED_TRACE(program);
        const RunResult result = runProgram(program, arguments, dir.path());
        ASSERT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardOutput, c.written);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlWriter, ::testing::ValuesIn(kWriterCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tapelist::testing
