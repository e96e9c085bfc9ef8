// Headers at the edges of the address space: every combination of start,
// end and run near 0x0000 and 0xFFFF and just below start, listed in both
// dialects. Each run must complete, stay exact (header, image, flags, one
// body line per tape byte) and end its listing properly; under the
// sanitizer build it also shows that nothing is read outside the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "driver/command_line.h"
#include "listing_checks.h"
#include "program_runner.h"
#include "tape_builder.h"
#include "tape_input.h"

namespace tapelist::testing {
namespace {

constexpr std::int32_t kWordMask = 0xFFFF;

// Starts at both edges, and one in the middle where the values relative to
// start do not wrap.
constexpr std::int32_t kStarts[] = {0x0000, 0x0001, 0x4000, 0xFFFB, 0xFFFC, 0xFFFD, 0xFFFE, 0xFFFF};

// The edge values for end and run. A header word holds 16 bits, so a value
// relative to start that falls below 0 wraps to the top of the space, as it
// would in a header written by hand (start - 1 for start 0 is 0xFFFF);
// values that coincide are taken once.
std::vector<std::int32_t> edgeValues(std::int32_t start) {
    std::set<std::int32_t> values{0x0000, 0x0001, 0xFFFB, 0xFFFC, 0xFFFD, 0xFFFE, 0xFFFF};
    for (std::int32_t below : {23, 2, 1, 0}) values.insert((start - below) & kWordMask);
    return {values.begin(), values.end()};
}

// Code from every offset: calls, jumps and data accesses whose operands
// point at the edges, so that walks and operand fetches reach 0xFFFF and
// instructions straddle end wherever it falls.
std::vector<std::uint8_t> edgeCodeBody(std::size_t size) {
    constexpr std::uint8_t kPattern[] = {0xCD, 0xFF, 0xFF, 0x2A, 0xFE, 0xFF, 0xC2, 0x00,
                                         0x00, 0x3A, 0xFB, 0xFF, 0x32, 0x01, 0x00, 0x3E};
    std::vector<std::uint8_t> body(size);
    for (std::size_t i = 0; i < size; ++i) body[i] = kPattern[i % sizeof kPattern];
    return body;
}

struct DialectCase {
    const char* label;
    bool madl;
    std::uint8_t optionBits;  // always A and B, so that the body lines show every byte
    Switches switches;        // --deep, --text
};

constexpr DialectCase kDialects[] = {
    {"Kr580_ABCW", false, 0x17, {}},
    {"Madl_ABCL", true, 0x0F, {}},
    {"Kr580_ABL_DeepText", false, 0x0B, {.deep = true, .text = true}},
};

class HostileHeader : public ::testing::TestWithParam<std::tuple<std::int32_t, DialectCase>> {};

// The file fills the whole file buffer, so that the copy takes as much as
// any header lets it.
TEST_P(HostileHeader, EveryEndAndRunListsCompletely) {
    const auto [start, dialect] = GetParam();
    static const std::vector<std::uint8_t> body = edgeCodeBody(FileBuffer::kCapacity - kHeaderSize);
    IsolatedRun run;
    for (std::int32_t end : edgeValues(start)) {
        for (std::int32_t runAddress : edgeValues(start)) {
            const auto tape = makeTape({.start = start, .end = end, .run = runAddress, .body = body});
            const auto input =
                joinTapeInput(dialect.optionBits, dialect.madl, "edge.lvt", tape, dialect.switches);
            EXPECT_EQ(checkTapeInput(run, input), "")
                << "start $" << hex4(start) << ", end $" << hex4(end) << ", run $" << hex4(runAddress);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EdgeStarts, HostileHeader,
    ::testing::Combine(::testing::ValuesIn(kStarts), ::testing::ValuesIn(kDialects)),
    [](const auto& info) {
        return "Start" + hex4(std::get<0>(info.param)) + "_" + std::get<1>(info.param).label;
    });

TEST(HostileHeaderValues, RelativeValuesWrapAndRepeatsAreDropped) {
    EXPECT_EQ(edgeValues(0x0000), (std::vector<std::int32_t>{0x0000, 0x0001, 0xFFE9, 0xFFFB, 0xFFFC,
                                                               0xFFFD, 0xFFFE, 0xFFFF}));
    EXPECT_EQ(edgeValues(0x4000), (std::vector<std::int32_t>{0x0000, 0x0001, 0x3FE9, 0x3FFE, 0x3FFF,
                                                               0x4000, 0xFFFB, 0xFFFC, 0xFFFD, 0xFFFE,
                                                               0xFFFF}));
}

// A handful of the nastiest headers through the real programs: a complete
// run, nothing on standard error, nothing left but the tape and
// "Project.asm", and the very listing the run in process makes.
struct ProgramCase {
    const char* label;
    std::int32_t start, end, run;
};

constexpr ProgramCase kProgramCases[] = {
    {"WholeSpaceRunAtTop", 0x0000, 0xFFFF, 0xFFFF},
    {"OneByteAtTop", 0xFFFF, 0xFFFF, 0xFFFF},
    {"EndAtTopRunInside", 0xFFFB, 0xFFFF, 0xFFFD},
    {"EndFarBelowStart", 0x4000, 0x3FE9, 0x4000},
    {"StartAboveEnd", 0x0001, 0x0000, 0xFFFF},
    {"StartNearTopEndNearBottom", 0xFFFE, 0x0001, 0x0000},
};

class HostileHeaderProgram : public ::testing::TestWithParam<std::tuple<ProgramCase, bool>> {};

TEST_P(HostileHeaderProgram, ListsCompletelyAndAsInProcess) {
    const auto [c, madl] = GetParam();
    const auto tape = makeTape({.start = c.start, .end = c.end, .run = c.run,
                                .body = edgeCodeBody(FileBuffer::kCapacity - kHeaderSize)});
    TempDir dir;
    writeBytes(dir.file("edge.lvt"), tape);
    const RunResult result = runProgram(madl ? algProgram() : stdProgram(), {"edge.lvt", "/ABCW"}, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardError, "");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Project.asm", "edge.lvt"}));

    const auto written = readBytes(dir.file("Project.asm"));
    IsolatedRun run;
    run.load(tape);
    RunOptions options;
    parseOptionWord("/ABCW", options);
    const std::string_view expected = run.list(madl ? kMadlDialect : kKr580Dialect, options, "edge.lvt");
    EXPECT_EQ(checkListingFrame(expected, run.header), "");
    EXPECT_TRUE(std::string_view(reinterpret_cast<const char*>(written.data()), written.size()) == expected)
        << "Project.asm differs from the listing made in process";
}

INSTANTIATE_TEST_SUITE_P(
    EdgeHeaders, HostileHeaderProgram,
    ::testing::Combine(::testing::ValuesIn(kProgramCases), ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).label) + (std::get<1>(info.param) ? "_Alg" : "_Std");
    });

}  // namespace
}  // namespace tapelist::testing
