// The gap rule (--gaps) on small programs: the routines it lists as code
// and the data it must leave alone; and how often it would fire on the
// data stretches of the fixture programs and on random bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/gap_routines.h"
#include "code_map.h"
#include "deep_fixtures.h"
#include "golden.h"
#include "pipeline.h"
#include "program_builder.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

enum : std::uint8_t {
    NOP = 0x00, LXI_D = 0x11, STAX_D = 0x12, LXI_H = 0x21, STA = 0x32, LDA = 0x3A, MVI_A = 0x3E, MOV_A_M = 0x7E, MOV_B_C = 0x41,
    MOV_C_D = 0x4A, MOV_D_E = 0x53, MOV_E_H = 0x5C, JNZ = 0xC2, JMP = 0xC3, CALL = 0xCD, RET = 0xC9,
    PCHL = 0xE9, RST1 = 0xCF,
};

struct GapCase {
    const char* name;
    std::function<ProgramBuilder()> program;
    std::string control;            // control text, empty for none
    bool text = false;              // the text switch
    std::vector<std::string> code;  // labels --gaps must list as code
    std::vector<std::string> data;  // labels it must leave as data
    bool deepOnly = false;          // the case needs the deep analysis (a PCHL that ends a walk)
};

ProgramBuilder at4000() { return ProgramBuilder(0x4000); }

// A loop that ends its walk with JMP, then the gap, then code it calls;
// the loop may start with an instruction that names a byte of the gap.
ProgramBuilder withGap(const std::function<void(ProgramBuilder&)>& gap, std::uint8_t naming = 0, int offset = 0) {
    auto p = at4000();
    p.label("start");
    if (naming != 0) p.opTo(naming, "gap", offset);
    p.opTo(CALL, "after").opTo(JMP, "start");
    p.label("gap");
    gap(p);
    p.label("after").op(MVI_A, 1).op(RET);
    return p;
}

const std::vector<GapCase>& gapCases() {
    static const std::vector<GapCase> cases = {
        {"CopyRoutineAfterAJmp", [] { return withGap([](ProgramBuilder& p) {
             p.label("copy").op(MOV_A_M).op(0x12).op(0x23).op(0x13).op(0x0D).opTo(JNZ, "copy").op(RET); }); },
         "", false, {"gap"}, {}},
        {"RetAfterAnEndlessLoop", [] { return withGap([](ProgramBuilder& p) { p.op(RET); }); },
         "", false, {"gap"}, {}},
        {"TwoRoutinesInOneGap", [] { return withGap([](ProgramBuilder& p) {
             p.op(MVI_A, 1).op(RET).label("second").opTo(CALL, "after").op(RET); }); },
         "", false, {"gap", "second"}, {}},
        {"RoutineLeavingTheTape", [] { return withGap([](ProgramBuilder& p) {
             p.opWord(CALL, 0xF809).opWord(JMP, 0xF800); }); },
         "", false, {"gap"}, {}},
        {"RstToCodeOutsideTheTape", [] { return withGap([](ProgramBuilder& p) { p.op(RST1).op(RET); }); },
         "", false, {"gap"}, {}},
        {"NotEndingInJmpOrRet", [] { return withGap([](ProgramBuilder& p) { p.op(NOP).op(NOP); }); },
         "", false, {}, {"gap"}},
        {"NotDecodingToItsEnd", [] { return withGap([](ProgramBuilder& p) { p.op(NOP).data({LXI_H, 0x00}); }); },
         "", false, {}, {"gap"}},
        {"JumpIntoBytesNotCode", [] { return withGap([](ProgramBuilder& p) {
             p.opTo(JNZ, "tail", 1).op(RET).label("tail").op(MVI_A, 0).op(RET); }); },
         "", false, {}, {"gap"}},
        {"HoldingAPchl", [] { return withGap([](ProgramBuilder& p) { p.op(PCHL).op(RET); }); },
         "", false, {}, {"gap"}},
        {"LongerThan64Bytes", [] { return withGap([](ProgramBuilder& p) {
             for (int i = 0; i < 64; ++i) p.op(NOP);
             p.op(RET); }); },
         "", false, {}, {"gap"}},
        {"NamedByLxi", [] { return withGap([](ProgramBuilder& p) { p.op(MVI_A, 1).op(RET); }, LXI_H); },
         "", false, {}, {"gap"}},
        {"ByteNamedByLda", [] { return withGap([](ProgramBuilder& p) { p.op(MVI_A, 1).op(RET); }, LDA, 1); },
         "", false, {}, {"gap"}},
        {"ByteWrittenByStaxThroughAPair", [] {  // the LXI's operand stays a number: only STAX names the byte
             auto p = at4000();
             p.label("start").opTo(LXI_D, "gap", 1).op(STAX_D).opTo(CALL, "after").opTo(JMP, "start");
             p.label("gap").op(MVI_A, 1).op(RET);
             p.label("after").op(RET);
             return p; },
         "n 4000\n", false, {}, {"gap"}, true},  // only the deep analysis follows the pair
        {"ByteNamedByStaInAnotherGapRoutine", [] {  // both pass the first look; the first listed names the second
             auto p = at4000();
             p.label("start").opTo(CALL, "after").opTo(CALL, "last").opTo(JMP, "start");
             p.label("gap").opTo(STA, "second", 1).op(RET);
             p.label("after").op(RET).label("second").op(MVI_A, 1).op(RET);
             p.label("last").op(RET);
             return p; },
         "", false, {"gap"}, {"second"}},
        {"InADataRangeOfAControlFile", [] { return withGap([](ProgramBuilder& p) { p.op(MVI_A, 1).op(RET); }); },
         "b 4006-4008\n", false, {}, {"gap"}},
        {"NamedByAWordOfAWordsRange", [] {
             auto p = withGap([](ProgramBuilder& p) { p.op(MVI_A, 1).op(RET); });
             p.label("words").addressTable({"gap"});
             return p; },
         "w 400C-400D\n", false, {}, {"gap"}},
        {"PrintableRunWithoutTheTextSwitch", [] { return withGap([](ProgramBuilder& p) {
             p.op(MOV_B_C).op(MOV_C_D).op(MOV_D_E).op(MOV_E_H).op(RET); }); },
         "", false, {"gap"}, {}},
        {"PrintableRunUnderTheTextSwitch", [] { return withGap([](ProgramBuilder& p) {
             p.op(MOV_B_C).op(MOV_C_D).op(MOV_D_E).op(MOV_E_H).op(RET); }); },
         "", true, {}, {"gap"}},
        {"NotAfterAJmpOrRet", [] {
             auto p = at4000();
             p.label("start").opTo(CALL, "after").opTo(LXI_H, "after").op(PCHL);
             p.label("gap").op(MVI_A, 1).op(RET);
             p.label("after").op(RET);
             return p; },
         "", false, {}, {"gap"}, true},
        {"NotBeforeCode", [] {
             auto p = at4000();
             p.label("start").opTo(JMP, "start").label("gap").op(MVI_A, 1).op(RET);
             return p; },
         "", false, {}, {"gap"}},
    };
    return cases;
}

