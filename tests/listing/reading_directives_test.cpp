// The directives made for reading a listing, in both dialects: n keeps an
// operand or word a number, d lists data pointers with labels and traces
// nothing, e ends a line with a comment (on an operand byte, the line of
// its instruction), and a name's meaning stands before its label line and
// at the end of its equate, which is written only when the listing uses it.
#include <gtest/gtest.h>

#include "listing/dialects.h"
#include "listing_text.h"
#include "pipeline.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// The equates: the lines between the frame's rule and "org".
std::string equatesOf(const std::string& listing) {
    const std::string rule = "------------------------------------------\r\n\r\n";
    const std::size_t from = listing.find(rule) + rule.size();
    return listing.substr(from, listing.find("org $") - from);
}

struct ReadingCase {
    const char* label;
    std::vector<std::uint8_t> body;  // at 4000, run at 4000
    std::string control;
    std::string std;  // the body lines, "|" for CR LF
    std::string alg;
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.label; }

class ReadingDirectives : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingDirectives, InBothDialects) {
    auto pipeline = makePipeline();
    TapeSpec spec;
    spec.body = GetParam().body;
    pipeline->load(makeTape(spec), GetParam().control);
    ASSERT_TRUE(pipeline->accepted);
    EXPECT_EQ(barLines(bodyOf(pipeline->list(kKr580Dialect, ""))), GetParam().std);
    EXPECT_EQ(barLines(bodyOf(pipeline->list(kMadlDialect, ""))), GetParam().alg);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingDirectives,
    ::testing::Values(
        // Without n the count is a label, L4003, and RET gets its label line.
        ReadingCase{"CountWithoutNumber", {0x01, 0x03, 0x40, 0xC9}, "",
                    "|START:|Lxi B, L4003||L4003:|RET|", "|START:|BCr(L4003);||L4003:|RET;|"},
        ReadingCase{"CountAsANumber", {0x01, 0x03, 0x40, 0xC9}, "n 4000\n", "|START:|Lxi B, $4003|RET|",
                    "|START:|BCr($4003);|RET;|"},
        // A name is not written either; the operand's _w form follows W.
        ReadingCase{"NamedCountAsANumber", {0x21, 0x09, 0xF8, 0xC9}, "l F809 PUTCH\nn 4000\n",
                    "|START:|Lxi H, $F809|RET|", "|START:|HLr($F809);|RET;|"},
        // A jump given with n stays code, and its target keeps its label.
        ReadingCase{"JumpAsANumber", {0xC3, 0x03, 0x40, 0xC9}, "n 4000\n", "|START:|JMP $4003||L4003:|RET|",
                    "|START:|GOTO_($4003);||L4003:|RET;|"},
        // d labels every word that lies in the tape and traces none: the
        // RET it points to stays a data byte.
        ReadingCase{"DataPointers", {0xC9, 0x05, 0x40, 0x09, 0xF8, 0xC9}, "d 4001-4004\n",
                    "|START:|RET|DW L4005, $F809||L4005:|DB $C9|",
                    "|START:|RET;|DW(L4005), ($F809);||L4005:|DB($C9);|"},
        ReadingCase{"DataPointerAsANumber", {0xC9, 0x05, 0x40, 0x05, 0x40, 0xC9}, "d 4001-4004\nn 4003\n",
                    "|START:|RET|DW L4005, $4005||L4005:|DB $C9|",
                    "|START:|RET;|DW(L4005), ($4005);||L4005:|DB($C9);|"},
        ReadingCase{"WordAsANumber", {0xC9, 0x00, 0x40, 0x00, 0x40}, "w 4001-4004\nl 4000 Here\nn 4003\n",
                    "|START:||Here:|RET|DW Here, $4000|", "|START:||Here:|RET;|DW(Here), ($4000);|"},
        // Comments at the end of lines: an instruction's, those of its
        // operand bytes after it; a data line ends before a comment's address.
        ReadingCase{"EndOfLineComments", {0x3E, 0x01, 0xC9, 1, 2, 3, 4},
                    "b 4003-4006\ne 4000 one\ne 4001 inner\ne 4002 Рахунок\ne 4005 third\ne 4005\n",
                    "|START:|Mvi A, $01 ; one ; inner|RET ; \xD0\xE0\xF5\xF3\xED\xEE\xEA|DB $01, $02|DB $03, $04 ; third ; |",
                    "|START:|Ar($01); ; one ; inner|RET; ; \xD0\xE0\xF5\xF3\xED\xEE\xEA|DB($01), ($02);|"
                    "DB($03), ($04); ; third ; |"},
        // The meaning of a name inside the tape: a comment line before the
        // comments given for the address and its label line.
        ReadingCase{"MeaningOfALabel", {0xCD, 0x04, 0x40, 0xC9, 0xC9}, "l 4004 Nothing ; does nothing\n; 4004 a comment\n",
                    "|START:|Call Nothing|RET||; does nothing|; a comment|Nothing:|RET|",
                    "|START:|CALL(Nothing);|RET;||; does nothing|; a comment|Nothing:|RET;|"}),
    [](const ::testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.label); });

