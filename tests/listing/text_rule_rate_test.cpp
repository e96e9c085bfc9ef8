// How often the text switch takes bytes for text: on random bytes (through
// the whole listing) and on the printable runs in the data of the fixture
// programs (by their true code maps). The figures are printed; the random
// share must stay below 1 % and a fifth of what "any printable run of four"
// would take.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "code_map.h"
#include "deep_fixtures.h"
#include "golden.h"
#include "listing/dialects.h"
#include "listing/screen_text.h"
#include "pipeline.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// The characters of the DB 'text' lines of a KR580 listing, quotes undoubled.
std::size_t textBytesListed(const std::string& listing, std::size_t& lines) {
    std::size_t bytes = 0;
    lines = 0;
    for (std::size_t at = listing.find("\nDB '"); at != std::string::npos; at = listing.find("\nDB '", at + 1)) {
        const std::size_t open = at + 4, close = listing.find("'\r\n", open + 1);
        const std::string quoted = listing.substr(open + 1, close - open - 1);
        std::size_t quotes = 0;
        for (std::size_t i = 0; i + 1 < quoted.size(); ++i)
            if (quoted[i] == '\'' && quoted[i + 1] == '\'') ++quotes, ++i;
        bytes += quoted.size() - quotes;
        ++lines;
    }
    return bytes;
}

// The printable runs of at least `shortest` bytes in `bytes`, as texts.
std::vector<std::string> printableRuns(const std::vector<std::uint8_t>& bytes, std::size_t shortest) {
    std::vector<std::string> runs;
    std::string run;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && isPrintable(bytes[i])) {
            run += static_cast<char>(bytes[i]);
            continue;
        }
        if (run.size() >= shortest) runs.push_back(run);
        run.clear();
    }
    return runs;
}

TEST(TextRuleRate, RandomBytesAreRarelyText) {
    std::mt19937 random(20261225);
    TapeSpec spec;
    spec.body.push_back(0xC9);  // RET at the run address: the rest is data
    for (int i = 0; i < 40000; ++i) spec.body.push_back(static_cast<std::uint8_t>(random() & 0xFF));
    auto pipeline = makePipeline();
    pipeline->load(makeTape(spec), "text\n");
    ASSERT_TRUE(pipeline->accepted);
    std::size_t lines = 0;
    const std::size_t asText = textBytesListed(pipeline->list(kKr580Dialect, ""), lines);
    std::size_t oldBytes = 0;
    const std::vector<std::string> oldRuns = printableRuns(spec.body, 4);
    for (const std::string& run : oldRuns) oldBytes += run.size();
    const double share = static_cast<double>(asText) / static_cast<double>(spec.body.size() - 1);
    std::printf("random bytes: %zu of %zu listed as text (%.2f %%) in %zu lines; "
                "printable runs of four or more: %zu bytes in %zu runs (%.2f %%)\n",
                asText, spec.body.size() - 1, 100.0 * share, lines, oldBytes, oldRuns.size(),
                100.0 * static_cast<double>(oldBytes) / static_cast<double>(spec.body.size() - 1));
    EXPECT_LT(share, 0.01);
    EXPECT_LT(5 * asText, oldBytes);
}

TEST(TextRuleRate, FixtureDataRunsAsText) {
    std::size_t taken = 0, all = 0;
    for (const char* name : kDeepFixtures) {
        const std::vector<std::uint8_t> tape = readBytes(testData(std::string("deep/") + name + ".lvt"));
        auto pipeline = makePipeline();
        pipeline->load(tape);
        ASSERT_TRUE(pipeline->accepted);
        const CodeMap truth = parseCodeMap(readText(testData(std::string("deep/") + name + ".map")),
                                           pipeline->header.start, pipeline->header.end);
        // The data bytes, a code byte between two stretches of data ending a run.
        std::vector<std::uint8_t> data;
        for (std::size_t i = 0; i < truth.code.size(); ++i)
            data.push_back(truth.code[i] ? 0 : pipeline->memory.byteAt(truth.start + static_cast<Address>(i)));
        for (const std::string& run : printableRuns(data, 4)) {
            const bool words = looksLikeWords(run);
            std::printf("%-14s %-5s '%s'\n", name, words ? "text" : "bytes", run.c_str());
            taken += words ? 1 : 0;
            ++all;
        }
    }
    std::printf("fixture data: %zu of %zu printable runs of four or more listed as text\n", taken, all);
    EXPECT_GT(taken, 0u);
}

}  // namespace
}  // namespace tapelist::testing
