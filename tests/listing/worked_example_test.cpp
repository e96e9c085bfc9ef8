// The worked example tape, listed by the real programs, against golden files.
#include <gtest/gtest.h>

#include "golden.h"
#include "program_runner.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

struct ExampleCase {
    const char* label;
    bool alg;
    // Holds the option words put after the tape name. An empty list adds no argument at all, which
    // is not the same as passing an empty one.
    std::vector<std::string> optionWord;
    const char* golden;
};

class WorkedExample : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(WorkedExample, ListingMatchesGoldenFile) {
    const ExampleCase& c = GetParam();
    TempDir dir;
    // The program runs inside the temporary directory on a copy of the tape, so the Project.asm it
    // leaves there cannot land among the samples.
    writeBytes(dir.file("demo.lvt"), readBytes(testData("../../samples/demo.lvt")));
    std::vector<std::string> arguments{"demo.lvt"};
    arguments.insert(arguments.end(), c.optionWord.begin(), c.optionWord.end());
    RunResult result = runProgram(c.alg ? algProgram() : stdProgram(), arguments, dir.path());
    // Stops here on failure, showing the program's own message, before a listing that may not
    // exist is read.
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardError, "");
    auto listing = readBytes(dir.file("Project.asm"));
    EXPECT_TRUE(matchesGolden(std::string(listing.begin(), listing.end()), c.golden));
}

// GoogleTest takes the label into the test name, so labels must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    BothPrograms, WorkedExample,
    ::testing::Values(ExampleCase{"std", false, {}, "demo-std.golden"},
                      ExampleCase{"stdABC", false, {"/ABC"}, "demo-std-ABC.golden"},
                      ExampleCase{"alg", true, {}, "demo-alg.golden"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tapelist::testing