struct EquateCase {
    const char* label;
    std::vector<std::uint8_t> body;  // at 4000, run at 4000
    std::string control;
    std::string equates;  // the lines before org, "|" for CR LF
};

void PrintTo(const EquateCase& c, std::ostream* os) { *os << c.label; }

class EquatesWithMeanings : public ::testing::TestWithParam<EquateCase> {};

TEST_P(EquatesWithMeanings, AreTheOnesTheListingUses) {
    auto pipeline = makePipeline();
    TapeSpec spec;
    spec.body = GetParam().body;
    pipeline->load(makeTape(spec), GetParam().control);
    ASSERT_TRUE(pipeline->accepted);
    for (const ListingDialect* dialect : {&kKr580Dialect, &kMadlDialect})
        for (const std::string word : {"", "/LW"})
            EXPECT_EQ(barLines(equatesOf(pipeline->list(*dialect, word))), GetParam().equates) << word;
}

// Call $F809; RET, and two words $F803, $BE10 after it.
const std::vector<std::uint8_t> kRomUser = {0xCD, 0x09, 0xF8, 0xC9, 0x03, 0xF8, 0x10, 0xBE};

INSTANTIATE_TEST_SUITE_P(
    Cases, EquatesWithMeanings,
    ::testing::Values(
        // Without meanings every name outside the tape is an equate, as always.
        EquateCase{"WithoutMeaningsAll", kRomUser, "l F809 PUTCH\nl F803 GETCH\nl F836 CLRSCR\n",
                   "GETCH = $F803|PUTCH = $F809|CLRSCR = $F836||"},
        EquateCase{"WithMeaningsOnlyTheUsed", kRomUser,
                   "l F809 PUTCH ; print the character in A\nl F803 GETCH ; read a key\nl F836 CLRSCR ; clear\n",
                   "PUTCH = $F809 ; print the character in A||"},
        // A word names GETCH in a word range; an unused name without a
        // meaning keeps its equate. (Under A, B or C the words are DB
        // lines, and GETCH is not used.)
        EquateCase{"UsedByAWord", kRomUser, "w 4004-4007\nl F803 GETCH ; read a key\nl F836 CLRSCR ; clear\nl BE10 KEYB_CODE\n",
                   "KEYB_CODE = $BE10|GETCH = $F803 ; read a key||"},
        // An operand given with n uses no name.
        EquateCase{"NotUsedAsANumber", kRomUser, "n 4000\nl F809 PUTCH ; print\n", ""},
        // A meaning in Windows-1251; one too long for a line goes on in
        // comment lines after the equate.
        EquateCase{"MeaningInCyrillic", kRomUser, "l F809 PUTCH ; друк\n", "PUTCH = $F809 ; \xE4\xF0\xF3\xEA||"},
        EquateCase{"LongMeaningWraps", kRomUser, "l F809 PUTCH ; " + std::string(230, 'x') + " " + std::string(20, 'y') + "\n",
                   "PUTCH = $F809 ; " + std::string(230, 'x') + "|; " + std::string(20, 'y') + "||"}),
    [](const ::testing::TestParamInfo<EquateCase>& info) { return std::string(info.param.label); });

// No line of a listing passes 255 bytes with its CR LF, however long the
// comments at the ends of its lines and the meanings before its labels;
// the whole text of each is there.
TEST(ReadingDirectives, LongCommentsWrapWithinTheLineLength) {
    auto pipeline = makePipeline();
    TapeSpec spec;
    spec.body = {0xCD, 0x04, 0x40, 0xC9, 0xC9, 1, 2};
    std::string words;
    for (int i = 0; i < 120; ++i) words += "word" + std::to_string(i) + " ";
    const std::string unbroken(600, 'z');
    pipeline->load(makeTape(spec), "b 4005-4006\nl 4004 Nothing ; " + words + "\ne 4000 " + words + "\ne 4001 " + unbroken +
                                       "\ne 4005 " + words + "\n");
    ASSERT_TRUE(pipeline->accepted);
    for (const ListingDialect* dialect : {&kKr580Dialect, &kMadlDialect})
        for (const std::string word : {"", "/ABC"}) {
            const std::string listing = pipeline->list(*dialect, word);
            std::size_t longest = 0, letters = 0;
            for (std::size_t from = 0; from < listing.size();) {
                const std::size_t end = listing.find("\r\n", from);
                ASSERT_NE(end, std::string::npos);
                longest = std::max(longest, end + 2 - from);
                from = end + 2;
            }
            for (char c : listing) letters += c == 'z';
            EXPECT_LE(longest, 255u) << word;
            EXPECT_EQ(letters, unbroken.size()) << word;
            // Every word of the long texts, three times, in order where it was split.
            std::size_t found = 0;
            for (std::size_t at = listing.find("word119"); at != std::string::npos; at = listing.find("word119", at + 1))
                ++found;
            EXPECT_EQ(found, 3u) << word;
        }
}

}  // namespace
}  // namespace tapelist::testing
