// The rows fixture under its control file (a count that stays a number, a
// table of row addresses, names with meanings, end-of-line comments), and
// with comments and meanings longer than a line and a comment inside an
// instruction, assembles back into the tape: both programs, the option
// words for assembling.
#include <gtest/gtest.h>

#include "corpus.h"
#include "golden.h"
#include "program_runner.h"
#include "reassembly.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

struct ControlCase {
    const char* name;
    std::string extra;  // lines after rows.ctl
};

const ControlCase kControls[] = {
    {"as_given", ""},
    {"long_comments",
     "e 0109 " + std::string(300, 'x') + "\ne 0107 inside the Lxi B\nl 0163 Row2 ; " + std::string(120, 'm') + " " +
         std::string(200, 'n') + "\nl F836 CLRSCR ; " + std::string(260, 'c') + "\n; 0176 " + std::string(100, 'r') + "\n"},
};

class ReadingRoundTrip : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ReadingRoundTrip, AssemblesBackIntoTheTape) {
    ASSERT_TRUE(fasmFound());
    const ListingProgram& program = kListingPrograms[std::get<0>(GetParam())];
    const ControlCase& control = kControls[std::get<1>(GetParam())];
    const std::vector<std::uint8_t> tape = readBytes(testData("deep/rows.lvt"));
    for (const std::string word : {"", "/L", "/W", "/LW"}) {
        SCOPED_TRACE("option word '" + word + "'");
        TempDir dir;
        writeBytes(dir.file("tape.lvt"), tape);
        writeText(dir.file("rows.ctl"), readText(testData("deep/rows.ctl")) + control.extra);
        const ListedAssembly result = listAndAssemble(dir.path(), program, {"-c", "rows.ctl"}, word);
        ASSERT_EQ(result.listed.exitStatus, 0) << result.listed.standardError;
        ASSERT_TRUE(result.assembly.succeeded) << result.assembly.messages;
        EXPECT_TRUE(sameBytes(result.assembly.bytes, tapeImage(tape)));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadingRoundTrip, ::testing::Combine(::testing::Values(0, 1), ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<ReadingRoundTrip::ParamType>& info) {
                             return std::string(kListingPrograms[std::get<0>(info.param)].name) + "_" +
                                    kControls[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace tapelist::testing
