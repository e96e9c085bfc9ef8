// The deep analysis and text runs on the real programs: each comes on
// through the command line (--deep, --text) or through the control file's
// directive (deep, text), and changes the line it must change. Two deep
// fixtures show them: word_table's table of routine addresses lists as DW
// under the deep analysis (as instructions without it), and strings' words
// as DB 'text' lines with text runs (a byte to a line without).
#include <gtest/gtest.h>

#include "run_checks.h"

namespace tapelist::testing {
namespace {

struct Lines {
    const char* kr580;
    const char* madl;
};

const Lines kTable{"Lxi B, L0138", "BCr(L0138);"};
const Lines kTableAsWords{"DW L012F, L0138, L0141, L0147", "DW(L012F), (L0138), (L0141), (L0147);"};
const Lines kWordsAsBytes{"DB $53", "DB($53);"};
const Lines kWordsAsText{"DB 'SNAKE ~ GAME'", "DB 'SNAKE ~ GAME';"};

struct SwitchCase {
    const char* label;
    const char* fixture;
    std::string control;  // the control file's text; none when empty
    std::vector<std::string> options;
    Lines has;            // a line the listing holds
    Lines lacks;          // the line the other listing holds in its place
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.label; }

const SwitchCase kSwitchCases[] = {
    {"NoneOnTheTable", "word_table", "", {}, kTable, kTableAsWords},
    {"NoneOnTheWords", "strings", "", {}, kWordsAsBytes, kWordsAsText},
    {"TextDirective", "strings", "text\n", {}, kWordsAsText, kWordsAsBytes},
    {"DeepDirective", "word_table", "deep\n", {}, kTableAsWords, kTable},
    {"TextOption", "strings", "", {"--text"}, kWordsAsText, kWordsAsBytes},
    {"DeepOption", "word_table", "", {"--deep"}, kTableAsWords, kTable},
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
    writeBytes(dir.file("tape.lvt"), readBytes(testData(std::string("deep/") + c.fixture + ".lvt")));
    std::vector<std::string> arguments = c.options;
    if (!c.control.empty()) {
        writeText(dir.file("switch.ctl"), c.control);
        arguments.insert(arguments.end(), {"-c", "switch.ctl"});
    }
    arguments.push_back("tape.lvt");

    const RunResult result = runProgram(program.path(), arguments, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    const std::string listing = fileText(dir.file("Project.asm"));
    EXPECT_TRUE(hasLine(listing, which == 0 ? c.has.kr580 : c.has.madl));
    EXPECT_FALSE(hasLine(listing, which == 0 ? c.lacks.kr580 : c.lacks.madl));
}

INSTANTIATE_TEST_SUITE_P(OptionsAndDirectives, Switches,
                         ::testing::Combine(::testing::ValuesIn(kSwitchCases), ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<std::tuple<SwitchCase, int>>& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) == 0 ? "Std" : "Alg");
                         });

}  // namespace
}  // namespace tapelist::testing
