// Every tape of the corpus, listed by each program with each option word
// that makes a listing for assembling, assembles back into the tape's
// header and program bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "analysis/instruction_decoder.h"
#include "corpus.h"
#include "pipeline.h"
#include "program_runner.h"
#include "reassembly.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

const std::vector<CorpusTape>& corpus() {
    static const std::vector<CorpusTape> tapes = roundTripCorpus();
    return tapes;
}

class RoundTrip : public ::testing::TestWithParam<std::tuple<std::size_t, int>> {};

TEST_P(RoundTrip, AssemblesBackIntoTheTape) {
    ASSERT_TRUE(fasmFound());
    const CorpusTape& tape = corpus()[std::get<0>(GetParam())];
    const ListingProgram& program = kListingPrograms[std::get<1>(GetParam())];
    for (const std::string word : {"", "/L", "/W", "/LW"}) {
        SCOPED_TRACE("option word '" + word + "'");
        TempDir dir;
        writeBytes(dir.file("tape.lvt"), tape.bytes);
        const ListedAssembly result = listAndAssemble(dir.path(), program, {}, word);
        ASSERT_EQ(result.listed.exitStatus, 0) << result.listed.standardError;
        ASSERT_TRUE(result.assembly.succeeded) << result.assembly.messages;
        EXPECT_TRUE(sameBytes(result.assembly.bytes, tapeImage(tape.bytes)));
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, RoundTrip,
                         ::testing::Combine(::testing::Range<std::size_t>(0, corpus().size()),
                                            ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<RoundTrip::ParamType>& info) {
                             return corpus()[std::get<0>(info.param)].name + "_" +
                                    kListingPrograms[std::get<1>(info.param)].name;
                         });

// The round trip proves a macro only for the opcodes it assembles as
// instructions, so the tape made for that must really be traced as code in
// every opcode, and in both operand kinds for the three-byte ones.
TEST(RoundTripCorpus, EveryOpcodeTapeIsTracedAsCodeInEveryForm) {
    const auto found = std::find_if(corpus().begin(), corpus().end(),
                                    [](const CorpusTape& t) { return t.name == "every_opcode_every_form"; });
    ASSERT_NE(found, corpus().end());
    auto pipeline = makePipeline();
    pipeline->load(found->bytes);
    ASSERT_TRUE(pipeline->accepted);

    std::set<int> asCode, withLabelOperand, withPlainOperand;
    for (Address a = pipeline->header.start; a <= pipeline->header.end; ++a) {
        if (pipeline->attributes.at(a).isCode != 1) continue;
        const DecodedInstruction instruction = decodeAt(pipeline->memory, a);
        asCode.insert(instruction.opcode);
        if (instruction.length() == 3)
            (pipeline->attributes.at(instruction.operand).isLabel == 1 ? withLabelOperand : withPlainOperand)
                .insert(instruction.opcode);
    }
    EXPECT_EQ(asCode.size(), 256u);
    EXPECT_EQ(withLabelOperand.size(), 30u);
    EXPECT_EQ(withPlainOperand.size(), 30u);
}

}  // namespace
}  // namespace tapelist::testing