class GapRule : public ::testing::TestWithParam<std::size_t> {};

TEST_P(GapRule, ListsTheRoutineAndLeavesTheData) {
    const GapCase& c = gapCases()[GetParam()];
    const ProgramBuilder program = c.program();
    TapeSpec spec;
    spec.body = program.finish();
    const auto tape = makeTape(spec);
    auto pipeline = makePipeline();
    // With references (--xref) the rule reads them; without, the few names
    // the walks note for it and the attribute table.
    for (const auto& [deep, references] : {std::pair{false, true}, {false, false}, {true, true}, {true, false}}) {
        if (c.deepOnly && !deep) continue;
        SCOPED_TRACE(deep ? "with --deep" : "without --deep");
        SCOPED_TRACE(references ? "with references" : "without references");
        pipeline->referencesRead = references;
        AnalysisOptions options;
        options.deep = deep;
        pipeline->load(tape, c.control, options);
        const Address gap = program.address("gap");
        EXPECT_EQ(pipeline->attributes.at(gap).isCode, 0) << "without --gaps the gap is data";
        options.gaps = true;
        options.textRuns = c.text;
        pipeline->load(tape, c.control, options);
        for (const std::string& label : c.code)
            EXPECT_EQ(pipeline->attributes.at(program.address(label)).isDecoded, 1) << label << " should be code";
        for (const std::string& label : c.data)
            EXPECT_EQ(pipeline->attributes.at(program.address(label)).isCode, 0) << label << " should be data";
        // The listing says so before the first line of each routine.
        const bool listed = !c.code.empty();
        ASSERT_EQ(pipeline->findings().gapRoutines.size(), listed ? 1u : 0u);
        if (listed) {
            EXPECT_EQ(pipeline->findings().gapRoutines[0].first, gap);
        }
        const std::string listing = pipeline->list(kKr580Dialect, "");
        EXPECT_EQ(listing.find("; nothing refers to this code") != std::string::npos, listed);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, GapRule, ::testing::Range<std::size_t>(0, gapCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(gapCases()[info.param].name);
                         });

// The bytes are searched sixteen at a time for the JMP or RET before a
// gap: a routine is found wherever that lies in a block of sixteen, in
// the short tail after the last block too.
TEST(GapRule, FindsTheRoutineWhereverTheJumpBeforeItLies) {
    auto pipeline = makePipeline();
    pipeline->referencesRead = false;
    for (int shift = 0; shift < 40; ++shift) {
        SCOPED_TRACE(shift);
        auto p = at4000();
        p.label("start").opTo(CALL, "after");
        for (int i = 0; i < shift; ++i) p.op(NOP);
        p.opTo(JMP, "start").label("gap").op(MVI_A, 1).op(RET).label("after").op(RET);
        TapeSpec spec;
        spec.body = p.finish();
        AnalysisOptions options;
        options.gaps = true;
        pipeline->load(makeTape(spec), options);
        ASSERT_EQ(pipeline->findings().gapRoutines.size(), 1u);
        EXPECT_EQ(pipeline->findings().gapRoutines[0].first, p.address("gap"));
    }
}

// How often the look at a gap alone (readsAsGapRoutine) passes on data:
// every window of 1 to 64 bytes inside each data stretch of the fixtures
// (as their true maps say), and inside 16 KiB of random bytes. Printed as a
// table; the data stretches of the fixtures that lie between code must
// never pass as a whole under the full rule (DeepFixture checks that).
struct Rate {
    std::int64_t windows = 0;
    std::int64_t passed = 0;
    std::int64_t stretches = 0;       // data stretches of at most 64 bytes, looked at whole
    std::int64_t stretchesPassed = 0;
};

void countWindows(const Pipeline& run, Address first, Address last, Rate& rate) {
    const LabelRange tape{run.header.start, run.header.end};
    auto named = std::make_unique<ByteSet>();
    markNamedAsData(run.references, *named);
    for (Address from = first; from <= last; ++from)
        for (Address to = from; to <= last && to - from < kLongestGapRoutine; ++to) {
            ++rate.windows;
            rate.passed += readsAsGapRoutine(run.memory, tape, run.attributes, run.run->layout(), *named, {from, to}, false);
        }
    if (last - first < kLongestGapRoutine) {
        ++rate.stretches;
        rate.stretchesPassed += readsAsGapRoutine(run.memory, tape, run.attributes, run.run->layout(), *named,
                                                  {first, last}, false);
    }
}

void printRate(const std::string& name, const Rate& rate) {
    std::printf("%-16s %8lld windows, %6lld pass (1 in %s); %3lld whole stretches, %lld pass\n", name.c_str(),
                static_cast<long long>(rate.windows), static_cast<long long>(rate.passed),
                rate.passed == 0 ? "none" : std::to_string(rate.windows / rate.passed).c_str(),
                static_cast<long long>(rate.stretches), static_cast<long long>(rate.stretchesPassed));
}

TEST(GapRate, OnTheDataOfTheFixturesAndOnRandomBytes) {
    auto pipeline = makePipeline();
    Rate all;
    for (const char* name : kDeepFixtures) {
        pipeline->load(readBytes(testData(std::string("deep/") + name + ".lvt")), AnalysisOptions{true});
        const CodeMap truth = parseCodeMap(readText(testData(std::string("deep/") + name + ".map")),
                                           pipeline->header.start, pipeline->header.end);
        Rate rate;
        const auto size = static_cast<Address>(truth.code.size());
        for (Address i = 0; i < size;) {
            if (truth.code[static_cast<std::size_t>(i)]) {
                ++i;
                continue;
            }
            Address j = i;
            while (j + 1 < size && !truth.code[static_cast<std::size_t>(j + 1)]) ++j;
            countWindows(*pipeline, truth.start + i, truth.start + j, rate);
            i = j + 1;
        }
        printRate(name, rate);
        all.windows += rate.windows;
        all.passed += rate.passed;
        all.stretches += rate.stretches;
        all.stretchesPassed += rate.stretchesPassed;
    }
    printRate("all fixtures", all);

    // A RET to run from, then random bytes that nothing decodes.
    std::vector<std::uint8_t> body{RET};
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 16 * 1024; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        body.push_back(static_cast<std::uint8_t>(state >> 56));
    }
    TapeSpec spec;
    spec.body = body;
    pipeline->load(makeTape(spec), AnalysisOptions{true});
    Rate random;
    countWindows(*pipeline, pipeline->header.start + 1, pipeline->header.end, random);
    printRate("random bytes", random);
    EXPECT_GT(random.windows, 0);
    EXPECT_LT(random.passed * 100, random.windows) << "the look passes on more than 1 % of random windows";
}

}  // namespace
}  // namespace tapelist::testing
