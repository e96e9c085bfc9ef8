// What the guide does to the analysis of small tapes: the later of two
// overlapping ranges decides, data ranges are never decoded, code ranges
// and pointer tables are traced, names make labels, and the empty guide
// changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/control_parser.h"
#include "analysis/guide_layout.h"
#include "analysis/tape_loading.h"
#include "flag_names.h"
#include "generated_tapes.h"
#include "pipeline.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// The kind letter of the range deciding each address of lo..hi, "." for none.
std::string kindsIn(const GuideLayout& layout, Address lo, Address hi) {
    std::string kinds;
    for (Address a = lo; a <= hi; ++a) {
        const GuideRange* range = layout.rangeAt(a);
        kinds += range == nullptr ? '.' : "cbtwp"[static_cast<int>(range->kind)];
    }
    return kinds;
}

struct OverlapCase {
    const char* label;
    std::string control;
    std::string kinds;  // of 4000..400F
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.label; }

class LaterRangeWins : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(LaterRangeWins, WhereRangesOverlap) {
    Guide guide;
    parseControlText(GetParam().control, "t.ctl", guide, nullptr);
    const GuideLayout layout(guide);
    EXPECT_EQ(kindsIn(layout, 0x4000, 0x400F), GetParam().kinds);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, LaterRangeWins,
    ::testing::Values(OverlapCase{"Disjoint", "b 4000-4003\nt 4008-4009\n", "bbbb....tt......"},
                      OverlapCase{"InnerLater", "b 4000-400F\nc 4004-4007\n", "bbbbccccbbbbbbbb"},
                      OverlapCase{"OuterLater", "c 4004-4007\nb 4000-400F\n", "bbbbbbbbbbbbbbbb"},
                      OverlapCase{"Staircase", "w 4000-4007\np 4004-400B\nt 4006-4006\n",
                                  "wwwwpptppppp...."},
                      OverlapCase{"CodeStartInData", "b 4000-400F\nc 4002\n", "bbcbbbbbbbbbbbbb"}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.label); });

TEST(GuideLayout, RunsEndWhereTheirRangeStopsDeciding) {
    Guide guide;
    parseControlText("b 4000-400F\nt 4004-4005\n", "t.ctl", guide, nullptr);
    const GuideLayout layout(guide);
    EXPECT_EQ(layout.runEnd(0x4000), 0x4003);
    EXPECT_EQ(layout.runEnd(0x4004), 0x4005);
    EXPECT_EQ(layout.runEnd(0x4006), 0x400F);
    EXPECT_EQ(layout.runEnd(0x4010), 0x4010);  // no range
}

TEST(GuideLayout, KeepsTheLastNameOfAnAddressAndCommentsInTheirOrder) {
    Guide guide;
    parseControlText("; 4001 second\nl 4000 Old\n; 4000 one\nl 4000 New\n; 4000 two\n", "t.ctl", guide, nullptr);
    const GuideLayout layout(guide);
    ASSERT_FALSE(layout.nameAt(0x4000).empty());
    EXPECT_EQ(layout.nameAt(0x4000), "New");
    EXPECT_EQ(layout.names().size(), 1u);
    const auto comments = layout.commentsAt(0x4000);
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments[0]->text(), "one");
    EXPECT_EQ(comments[1]->text(), "two");
    EXPECT_EQ(layout.commentsAt(0x4001).size(), 1u);
    EXPECT_TRUE(layout.commentsAt(0x4002).empty());
}

class GuidedTrace : public ::testing::Test {
protected:
    void load(std::vector<std::uint8_t> body, const std::string& control) {
        TapeSpec spec;
        spec.body = std::move(body);
        pipeline_->load(makeTape(spec), control);
        ASSERT_TRUE(pipeline_->accepted);
    }
    std::string flags(Address a) const { return flagNames(pipeline_->attributes.at(a)); }
    std::unique_ptr<Pipeline> pipeline_ = makePipeline();
};

// JMP 4005 / (data 4003, 4004) / 4005: RET. A b range over 4005 keeps the
// jump's label and kind but never decodes there.
TEST_F(GuidedTrace, BytesAreNeverDecodedEvenWhenJumpedTo) {
    const std::vector<std::uint8_t> body{0xC3, 0x05, 0x40, 0x00, 0x00, 0xC9};
    load(body, "");
    EXPECT_EQ(flags(0x4005), "label code decoded jump");
    load(body, "b 4005-4005\n");
    EXPECT_EQ(flags(0x4005), "label code jump");
}

