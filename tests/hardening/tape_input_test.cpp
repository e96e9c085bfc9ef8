// The fuzz input's two forms: the span form makes a valid header for the
// body that follows its fields, with end and run relative to start, end
// held to the space and run wrapping at 0xFFFF, and at most 1 KiB of body;
// the whole-tape form passes the file through.
#include <gtest/gtest.h>

#include <vector>

#include "listing_checks.h"
#include "tape_builder.h"
#include "tape_input.h"

namespace tapelist::testing {
namespace {

struct SpanCase {
    const char* label;
    std::uint16_t start;
    std::int8_t endAdjustment;
    std::uint16_t runOffset;
    std::size_t bodySize;
    std::int32_t end, run;  // the header words the form must make
};

constexpr SpanCase kSpanCases[] = {
    {"BodyExactly", 0x4000, 0, 0, 3, 0x4002, 0x4000},
    {"EmptyBody", 0x4000, 0, 0, 0, 0x3FFF, 0x4000},
    {"EndBeforeBodyEndRunBelowStart", 0x4000, -3, 0xFFFF, 6, 0x4002, 0x3FFF},
    {"EndPastBody", 0x0000, 127, 0x0020, 1, 0x007F, 0x0020},
    {"EndHeldAtTopRunWraps", 0xFFFE, 0, 0x0003, 5, 0xFFFF, 0x0001},
    {"EndHeldAtZero", 0x0000, 0, 0x0000, 0, 0x0000, 0x0000},
    {"EndHeldAtZeroFromBelow", 0x0001, -100, 0x0000, 3, 0x0000, 0x0001},
    {"EndFarBelowStart", 0x4000, -128, 0, 2, 0x3F81, 0x4000},
};

class SpanForm : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SpanForm, MakesTheHeaderForItsBody) {
    const SpanCase& c = GetParam();
    std::vector<std::uint8_t> body(c.bodySize);
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<std::uint8_t>(0xC0 + i);
    const auto data = joinSpanInput({.optionBits = 0x1F, .madl = true, .fileName = "s.lvt",
                                     .start = c.start, .endAdjustment = c.endAdjustment,
                                     .runOffset = c.runOffset, .body = body, .switches = {}});
    const TapeInput input = splitTapeInput(data);
    EXPECT_EQ(input.fileName, "s.lvt");
    EXPECT_EQ(input.dialect, &kMadlDialect);
    EXPECT_EQ(input.options.wordSuffix, 1);
    const std::vector<std::uint8_t> expected = makeTape({.start = c.start, .end = c.end, .run = c.run,
                                                         .name = "SPAN  ", .body = body});
    ASSERT_EQ(input.tape.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(input.tape.at(i), expected[i]) << "byte " << i;

    IsolatedRun run;
    EXPECT_EQ(checkTapeInput(run, data), "");
    ASSERT_TRUE(run.accepted);
    EXPECT_EQ(run.header.start, c.start);
    EXPECT_EQ(run.header.end, c.end);
    EXPECT_EQ(run.header.run, c.run);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpanForm, ::testing::ValuesIn(kSpanCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Inputs cut anywhere still make a tape: missing fields read as zero.
TEST(SpanFormShort, MissingFieldsReadAsZero) {
    const std::vector<std::uint8_t> data = {0x03, 0x00, 0x00, 0x80};  // options A B, no name, start 0x8000 half given
    const TapeInput input = splitTapeInput(data);
    EXPECT_EQ(input.tape.size(), kHeaderSize);
    EXPECT_EQ(input.tape.at(16) + 256 * input.tape.at(17), 0x8000);
    EXPECT_EQ(input.tape.at(18) + 256 * input.tape.at(19), 0x7FFF);
    for (const auto& cut : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{0x07}}) {
        IsolatedRun run;
        EXPECT_EQ(checkTapeInput(run, cut), "");
        EXPECT_TRUE(run.accepted);
    }
}

// A longer body is cut to 1 KiB, so a large input of this form stays a fast
// run; the whole-tape form keeps the large ones.
TEST(SpanFormLong, TheBodyIsCutTo1KiB) {
    const auto data = joinSpanInput({.fileName = "long.lvt", .start = 0x2000, .endAdjustment = 5,
                                     .body = std::vector<std::uint8_t>(3000, 0xC9), .switches = {}});
    const TapeInput input = splitTapeInput(data);
    EXPECT_EQ(input.tape.size(), kHeaderSize + 1024);
    EXPECT_EQ(input.tape.at(18) + 256 * input.tape.at(19), 0x2000 + 1023 + 5);
    IsolatedRun run;
    EXPECT_EQ(checkTapeInput(run, data), "");
    EXPECT_EQ(run.memory->byteAt(0x2000 + 1023), 0xC9);
    EXPECT_EQ(run.memory->byteAt(0x2000 + 1024), 0x00);
}

TEST(WholeTapeForm, PassesTheFileThrough) {
    const auto tape = makeTape({.start = 0x1234, .end = 0x0100, .run = 0xFFFF, .type = 0xD3, .body = {1, 2, 3}});
    // The split input refers to the joined bytes: they must outlive it.
    const std::vector<std::uint8_t> joined = joinTapeInput(0x04, false, "w.lvt", tape);
    const TapeInput input = splitTapeInput(joined);
    EXPECT_EQ(input.dialect, &kKr580Dialect);
    EXPECT_EQ(input.options.showXref, 1);
    EXPECT_EQ(input.options.showAddress, 0);
    ASSERT_EQ(input.tape.size(), tape.size());
    for (std::size_t i = 0; i < tape.size(); ++i) EXPECT_EQ(input.tape.at(i), tape[i]) << "byte " << i;
    EXPECT_EQ(input.tape.at(tape.size()), 0);
}

}  // namespace
}  // namespace tapelist::testing
