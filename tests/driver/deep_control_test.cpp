// --write-control with --deep (and --gaps) writes what the analysis found:
// its c lines are exactly the true code of each fixture program, its w
// lines the tables of code addresses, and listing the tape again with the
// file gives the same listing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "deep_fixtures.h"
#include "golden.h"
#include "program_runner.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// The lines of text that start with prefix, with prefix cut off.
std::vector<std::string> linesStarting(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
    }
    return found;
}

struct Expected {
    const char* fixture;
    std::vector<std::string> wordTables;
    bool gaps = false;  // listed with --gaps as well
};

const Expected kExpected[] = {
    {"jump_table", {}},
    {"word_table", {"0115-011C", "015D-0160"}},
    {"rst_handlers", {}},
    {"self_modified", {}},
    {"strings", {}},
    {"graphics", {}},
    {"game", {"0134-013B"}},
    {"callbacks", {}},
    {"patched_return", {}},
    {"unreached", {}, true},
    {"shld_data", {}},
    {"sta_data", {}},
    {"gap_data", {}, true},
};

class DeepControlFile : public ::testing::TestWithParam<Expected> {};

TEST_P(DeepControlFile, DescribesTheTrueCodeAndListsTheSameAgain) {
    const std::string name = GetParam().fixture;
    TempDir dir;
    writeBytes(dir.file("tape.lvt"), readBytes(testData("deep/" + name + ".lvt")));
    for (const auto& program : {stdProgram(), algProgram()}) {
        SCOPED_TRACE(program);
        std::vector<std::string> arguments{"--deep", "--write-control", "found.ctl", "tape.lvt"};
        if (GetParam().gaps) arguments.insert(arguments.begin(), "--gaps");
        const RunResult first = runProgram(program, arguments, dir.path());
        ASSERT_EQ(first.exitStatus, 0) << first.standardError;
        const std::string listing = readText(dir.file("Project.asm"));
        const std::string control = readText(dir.file("found.ctl"));

        EXPECT_EQ(linesStarting(control, "deep"), std::vector<std::string>{""});
        EXPECT_EQ(linesStarting(control, "c "), linesStarting(readText(testData("deep/" + name + ".map")), "code "));
        EXPECT_EQ(linesStarting(control, "w "), GetParam().wordTables);
        EXPECT_EQ(linesStarting(control, "gaps").size(), GetParam().gaps ? 1u : 0u);

        const RunResult again = runProgram(program, {"-c", "found.ctl", "tape.lvt"}, dir.path());
        ASSERT_EQ(again.exitStatus, 0) << again.standardError;
        EXPECT_TRUE(sameText(readText(dir.file("Project.asm")), listing));
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DeepControlFile, ::testing::ValuesIn(kExpected),
                         [](const ::testing::TestParamInfo<Expected>& info) { return std::string(info.param.fixture); });

}  // namespace
}  // namespace tapelist::testing
