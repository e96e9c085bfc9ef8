// Listings made after the deep analysis assemble back into the tape, like
// the default ones: every corpus tape and every fixture program, both
// dialects, the option words for assembling.
#include <gtest/gtest.h>

#include "corpus.h"
#include "deep_fixtures.h"
#include "golden.h"
#include "pipeline.h"
#include "program_runner.h"
#include "reassembly.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

struct Dialect {
    const char* name;
    const ListingDialect* dialect;
    const char* macroFileName;
};

const Dialect kDialects[] = {
    {"std", &kKr580Dialect, "MacroKR580.asm"},
    {"alg", &kMadlDialect, "MacroMADL.asm"},
};

const std::vector<CorpusTape>& deepCorpus() {
    static const std::vector<CorpusTape> tapes = [] {
        std::vector<CorpusTape> all = roundTripCorpus();
        for (const char* name : kDeepFixtures)
            all.push_back({std::string("fixture_") + name, readBytes(testData(std::string("deep/") + name + ".lvt"))});
        return all;
    }();
    return tapes;
}

class DeepRoundTrip : public ::testing::TestWithParam<std::tuple<std::size_t, int>> {};

TEST_P(DeepRoundTrip, AssemblesBackIntoTheTape) {
    ASSERT_TRUE(fasmFound());
    const CorpusTape& tape = deepCorpus()[std::get<0>(GetParam())];
    const Dialect& dialect = kDialects[std::get<1>(GetParam())];
    auto pipeline = makePipeline();
    pipeline->load(tape.bytes, AnalysisOptions{true});
    ASSERT_TRUE(pipeline->accepted);
    for (const std::string word : {"", "/L", "/W", "/LW"}) {
        SCOPED_TRACE("option word '" + word + "'");
        TempDir dir;
        const std::string listing = pipeline->list(*dialect.dialect, word, "tape.lvt");
        writeBytes(dir.file("Project.asm"), std::vector<std::uint8_t>(listing.begin(), listing.end()));
        copyFile(macroFile(dialect.macroFileName), dir.file(dialect.macroFileName));
        const Assembly assembly = assemble(dir.path(), "Project.asm");
        ASSERT_TRUE(assembly.succeeded) << assembly.messages;
        EXPECT_TRUE(sameBytes(assembly.bytes, tapeImage(tape.bytes)));
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, DeepRoundTrip,
                         ::testing::Combine(::testing::Range<std::size_t>(0, deepCorpus().size()),
                                            ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<DeepRoundTrip::ParamType>& info) {
                             return deepCorpus()[std::get<0>(info.param)].name + "_" +
                                    kDialects[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace tapelist::testing
