// Every input kept in the fuzz corpus, seeds and past crashes alike, and the
// large seeds made at run time, run through the same checks as the fuzz
// targets (all of the attribute table each time), in every build of the
// tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "basic_input.h"
#include "command_line_input.h"
#include "control_generator.h"
#include "control_input.h"
#include "golden.h"
#include "large_seeds.h"
#include "tape_builder.h"
#include "tape_input.h"

namespace tapelist::testing {
namespace {

// Lists one target's folder without going into subfolders. A directory iterator gives no fixed
// order, so the paths are sorted to replay in the same order on every machine.
std::vector<std::filesystem::path> corpusFiles(const char* target) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TAPELIST_FUZZ_CORPUS) / target))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(FuzzCorpus, TapeInputsKeepEveryRule) {
    const auto files = corpusFiles("tape");
    // An empty folder would let the loop pass with nothing checked.
    ASSERT_FALSE(files.empty());
    // One run serves all the files, so the tables are allocated once and each tape is loaded over
    // what the previous one left.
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
        // Acceptance is asked for separately, so that a large seed stopped at the header check
        // does not count as covered.
        EXPECT_TRUE(run.accepted) << seed.name;
    }
}

TEST(FuzzCorpus, CommandLineInputsKeepEveryRule) {
    const auto files = corpusFiles("command_line");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files)
        EXPECT_EQ(checkCommandLineInput(readBytes(file.string())), "") << file.filename();
}

TEST(FuzzCorpus, ControlFileInputsKeepEveryRule) {
    const auto files = corpusFiles("control_file");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) EXPECT_EQ(checkControlInput(readBytes(file.string())), "") << file.filename();
}

TEST(FuzzCorpus, GuidedListingInputsKeepEveryRule) {
    const auto files = corpusFiles("guided_listing");
    ASSERT_FALSE(files.empty());
    IsolatedRun run;
    for (const auto& file : files) EXPECT_EQ(checkGuidedInput(run, readBytes(file.string())), "") << file.filename();
}

TEST(FuzzCorpus, BasicInputsKeepEveryRule) {
    const auto files = corpusFiles("basic");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) EXPECT_EQ(checkBasicInput(readBytes(file.string())), "") << file.filename();
}

// Made-up control files of every directive over spans of random bytes,
// through the checks of fuzz_guided_listing.
TEST(FuzzCorpus, GeneratedControlFilesKeepEveryRule) {
    IsolatedRun run;
    // Everything below is computed from the seed, so a failure can be repeated from its number.
    // Sixty seeds take in all 32 option sets and all 16 starts.
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        SpanInput span;
        span.optionBits = static_cast<std::uint8_t>(seed % 32);
        span.madl = seed % 3 == 0;
        span.fileName = "t.lvt";
        // Starts run from $0000 to $F000 in steps of $1000; the highest span ends at $F12B, so
        // none passes the top of the address space.
        span.start = static_cast<std::uint16_t>(0x1000 * (seed % 16));
        // Stays below 200, and so within the 300-byte body.
        span.runOffset = static_cast<std::uint16_t>(seed * 7 % 200);
        // Seed 1 at i = 2 gives (131 + 68) >> 3 = 24; the cast keeps the low byte of larger
        // values.
        for (std::size_t i = 0; i < 300; ++i) span.body.push_back(static_cast<std::uint8_t>((seed * 131 + i * i * 17) >> 3));
        // The end is inclusive: 300 bytes from start finish at start + 299.
        const std::int32_t end = span.start + 299;
        const GeneratedControl control = generateControl(span.start, end, seed);
        const std::vector<std::uint8_t> input = joinGuidedInput(control.main, joinSpanInput(span));
        EXPECT_EQ(checkGuidedInput(run, input), "") << "seed " << seed << "\n" << control.main;
        // The same text is also checked alone, where its ranges are judged before any move into
        // the tape.
        EXPECT_EQ(checkControlInput(std::vector<std::uint8_t>(control.main.begin(), control.main.end())), "");
    }
}

}  // namespace
}  // namespace tapelist::testing
