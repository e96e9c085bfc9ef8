// Listings under a control file: the named labels and operands, equates,
// comment lines and the data lines of several bytes, text and words, in
// both dialects, against golden files; where data lines end; and the
// FASM quoting of text.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "golden.h"
#include "listing/dialects.h"
#include "listing_text.h"
#include "pipeline.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct GoldenCase {
    const char* label;
    const ListingDialect* dialect;
    const char* optionWord;
    const char* golden;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.label; }

class GuidedListing : public ::testing::TestWithParam<GoldenCase> {};

// tests/data/tapes/guided.asm is the fixture's source; guided.ctl names its
// routines and describes each of its data blocks.
TEST_P(GuidedListing, MatchesGoldenFile) {
    auto pipeline = makePipeline();
    pipeline->load(readBytes(testData("tapes/guided.lvt")), fileText(testData("guided.ctl")));
    ASSERT_TRUE(pipeline->accepted);
    EXPECT_TRUE(matchesGolden(pipeline->list(*GetParam().dialect, GetParam().optionWord, "guided.lvt"),
                              GetParam().golden));
}

INSTANTIATE_TEST_SUITE_P(
    BothDialects, GuidedListing,
    ::testing::Values(GoldenCase{"std", &kKr580Dialect, "", "guided-std.golden"},
                      GoldenCase{"stdLW", &kKr580Dialect, "/LW", "guided-std-LW.golden"},
                      GoldenCase{"stdABC", &kKr580Dialect, "/ABC", "guided-std-ABC.golden"},
                      GoldenCase{"alg", &kMadlDialect, "", "guided-alg.golden"},
                      GoldenCase{"algL", &kMadlDialect, "/L", "guided-alg-L.golden"}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.label); });

struct DataCase {
    const char* label;
    std::vector<std::uint8_t> body;  // at 4000, run at 4000
    std::string control;
    std::string std;  // the body lines, "|" for CR LF
    std::string alg;
};

void PrintTo(const DataCase& c, std::ostream* os) { *os << c.label; }

class GuidedDataLines : public ::testing::TestWithParam<DataCase> {};

TEST_P(GuidedDataLines, InBothDialects) {
    auto pipeline = makePipeline();
    TapeSpec spec;
    spec.body = GetParam().body;
    pipeline->load(makeTape(spec), GetParam().control);
    ASSERT_TRUE(pipeline->accepted);
    EXPECT_EQ(barLines(bodyOf(pipeline->list(kKr580Dialect, ""))), GetParam().std);
    EXPECT_EQ(barLines(bodyOf(pipeline->list(kMadlDialect, ""))), GetParam().alg);
}

// Each tape starts with RET at 4000 (the run address); the data follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuidedDataLines,
    ::testing::Values(
        DataCase{"QuotesAndSpaces", {0xC9, '\'', 'a', ' ', '"', ';', '\''}, "t 4001-4006\n",
                 "|START:|RET|DB '''a \";'''|", "|START:|RET;|DB '''a \";''';|"},
        DataCase{"TextBetweenOtherBytes", {0xC9, 0x00, 'O', 'K', 0x0D, 0x7F, '~'}, "t 4001-4006\n",
                 "|START:|RET|DB $00|DB 'OK'|DB $0D|DB $7F|DB '~'|",
                 "|START:|RET;|DB($00);|DB 'OK';|DB($0D);|DB($7F);|DB '~';|"},
        DataCase{"TextLinesOf32",
                 {0xC9, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r',
                  's', 't', 'u', 'v', 'w', 'x', 'y', 'z', '0', '1', '2', '3', '4', '5', '6', '7'},
                 "t 4001-4022\n", "|START:|RET|DB 'abcdefghijklmnopqrstuvwxyz012345'|DB '67'|",
                 "|START:|RET;|DB 'abcdefghijklmnopqrstuvwxyz012345';|DB '67';|"},
        // A label (from the LXI) splits the data line; a comment does too.
        DataCase{"LabelAndCommentSplitLines", {0x21, 0x04, 0x40, 0xC9, 1, 2, 3, 4, 5, 6}, "b 4004-4009 8\n; 4007 x\n",
                 "|START:|Lxi H, L4004|RET||L4004:|DB $01, $02, $03|; x|DB $04, $05, $06|",
                 "|START:|HLr(L4004);|RET;||L4004:|DB($01), ($02), ($03);|; x|DB($04), ($05), ($06);|"},
        // Words pair from the start of the range; the odd byte is a DB.
        DataCase{"WordsWithLabelsAndAnOddByte", {0xC9, 0x00, 0x40, 0x09, 0xF8, 0x34, 0x12, 0x00, 0x00, 0x00, 0x01},
                 "w 4001-4009\nl F809 PUTCH\nl 4000 Here\n",
                 "|START:||Here:|RET|DW Here, PUTCH, $1234, $0000|DB $00|DB $01|",
                 "|START:||Here:|RET;|DW(Here), (PUTCH), ($1234), ($0000);|DB($00);|DB($01);|"},
        // Two ranges next to each other never share a line.
        DataCase{"AdjacentRanges", {0xC9, 1, 2, 3, 4}, "b 4001-4002\nb 4003-4004 1\n",
                 "|START:|RET|DB $01, $02|DB $03|DB $04|", "|START:|RET;|DB($01), ($02);|DB($03);|DB($04);|"},
        // The text switch: printable runs outside ranges that look like
        // words; a single word shorter than six stays bytes.
        DataCase{"TextSwitch", {0xC9, 'W', 'o', 'r', 'd', 0x00, 'N', 'e', 'w', ' ', 'g', 'a', 'm', 'e', 0x00}, "text\n",
                 "|START:|RET|DB $57|DB $6F|DB $72|DB $64|DB $00|DB 'New game'|DB $00|",
                 "|START:|RET;|DB($57);|DB($6F);|DB($72);|DB($64);|DB($00);|DB 'New game';|DB($00);|"}),
    [](const ::testing::TestParamInfo<DataCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tapelist::testing
