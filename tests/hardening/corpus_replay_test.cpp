// Every input kept in the fuzz corpus, seeds and past crashes alike, and the
// large seeds made at run time, run through the same checks as the fuzz
// targets (all of the attribute table each time), in every build of the
// tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "command_line_input.h"
#include "golden.h"
#include "large_seeds.h"
#include "tape_builder.h"
#include "tape_input.h"

namespace tapelist::testing {
namespace {

std::vector<std::filesystem::path> corpusFiles(const char* target) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TAPELIST_FUZZ_CORPUS) / target))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(FuzzCorpus, TapeInputsKeepEveryRule) {
    const auto files = corpusFiles("tape");
    ASSERT_FALSE(files.empty());
    IsolatedRun run;
    for (const auto& file : files)
        EXPECT_EQ(checkTapeInput(run, readBytes(file.string())), "") << file.filename();
}

TEST(FuzzCorpus, LargeSeedsKeepEveryRule) {
    const auto seeds = largeTapeSeeds(readBytes(testData("tapes/zmejka.lvt")));
    ASSERT_FALSE(seeds.empty());
    IsolatedRun run;
    for (const auto& seed : seeds) {
        EXPECT_EQ(checkTapeInput(run, seed.bytes), "") << seed.name;
        EXPECT_TRUE(run.accepted) << seed.name;
    }
}

TEST(FuzzCorpus, CommandLineInputsKeepEveryRule) {
    const auto files = corpusFiles("command_line");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files)
        EXPECT_EQ(checkCommandLineInput(readBytes(file.string())), "") << file.filename();
}

}  // namespace
}  // namespace tapelist::testing
