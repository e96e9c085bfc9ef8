// Recall (true code bytes listed as code) and precision (bytes listed as
// code that are true code) of the default analysis, the deep one and the
// deep one with the gap routines on the fixture programs of
// tests/data/deep, against their true code maps; and on zmejka, where the
// deep analysis must list all the code the default one lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "code_map.h"
#include "deep_fixtures.h"
#include "golden.h"
#include "pipeline.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

std::string percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f %%", 100.0 * share);
    return text;
}

struct Scores {
    CodeScore standard;
    CodeScore deep;
    CodeScore deepGaps;  // --deep --gaps
};

Scores scoreFixture(const std::string& name) {
    const std::vector<std::uint8_t> tape = readBytes(testData("deep/" + name + ".lvt"));
    auto pipeline = makePipeline();
    Scores scores;
    for (CodeScore* result : {&scores.standard, &scores.deep, &scores.deepGaps}) {
        AnalysisOptions options;
        options.deep = result != &scores.standard;
        options.gaps = result == &scores.deepGaps;
        pipeline->load(tape, options);
        EXPECT_TRUE(pipeline->accepted);
        const CodeMap truth = parseCodeMap(readText(testData("deep/" + name + ".map")), pipeline->header.start,
                                           pipeline->header.end);
        *result = score(truth, listedCode(pipeline->memory, pipeline->header, pipeline->attributes));
    }
    return scores;
}

class DeepFixture : public ::testing::TestWithParam<const char*> {};

// The deep analysis lists exactly the true code, but code that nothing
// refers to; --gaps as well lists exactly all of it.
TEST_P(DeepFixture, DeepAnalysisListsExactlyTheTrueCode) {
    const std::string name = GetParam();
    const Scores scores = scoreFixture(name);
    std::printf("%-14s %3d bytes of code; default: recall %s, precision %s; deep: recall %s, precision %s; "
                "deep gaps: recall %s, precision %s\n",
                name.c_str(), scores.deep.trueCode,
                percent(scores.standard.recall()).c_str(), percent(scores.standard.precision()).c_str(),
                percent(scores.deep.recall()).c_str(), percent(scores.deep.precision()).c_str(),
                percent(scores.deepGaps.recall()).c_str(), percent(scores.deepGaps.precision()).c_str());
    if (hasUnreachedCode(name))
        EXPECT_LT(scores.deep.both, scores.deep.trueCode) << "the unreached code needs --gaps";
    else
        EXPECT_EQ(scores.deep.both, scores.deep.trueCode) << "deep recall";
    EXPECT_EQ(scores.deep.both, scores.deep.listedCode) << "deep precision";
    EXPECT_GE(scores.deep.both, scores.standard.both) << "deep lists less true code than the default";
    EXPECT_EQ(scores.deepGaps.both, scores.deepGaps.trueCode) << "deep gaps recall";
    EXPECT_EQ(scores.deepGaps.both, scores.deepGaps.listedCode) << "deep gaps precision";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DeepFixture, ::testing::ValuesIn(kDeepFixtures),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(DeepZmejka, ListsEveryCodeByteTheDefaultLists) {
    const std::vector<std::uint8_t> tape = readBytes(testData("tapes/zmejka.lvt"));
    auto pipeline = makePipeline();
    pipeline->load(tape);
    ASSERT_TRUE(pipeline->accepted);
    const CodeMap standard = listedCode(pipeline->memory, pipeline->header, pipeline->attributes);
    pipeline->load(tape, AnalysisOptions{true});
    const CodeMap deep = listedCode(pipeline->memory, pipeline->header, pipeline->attributes);
    const CodeScore overlap = score(standard, deep);
    std::printf("zmejka: default lists %d code bytes, deep %d, of them %d listed by both\n", overlap.trueCode,
                overlap.listedCode, overlap.both);
    EXPECT_EQ(overlap.both, overlap.trueCode);
}

}  // namespace
}  // namespace tapelist::testing
