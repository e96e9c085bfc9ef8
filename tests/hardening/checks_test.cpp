// The fuzz checks find the faults they are there for: a wrong byte anywhere
// in the image, a bad flag on a page the run marked, broken line ends. A run
// that keeps every rule passes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listing_checks.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// start 0x4000, end 0x4004, a file that holds only the first three program
// bytes: the copy takes 0x4000..0x4005, of which 0x4003.. are past the file.
std::vector<std::uint8_t> shortTape() {
    return makeTape({.start = 0x4000, .end = 0x4004, .run = 0x4000, .body = {0x3E, 0x01, 0xC9}});
}

struct ImageCase {
    const char* label;
    Address address;
};

constexpr ImageCase kImageCases[] = {
    {"BelowStart", 0x0000}, {"JustBelowStart", 0x3FFF}, {"CopiedFromTheFile", 0x4001},
    {"CopiedFromPastTheFile", 0x4004}, {"TheByteAfterEnd", 0x4005}, {"PastTheCopy", 0x4006}, {"AtTop", 0xFFFF},
};

class ImageFault : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ImageFault, AWrongByteIsFound) {
    const auto tape = shortTape();
    IsolatedRun run;
    run.load(tape);
    ASSERT_TRUE(run.accepted);
    const TapeBytes bytes = TapeBytes::of(tape);
    EXPECT_EQ(checkMemoryImage(*run.memory, run.header, bytes), "");
    run.memory->bytes[static_cast<std::size_t>(GetParam().address)] ^= 0x40;
    EXPECT_NE(checkMemoryImage(*run.memory, run.header, bytes), "");
}

INSTANTIATE_TEST_SUITE_P(Addresses, ImageFault, ::testing::ValuesIn(kImageCases),
                         [](const auto& info) { return std::string(info.param.label); });

// A label the tracer should never set, outside start..end, is found whether
// the check reads the touched pages only or the whole table.
TEST(AttributeChecks, ALabelOutsideTheTapeIsFoundInEitherScope) {
    const auto tape = shortTape();
    IsolatedRun run;
    run.load(tape);
    for (bool touchedOnly : {true, false}) EXPECT_EQ(checkAttributes(*run.attributes, run.header, touchedOnly), "");
    run.attributes->markLabel(0x9000, {0x0000, 0xFFFF});
    EXPECT_TRUE(run.attributes->touched(0x90));
    for (bool touchedOnly : {true, false})
        EXPECT_EQ(checkAttributes(*run.attributes, run.header, touchedOnly), "a label outside start..end at 9000");
}

TEST(ListingChecks, LoneLineBreaksAreFound) {
    const auto tape = shortTape();
    IsolatedRun run;
    run.load(tape);
    const std::string listing(run.list(kKr580Dialect, RunOptions{}, "s.lvt"));
    EXPECT_EQ(checkListingFrame(listing, run.header), "");
    struct Case {
        const char* insert;
        const char* fault;
    };
    for (const Case c : {Case{"\n", "a lone LF"}, Case{"\r", "a lone CR"}, Case{"\r\r\n", "a lone CR"}}) {
        const std::string broken = listing.substr(0, 4) + c.insert + listing.substr(4);
        EXPECT_TRUE(checkListingFrame(broken, run.header).starts_with(c.fault)) << checkListingFrame(broken, run.header);
    }
    EXPECT_TRUE(checkListingFrame(listing + "\r", run.header).starts_with("a lone CR"));
}

// The frame lines are counted as whole lines after a line break: a second
// one anywhere, or the org line for another start, is found.
TEST(ListingChecks, FrameLinesOnceEach) {
    const auto tape = shortTape();
    IsolatedRun run;
    run.load(tape);
    const std::string listing(run.list(kKr580Dialect, RunOptions{}, "s.lvt"));
    auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = listing;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        std::string listing;
        const char* fault;
    };
    const Case cases[] = {
        {replaced("org $4000", "org $4001"), "no single org line and Begin_: for the start address"},
        {replaced("Begin_:\r\n", "Begin_:\r\n\r\norg $4000\r\nBegin_:\r\n"),
         "no single org line and Begin_: for the start address"},
        {replaced("\r\nSTART:\r\n", "\r\nSTART:\r\nend_:\r\n"), "no single end_: line"},
        {replaced("\r\nSTART:\r\n", "\r\nSTART:\r\nSTART:\r\n"), "START: written 2 times"},
        {replaced("\r\nSTART:\r\n", "\r\nSTART: \r\n"), "START: written 0 times"},
    };
    ASSERT_EQ(checkListingFrame(listing, run.header), "");
    for (const Case& c : cases) EXPECT_EQ(checkListingFrame(c.listing, run.header), c.fault) << c.listing;
}

}  // namespace
}  // namespace tapelist::testing
