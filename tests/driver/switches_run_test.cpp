// The deep analysis and text runs on the real programs: each comes on
// through the command line (--deep, --text) or through the control file's
// directive (deep, text), and changes the line it must change. The
// word_table fixture shows both: its table of routine addresses lists as
// DW under the deep analysis, and the bytes 7E 23 66 6F as one DB 'text'
// line with text runs.
#include <gtest/gtest.h>

#include "run_checks.h"

namespace tapelist::testing {
namespace {

struct SwitchCase {
    const char* label;
    std::string control;             // the control file's text; none when empty
    std::vector<std::string> options;
    const char* stdLine;             // a line of the listing that only this case has, per program;
    const char* algLine;             // "" for the plain run
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.label; }

const char* const kTextLine[] = {"DB '~#fo'", "DB '~#fo';"};
const char* const kDeepLine[] = {"DW L012F, L0138, L0141, L0147", "DW(L012F), (L0138), (L0141), (L0147);"};
const char* const kPlainLines[][2] = {{"DB $7E", "Lxi B, L0138"}, {"DB($7E);", "BCr(L0138);"}};

const SwitchCase kSwitchCases[] = {
    {"None", "", {}, "", ""},
    {"TextDirective", "text\n", {}, kTextLine[0], kTextLine[1]},
    {"DeepDirective", "deep\n", {}, kDeepLine[0], kDeepLine[1]},
    {"TextOption", "", {"--text"}, kTextLine[0], kTextLine[1]},
    {"DeepOption", "", {"--deep"}, kDeepLine[0], kDeepLine[1]},
};

bool hasLine(const std::string& listing, const std::string& line) {
    return listing.find("\r\n" + line + "\r\n") != std::string::npos;
}

class Switches : public ::testing::TestWithParam<std::tuple<SwitchCase, int>> {};

TEST_P(Switches, ChangeTheirLineWhetherSetByOptionOrByDirective) {
    const SwitchCase& c = std::get<0>(GetParam());
    const int which = std::get<1>(GetParam());
    const ProgramUnderTest& program = kBothPrograms[which];
    TempDir dir;
    writeBytes(dir.file("tape.lvt"), readBytes(testData("deep/word_table.lvt")));
    std::vector<std::string> arguments = c.options;
    if (!c.control.empty()) {
        writeText(dir.file("switch.ctl"), c.control);
        arguments.insert(arguments.end(), {"-c", "switch.ctl"});
    }
    arguments.push_back("tape.lvt");

    const RunResult result = runProgram(program.path(), arguments, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    const std::string listing = fileText(dir.file("Project.asm"));
    const std::string line = which == 0 ? c.stdLine : c.algLine;
    const bool text = line == kTextLine[which];
    const bool deep = line == kDeepLine[which];
    EXPECT_EQ(hasLine(listing, kTextLine[which]), text);
    EXPECT_EQ(hasLine(listing, kDeepLine[which]), deep);
    // What the plain listing has there: the table's words taken for
    // instructions, and (where the deep analysis finds no code) the bytes
    // one to a line.
    EXPECT_EQ(hasLine(listing, kPlainLines[which][1]), !deep);
    if (!deep) EXPECT_EQ(hasLine(listing, kPlainLines[which][0]), !text);
}

INSTANTIATE_TEST_SUITE_P(OptionsAndDirectives, Switches,
                         ::testing::Combine(::testing::ValuesIn(kSwitchCases), ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<std::tuple<SwitchCase, int>>& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) == 0 ? "Std" : "Alg");
                         });

}  // namespace
}  // namespace tapelist::testing
