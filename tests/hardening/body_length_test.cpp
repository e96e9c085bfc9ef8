// Files of every length against the header they carry: a header cut short,
// the header alone, a short body, the exact body, the body and the one byte
// the copy takes after it, and files that fill or pass the file buffer.
// Bytes the file lacks read as zero; bytes past the buffer are never read.
#include <gtest/gtest.h>

#include <vector>

#include "listing_checks.h"
#include "tape_builder.h"
#include "tape_input.h"

namespace tapelist::testing {
namespace {

struct HeaderCase {
    const char* label;
    std::int32_t start, end, run;
};

constexpr HeaderCase kHeaders[] = {
    {"Middle", 0x4000, 0x400F, 0x4000},
    {"UpToTop", 0xFFF0, 0xFFFF, 0xFFFE},
    {"WholeSpace", 0x0000, 0xFFFF, 0x0000},
    {"EndJustBelowStart", 0x4000, 0x3FFF, 0x4000},
    {"EndFarBelowStart", 0x4000, 0x3FE8, 0x3FE8},
};

// Lengths of the whole file, given the header's body length.
std::vector<std::size_t> fileLengths(const HeaderCase& h) {
    const std::int64_t declared = std::max<std::int64_t>(std::int64_t{h.end} - h.start + 1, 0);
    const auto exact = static_cast<std::size_t>(kHeaderSize + declared);
    return {10, 16, 21, kHeaderSize, kHeaderSize + static_cast<std::size_t>(declared / 2), exact,
            exact + 1, FileBuffer::kCapacity, FileBuffer::kCapacity + 50'000};
}

class BodyLength : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(BodyLength, EveryFileLengthListsCompletely) {
    const HeaderCase& h = GetParam();
    std::vector<std::uint8_t> body(FileBuffer::kCapacity + 50'000);
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const auto fullTape = makeTape({.start = h.start, .end = h.end, .run = h.run, .body = body});
    IsolatedRun run;
    for (std::size_t length : fileLengths(h)) {
        const std::vector<std::uint8_t> tape(fullTape.begin(), fullTape.begin() + static_cast<std::ptrdiff_t>(length));
        for (bool madl : {false, true}) {
            EXPECT_EQ(checkTapeInput(run, joinTapeInput(0x1F, madl, "cut.lvt", tape)), "")
                << length << " bytes, " << (madl ? "MADL" : "KR580");
            EXPECT_TRUE(run.accepted) << length << " bytes";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Headers, BodyLength, ::testing::ValuesIn(kHeaders),
                         [](const auto& info) { return std::string(info.param.label); });

// A file of 10 to 21 bytes passes the header check; the header words it
// lacks read as zero, so it lists the one byte at 0x0000, which the seed
// (the word stored at run) labels as a call target.
TEST(BodyLength, HeaderCutShortReadsMissingWordsAsZero) {
    const auto tape = makeTape({.start = 0x4000, .end = 0x4010, .run = 0x4000, .body = {}});
    IsolatedRun run;
    run.load(std::vector<std::uint8_t>(tape.begin(), tape.begin() + 17));
    ASSERT_TRUE(run.accepted);
    EXPECT_EQ(run.header.start, 0x0000);  // only the low byte 0x00 came from the file
    EXPECT_EQ(run.header.end, 0x0000);
    EXPECT_EQ(run.header.run, 0x0000);
    RunOptions options;
    const std::string_view listing = run.list(kKr580Dialect, options, "short.lvt");
    EXPECT_EQ(checkListingFrame(listing, run.header), "");
    EXPECT_TRUE(listing.ends_with("\r\nSTART:\r\n\r\nL0000:\r\nNop\r\nend_:\r\n")) << listing.substr(listing.size() - 40);
}

}  // namespace
}  // namespace tapelist::testing
