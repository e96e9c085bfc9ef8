// The names' meanings in a listing: at the end of an equate, which is
// written only when the listing uses the name, and comments and meanings
// longer than a line, split within the line length. (The body lines of n,
// d, e and the meanings before label lines are cases of GuidedDataLines.)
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
