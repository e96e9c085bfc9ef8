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

// Many comment lines at one address keep the order given, whichever are
// written a piece at a time (short printable texts) and whichever on
// their own (longer ones, an echoed byte), wherever those fall.
TEST(GuidedCommentLines, ManyAtOneAddressKeepTheirOrder) {
    for (const int other : {0, 62, 63, 64, 65, 127, 128, 199}) {
        std::string control;
        std::string expected = "|START:|";
        for (int i = 0; i < 200; ++i) {
            std::string text = "c";
            if (i == other)
                text = "a text longer than eight";
            else if (i == other + 1)
                text.push_back('\x01');
            else
                text.append(std::to_string(i));
            control.append("; 4000 ").append(text).append("\n");
            expected.append("; ").append(i == other + 1 ? std::string("c?") : text).append("|");
        }
        expected += "RET|";
        auto pipeline = makePipeline();
        TapeSpec spec;
        spec.body = {0xC9};
        pipeline->load(makeTape(spec), control);
        ASSERT_TRUE(pipeline->accepted);
        EXPECT_EQ(barLines(bodyOf(pipeline->list(kKr580Dialect, ""))), expected) << other;
    }
}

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
        // A comment on an operand byte goes before the instruction, after the
        // instruction's own and in address order.
        DataCase{"CommentsInsideAnInstruction", {0x21, 0x34, 0x12, 0xC9}, "; 4002 high\n; 4001 low\n; 4000 lxi\n",
                 "|START:|; lxi|; low|; high|Lxi H, $1234|RET|", "|START:|; lxi|; low|; high|HLr($1234);|RET;|"},
        // Many comments on one address and out of address order: each
        // address's in the order given; those that need echoing (a tab, DEL,
        // Cyrillic) between those that go out as they stand, and an empty one.
        DataCase{"ManyCommentsOutOfOrder", {0x21, 0x34, 0x12, 0xC9},
                 "; 4003 ret\n; 4001 low 1\n; 4000 lxi\n; 4001 low 2\n; 4002 Рах\n; 4001 low\t3\x7f\n; 4000\n",
                 "|START:|; lxi|;|; low 1|; low 2|; low?3?|; \xD0\xE0\xF5|Lxi H, $1234|; ret|RET|",
                 "|START:|; lxi|;|; low 1|; low 2|; low?3?|; \xD0\xE0\xF5|HLr($1234);|; ret|RET;|"},
        // Ranges that lie over each other, many times over: the last decides.
        DataCase{"RangesOverEachOther", {0xC9, 0x3E, 0x01, 0xC9},
                 "b 4000-4003 2\n" + [] { std::string many; for (int i = 0; i < 1000; ++i) many += "c 4000-4003\np 4000-4003\nc 4000-4003\n"; return many; }() + "c 4001\n",
                 "|START:|RET|Mvi A, $01|RET|", "|START:|RET;|Ar($01);|RET;|"},
        // Two ranges next to each other never share a line.
        DataCase{"AdjacentRanges", {0xC9, 1, 2, 3, 4}, "b 4001-4002\nb 4003-4004 1\n",
                 "|START:|RET|DB $01, $02|DB $03|DB $04|", "|START:|RET;|DB($01), ($02);|DB($03);|DB($04);|"},
        // The text switch: printable runs outside ranges that look like
        // words; a single word shorter than six stays bytes.
        DataCase{"TextSwitch", {0xC9, 'W', 'o', 'r', 'd', 0x00, 'N', 'e', 'w', ' ', 'g', 'a', 'm', 'e', 0x00}, "text\n",
                 "|START:|RET|DB $57|DB $6F|DB $72|DB $64|DB $00|DB 'New game'|DB $00|",
                 "|START:|RET;|DB($57);|DB($6F);|DB($72);|DB($64);|DB($00);|DB 'New game';|DB($00);|"}),
    [](const ::testing::TestParamInfo<DataCase>& info) { return std::string(info.param.label); });

