// Listings made with --deep, --gaps, --text, --read, --koi7 and --bytes assemble back into the tape,
// like the default ones: every corpus tape (zmejka among them) and every
// fixture program, both programs, the option words for assembling.
#include <gtest/gtest.h>

#include "corpus.h"
#include "deep_fixtures.h"
#include "golden.h"
#include "program_runner.h"
#include "reassembly.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// One row is one set of command-line switches. The name ends the test name, so it keeps to
// letters, digits and "_" and differs from row to row.
struct Switches {
    const char* name;
    std::vector<std::string> options;
};

// The suite takes its range from the size of this array, so a new row adds its cases by itself.
const Switches kSwitches[] = {
    {"deep", {"--deep"}},
    {"text", {"--text"}},
    {"deep_text", {"--deep", "--text"}},
    {"read", {"--read"}},
    {"read_koi7", {"--read", "--koi7"}},
    {"bytes64_text_koi7", {"--bytes", "64", "--text", "--koi7"}},
    {"gaps", {"--gaps"}},
    {"deep_gaps", {"--deep", "--gaps"}},
    {"deep_gaps_text", {"--deep", "--gaps", "--text"}},
};

// Built on the first call, which comes while the tests are registered, and kept, so that an index
// means the same tape in the suite, the test body and the test name.
const std::vector<CorpusTape>& deepCorpus() {
    static const std::vector<CorpusTape> tapes = [] {
        std::vector<CorpusTape> all = roundTripCorpus();
        for (const char* name : kDeepFixtures)
            all.push_back({std::string("fixture_") + name, readBytes(testData(std::string("deep/") + name + ".lvt"))});
        return all;
    }();
    return tapes;
}

// Indices into deepCorpus(), kListingPrograms and kSwitches: (0, 1, 2) is the demo tape, the
// second program and deep_text.
class DeepRoundTrip : public ::testing::TestWithParam<std::tuple<std::size_t, int, int>> {};

TEST_P(DeepRoundTrip, AssemblesBackIntoTheTape) {
    ASSERT_TRUE(fasmFound());
    const CorpusTape& tape = deepCorpus()[std::get<0>(GetParam())];
    const ListingProgram& program = kListingPrograms[std::get<1>(GetParam())];
    const Switches& switches = kSwitches[std::get<2>(GetParam())];
    // A failed ASSERT leaves the whole test, so the words after it are not tried.
    for (const std::string word : {"", "/L", "/W", "/LW"}) {
        SCOPED_TRACE("option word '" + word + "'");
        TempDir dir;
        writeBytes(dir.file("tape.lvt"), tape.bytes);
        const ListedAssembly result = listAndAssemble(dir.path(), program, switches.options, word);
        ASSERT_EQ(result.listed.exitStatus, 0) << result.listed.standardError;
        ASSERT_TRUE(result.assembly.succeeded) << result.assembly.messages;
        // The file itself may differ from its image: file_shorter_than_header_says claims
        // 4000h..4012h, 19 bytes, but holds 14, so five zeros are expected;
        // bytes_after_the_program loses its last four.
        EXPECT_TRUE(sameBytes(result.assembly.bytes, tapeImage(tape.bytes)));
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, DeepRoundTrip,
                         ::testing::Combine(::testing::Range<std::size_t>(0, deepCorpus().size()),
                                            ::testing::Values(0, 1), ::testing::Range(0, static_cast<int>(std::size(kSwitches)))),
                         [](const ::testing::TestParamInfo<DeepRoundTrip::ParamType>& info) {
                             return deepCorpus()[std::get<0>(info.param)].name + "_" +
                                    kListingPrograms[std::get<1>(info.param)].name + "_" +
                                    kSwitches[std::get<2>(info.param)].name;
                         });

}  // namespace
}  // namespace tapelist::testing
