// Whole listings of fixture programs under --deep, --gaps, --text and
// --read, by the real programs, against golden files: jump-table entries as
// code, tables of code addresses as DW lines of labels, routines passed in
// HL and the bytes after a patched RET as code, routines nothing refers to
// as code after a comment line, texts as DB 'text' lines with FASM's
// doubled quote, who refers to each label, data in rows and the screen's
// reading of a text, in both dialects.
#include <gtest/gtest.h>

#include <filesystem>

#include "golden.h"
#include "program_runner.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

struct DeepListingCase {
    const char* label;
    bool alg;
    const char* fixture;
    std::vector<std::string> options;
    const char* golden;
};

class DeepListing : public ::testing::TestWithParam<DeepListingCase> {};

TEST_P(DeepListing, MatchesGoldenFile) {
    const DeepListingCase& c = GetParam();
    TempDir dir;
    writeBytes(dir.file("tape.lvt"), readBytes(testData(std::string("deep/") + c.fixture + ".lvt")));
    // The fixture's control file, for the cases that give it with -c.
    const std::string control = std::string(c.fixture) + ".ctl";
    if (std::filesystem::exists(testData("deep/" + control)))
        writeText(dir.file(control), readText(testData("deep/" + control)));
    // An option word ("/ABC") stands after the tape's name.
    std::vector<std::string> arguments = c.options;
    const bool word = !arguments.empty() && arguments.back().front() == '/';
    arguments.insert(word ? arguments.end() - 1 : arguments.end(), "tape.lvt");
    const RunResult result = runProgram(c.alg ? algProgram() : stdProgram(), arguments, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardError, "");
    const auto listing = readBytes(dir.file("Project.asm"));
    EXPECT_TRUE(matchesGolden(std::string(listing.begin(), listing.end()), c.golden));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DeepListing,
    ::testing::Values(
        DeepListingCase{"WordTableStd", false, "word_table", {"--deep", "--text"}, "deep/word_table-std-deep-text.golden"},
        DeepListingCase{"WordTableAlg", true, "word_table", {"--deep", "--text"}, "deep/word_table-alg-deep-text.golden"},
        DeepListingCase{"JumpTableStd", false, "jump_table", {"--deep"}, "deep/jump_table-std-deep.golden"},
        DeepListingCase{"StringsAlg", true, "strings", {"--text"}, "deep/strings-alg-text.golden"},
        DeepListingCase{"ReadingStd", false, "reading", {"--read"}, "deep/reading-std-read.golden"},
        DeepListingCase{"ReadingAlg", true, "reading", {"--read"}, "deep/reading-alg-read.golden"},
        DeepListingCase{"ReadingStdKoi7", false, "reading", {"--read", "--koi7"}, "deep/reading-std-read-koi7.golden"},

        // A count that stays a number, a table of row addresses, names with
        // their meanings and end-of-line comments, from rows.ctl.
        DeepListingCase{"RowsStd", false, "rows", {"-c", "rows.ctl"}, "deep/rows-std-ctl.golden"},
        DeepListingCase{"RowsAlg", true, "rows", {"-c", "rows.ctl"}, "deep/rows-alg-ctl.golden"},
        DeepListingCase{"RowsStdABC", false, "rows", {"-c", "rows.ctl", "/ABC"}, "deep/rows-std-ctl-ABC.golden"},
        DeepListingCase{"RowsPlainStd", false, "rows", {}, "deep/rows-std.golden"},

        DeepListingCase{"CallbacksStd", false, "callbacks", {"--deep"}, "deep/callbacks-std-deep.golden"},
        DeepListingCase{"PatchedReturnAlg", true, "patched_return", {"--deep"}, "deep/patched_return-alg-deep.golden"},
        DeepListingCase{"UnreachedStd", false, "unreached", {"--deep", "--gaps"}, "deep/unreached-std-deep-gaps.golden"},
        DeepListingCase{"UnreachedAlg", true, "unreached", {"--gaps"}, "deep/unreached-alg-gaps.golden"},
        // The gaps directive of unreached.ctl lists as --gaps does.
        DeepListingCase{"UnreachedGapsDirectiveAlg", true, "unreached", {"-c", "unreached.ctl"},
                        "deep/unreached-alg-gaps.golden"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tapelist::testing