// The directives made for reading a listing: n keeps an operand or word a
// number, d lists data pointers with labels and traces nothing, e ends a
// line with a comment (on an operand byte, the line of its instruction),
// and a name's meaning stands before its label line.
INSTANTIATE_TEST_SUITE_P(
    ReadingDirectives, GuidedDataLines,
    ::testing::Values(
        // Without n the count is a label, L4003, and RET gets its label line.
        DataCase{"CountWithoutNumber", {0x01, 0x03, 0x40, 0xC9}, "",
                    "|START:|Lxi B, L4003||L4003:|RET|", "|START:|BCr(L4003);||L4003:|RET;|"},
        DataCase{"CountAsANumber", {0x01, 0x03, 0x40, 0xC9}, "n 4000\n", "|START:|Lxi B, $4003|RET|",
                    "|START:|BCr($4003);|RET;|"},
        // A name is not written either; the operand's _w form follows W.
        DataCase{"NamedCountAsANumber", {0x21, 0x09, 0xF8, 0xC9}, "l F809 PUTCH\nn 4000\n",
                    "|START:|Lxi H, $F809|RET|", "|START:|HLr($F809);|RET;|"},
        // A jump given with n stays code, and its target keeps its label.
        DataCase{"JumpAsANumber", {0xC3, 0x03, 0x40, 0xC9}, "n 4000\n", "|START:|JMP $4003||L4003:|RET|",
                    "|START:|GOTO_($4003);||L4003:|RET;|"},
        // d labels every word that lies in the tape and traces none: the
        // RET it points to stays a data byte.
        DataCase{"DataPointers", {0xC9, 0x05, 0x40, 0x09, 0xF8, 0xC9}, "d 4001-4004\n",
                    "|START:|RET|DW L4005, $F809||L4005:|DB $C9|",
                    "|START:|RET;|DW(L4005), ($F809);||L4005:|DB($C9);|"},
        DataCase{"DataPointerAsANumber", {0xC9, 0x05, 0x40, 0x05, 0x40, 0xC9}, "d 4001-4004\nn 4003\n",
                    "|START:|RET|DW L4005, $4005||L4005:|DB $C9|",
                    "|START:|RET;|DW(L4005), ($4005);||L4005:|DB($C9);|"},
        DataCase{"WordAsANumber", {0xC9, 0x00, 0x40, 0x00, 0x40}, "w 4001-4004\nl 4000 Here\nn 4003\n",
                    "|START:||Here:|RET|DW Here, $4000|", "|START:||Here:|RET;|DW(Here), ($4000);|"},
        // Comments at the end of lines: an instruction's, those of its
        // operand bytes after it; a data line ends before a comment's address.
        DataCase{"EndOfLineComments", {0x3E, 0x01, 0xC9, 1, 2, 3, 4},
                    "b 4003-4006\ne 4000 one\ne 4001 inner\ne 4002 Рахунок\ne 4005 third\ne 4005\n",
                    "|START:|Mvi A, $01 ; one ; inner|RET ; \xD0\xE0\xF5\xF3\xED\xEE\xEA|DB $01, $02|DB $03, $04 ; third ; |",
                    "|START:|Ar($01); ; one ; inner|RET; ; \xD0\xE0\xF5\xF3\xED\xEE\xEA|DB($01), ($02);|"
                    "DB($03), ($04); ; third ; |"},
        // The meaning of a name inside the tape: a comment line before the
        // comments given for the address and its label line.
        // Comment lines of short texts, which their entries hold, and of
        // texts just longer: printable ASCII as it is, anything else echoed
        // (a control byte as ?, Cyrillic in Windows-1251) wherever it lies.
        DataCase{"ShortCommentTexts", {0x00, 0x00, 0xC9},
                 "; 4000 c\n; 4000 ab\n; 4000 abc\n; 4000 abcd\n; 4000 abcdefg\n; 4000 abcdefgh\n; 4000 abcdefghi\n"
                 "; 4001 \x01\n; 4001 a\x7F\n; 4001 abc\td\n; 4001 abcdefg\x1B\n; 4001 \x1B" "bcdefgh\n"
                 "; 4002 \xD1\x97\n; 4002 a\xD1\x97" "b\n; 4002 ~ }'\"\n; 4002 abcdefgh\x01\n",
                 "|START:|; c|; ab|; abc|; abcd|; abcdefg|; abcdefgh|; abcdefghi|Nop|; ?|; a?|; abc?d|; abcdefg?|; ?bcdefgh|"
                 "Nop|; \xBF|; a\xBF" "b|; ~ }'\"|; abcdefgh?|RET|",
                 "|START:|; c|; ab|; abc|; abcd|; abcdefg|; abcdefgh|; abcdefghi|Nop;|; ?|; a?|; abc?d|; abcdefg?|; ?bcdefgh|"
                 "Nop;|; \xBF|; a\xBF" "b|; ~ }'\"|; abcdefgh?|RET;|"},
        DataCase{"MeaningOfALabel", {0xCD, 0x04, 0x40, 0xC9, 0xC9}, "l 4004 Nothing ; does nothing\n; 4004 a comment\n",
                    "|START:|Call Nothing|RET||; does nothing|; a comment|Nothing:|RET|",
                    "|START:|CALL(Nothing);|RET;||; does nothing|; a comment|Nothing:|RET;|"}),
    [](const ::testing::TestParamInfo<DataCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tapelist::testing