// NOP / LXI H,4000 with its last byte in a data range: the walk stops
// before the LXI, which is not decoded and marks nothing.
TEST_F(GuidedTrace, AnInstructionReachingIntoDataIsNotDecoded) {
    load({0x00, 0x21, 0x00, 0x40, 0xC9}, "b 4003-4004\n");
    EXPECT_EQ(flags(0x4000), "code decoded");  // no lxi mark from the LXI
    EXPECT_EQ(flags(0x4001), "");
    EXPECT_EQ(flags(0x4004), "");
}

// RET / (nothing reaches 4001..4005: MVI A,1 / INR A / RET / NOP)
TEST_F(GuidedTrace, CodeStartsAreTracedWithoutALabel) {
    const std::vector<std::uint8_t> body{0xC9, 0x3E, 0x01, 0x3C, 0xC9, 0x00};
    load(body, "");
    EXPECT_EQ(flags(0x4001), "");
    load(body, "c 4001\n");
    EXPECT_EQ(flags(0x4001), "code decoded");
    EXPECT_EQ(flags(0x4003), "code decoded");
    EXPECT_EQ(flags(0x4005), "");  // after the RET
}

// A code range is also traced from every address no instruction covers:
// RET at 4002 ends the first walk, 4003 starts the next.
TEST_F(GuidedTrace, CodeRangesAreTracedFromEveryUncoveredAddress) {
    load({0xC9, 0x3E, 0x01, 0xC9, 0x21, 0x00, 0x40, 0xC9}, "c 4001-4007\n");
    for (Address a : {0x4001, 0x4003, 0x4004, 0x4007}) EXPECT_EQ(flags(a), "code decoded") << std::hex << a;
    EXPECT_EQ(flags(0x4002), "");  // the operand of MVI
    EXPECT_EQ(flags(0x4005), "");
    EXPECT_EQ(flags(0x4000), "label code decoded lxi");
}

// RET / DW 4006, 9000 (outside), 4007 / 4006: RET / 4007: RET
TEST_F(GuidedTrace, PointerWordsInsideTheTapeAreLabelledCode) {
    load({0xC9, 0x06, 0x40, 0x00, 0x90, 0x00, 0xC9, 0xC9}, "p 4001-4004\n");
    EXPECT_EQ(flags(0x4006), "label code decoded");
    EXPECT_EQ(flags(0x4007), "");  // its word lies outside the range
    EXPECT_EQ(flags(0x4001), "");
}

TEST_F(GuidedTrace, NamesInsideTheTapeAreLabels) {
    load({0xC9, 0x00, 0x00}, "l 4002 Table\nl F809 PUTCH\n");
    EXPECT_EQ(flags(0x4002), "label");
    EXPECT_EQ(flags(0xF809), "");
}

// Ranges and names outside the tape (which the run refuses before) change
// nothing and break nothing.
// The analysis on its own leaves them alone; a run refuses such a guide
// once the tape is loaded.
TEST_F(GuidedTrace, EntriesOutsideTheTapeAreLeftAlone) {
    const std::string control = "c 0000-FFFF\np 8000-8001\nb 9000-9FFF\n";
    TapeSpec spec;
    spec.body = {0xC9};
    Guide guide;
    parseControlText(control, "test.ctl", guide, nullptr);
    const std::unique_ptr<FileBuffer> file = fileBufferOf(makeTape(spec));
    ASSERT_TRUE(loadTape(*file, pipeline_->header, pipeline_->memory, pipeline_->attributes, {}, GuideLayout(guide)));
    EXPECT_EQ(flags(0x4000), "code decoded");
    EXPECT_THROW(pipeline_->load(makeTape(spec), control), ControlError);
}

// The empty guide leaves every flag of every address as the plain load does.
TEST(GuidedTraceOptIn, TheEmptyGuideChangesNoFlag) {
    auto plain = makePipeline();
    auto guided = makePipeline();
    tapegen::Random random(12);
    for (int i = 0; i < 20; ++i) {
        const Address start = random.between(0x0000, 0xC000);
        const tapegen::GeneratedTape tape =
            tapegen::programTape("structured", start, tapegen::structuredProgram(random, start, 2048));
        TapeSpec spec;
        spec.start = tape.start;
        spec.end = tape.end;
        spec.run = tape.run;
        spec.body = tape.body;
        plain->load(makeTape(spec));
        guided->load(makeTape(spec), "# nothing\n\n");
        for (Address a = 0; a < kAddressSpace; ++a)
            ASSERT_EQ(plain->attributes.at(a), guided->attributes.at(a)) << i << " at " << a;
    }
}

}  // namespace
}  // namespace tapelist::testing
