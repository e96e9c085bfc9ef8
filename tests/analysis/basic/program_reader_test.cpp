// The reader of stored BASIC lines: where it stops and why, the lines it
// reads up to there, the token bytes that name no keyword; and which bytes
// of a line's text are tokens.
#include <gtest/gtest.h>

#include "analysis/basic/line_bytes.h"
#include "analysis/basic/program_reader.h"
#include "analysis/basic/text_reader.h"
#include "basic_tapes.h"

namespace tapelist::basic {
namespace {

using testing::basicLine;

std::vector<std::uint8_t> joined(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// stopOffset is where the line or link that ended the reading starts. bytesFrom is where the bytes
// outside the program begin: 2 past stopOffset when an end link was found, the same offset
// otherwise.
struct ReaderCase {
    const char* label;
    std::vector<std::uint8_t> program;
    Stop stop;
    std::size_t stopOffset;
    std::size_t lines;
    std::size_t bytesFrom;
};

TEST(ProgramReader, StopsWhereTheLinesStopMakingSense) {
    const std::vector<std::uint8_t> rem = {0x8E, ' ', 't', 'e', 's', 't'};  // REM ТЕСТ: the line is 11 bytes
    const std::vector<std::uint8_t> end = {0x00, 0x00};
    // The links imply a program that starts at 0x1723. An 11-byte line there must link to 0x172E,
    // and the next one to 0x1739. LinkOneShort names 0x172D, the line's own closing zero.
    // LinkJustPastTape has 13 bytes, so 0x1730 is the first address after them. In NoZero the link
    // also points past the six bytes, yet the missing zero is the reason reported.
    const ReaderCase cases[] = {
        {"Whole", joined({basicLine(0x172E, 10, rem), basicLine(0x1739, 20, rem), end, {0, 0, 0}}), Stop::endLink, 22, 2, 24},
        {"Empty", end, Stop::endLink, 0, 0, 2},
        {"NoBytes", {}, Stop::noEndLink, 0, 0, 0},
        {"OneByte", {0x00}, Stop::noEndLink, 0, 0, 0},
        {"LinkToItself", joined({basicLine(0x1723, 10, rem), end}), Stop::linkBackwards, 0, 0, 0},
        {"LinkBack", joined({basicLine(0x172E, 10, rem), basicLine(0x1724, 20, rem), end}), Stop::linkBackwards, 11, 1, 11},
        {"LinkJustPastTape", joined({basicLine(0x1730, 10, rem), end}), Stop::linkPastTape, 0, 0, 0},
        {"LinkOneShort", joined({basicLine(0x172D, 10, rem), end}), Stop::linkIntoLine, 0, 0, 0},
        {"LinkOverALine", joined({basicLine(0x1739, 10, rem), basicLine(0x1739, 20, rem), end}), Stop::linkIntoLine, 0, 0, 0},
        {"NoZero", {0x2E, 0x17, 0x0A, 0x00, 0x8E, ' '}, Stop::noLineEnd, 0, 0, 0},
        {"NumberCut", {0x2E, 0x17, 0x0A}, Stop::noLineEnd, 0, 0, 0},
        {"EndsAfterALine", basicLine(0x172E, 10, rem), Stop::noEndLink, 11, 1, 11},
    };
    for (const ReaderCase& c : cases) {
        ProgramReading reading;
        readProgram(c.program, reading);
        EXPECT_EQ(reading.stop, c.stop) << c.label;
        EXPECT_EQ(reading.stopOffset, c.stopOffset) << c.label;
        EXPECT_EQ(reading.lines.size(), c.lines) << c.label;
        EXPECT_EQ(reading.bytesFrom(), c.bytesFrom) << c.label;
    }
}

// Link, number, two text bytes and the zero make 7 bytes, so the second line starts at offset 7.
// textEnd is the offset of the closing zero: 4 + 2 = 6, then 7 + 4 + 1 = 12.
TEST(ProgramReader, ReadsEachLinesNumberAndTextEnd) {
    ProgramReading reading;
    readProgram(joined({basicLine(0x172A, 10, {0x95, '1'}), basicLine(0x1730, 65535, {'A'}), {0, 0}}), reading);
    ASSERT_EQ(reading.lines.size(), 2u);
    EXPECT_EQ(reading.lines[0].offset, 0u);
    EXPECT_EQ(reading.lines[0].textEnd, 6u);
    EXPECT_EQ(reading.lines[0].number, 10);
    EXPECT_EQ(reading.lines[1].offset, 7u);
    EXPECT_EQ(reading.lines[1].textEnd, 12u);
    EXPECT_EQ(reading.lines[1].number, 65535);
    EXPECT_EQ(reading.unknownTokens, 0u);
}

TEST(ProgramReader, CountsTokensWithoutKeywordOutsideTextOnly) {
    ProgramReading reading;
    // EE and the @@ slot B5 as tokens; FF inside quotes and after REM is a character.
    readProgram(joined({basicLine(0x172D, 10, {'X', 0xEE, '"', 0xFF, '"'}), basicLine(0x1735, 20, {0xB5, 0x8E, 0xFF}),
                        {0, 0}}),
                reading);
    EXPECT_EQ(reading.stop, Stop::endLink);
    EXPECT_EQ(reading.unknownTokens, 2u);
    // The offset counts from the start of the program: two link bytes, two number bytes and the X
    // come before 0xEE.
    EXPECT_EQ(reading.firstUnknownToken, 5u);
}

// Which bytes of a text are tokens: "T" a token, "." a character.
std::string tokenMask(const std::vector<std::uint8_t>& text) {
    std::string mask;
    // One character is added per call, so a byte that the walk skipped or visited twice would
    // change the mask's length and fail the comparison.
    walkLineText(text, [&](std::size_t, std::uint8_t, bool isToken) { mask.push_back(isToken ? 'T' : '.'); });
    return mask;
}

// REM (0x8E) turns the rest of the line into characters, while DATA (0x83) does so only up to a
// colon outside quotes. The REM and DATA bytes are tokens themselves.
TEST(LineText, BytesAboveTheAsciiAreTokensOnlyOutsideQuotesRemAndData) {
    const struct {
        const char* label;
        std::vector<std::uint8_t> text;
        const char* mask;
    } cases[] = {
        {"Tokens", {0x95, 'A', 0xC3, 0x88}, "T.TT"},
        {"Quotes", {0x95, '"', 0x95, 0xFF, '"', 0x95}, "T....T"},
        {"UnclosedQuote", {'"', 0x95, 0x95}, "..."},
        {"Rem", {0x8E, ' ', 0x95, '"', 0x95}, "T...."},
        {"DataToColon", {0x83, '1', 0x95, ':', 0x95}, "T...T"},
        {"DataColonInQuotes", {0x83, '"', ':', 0x95, '"', 0x95, ':', 0x88}, "T......T"},
        {"RemAfterStatement", {0x95, ':', 0x8E, 0x88}, "T.T."},
    };
    for (const auto& c : cases) EXPECT_EQ(tokenMask(c.text), c.mask) << c.label;
}

// Only a line feed starts a new line; the carriage return stays in the text. The end mark 0x1A
// sits at offset 7, which becomes textEnd, and what follows it is ignored. Without a mark textEnd
// is the size. The same reading is used three times, so each call must drop the earlier line
// starts.
TEST(TextReader, SplitsAtLineFeedsUpToTheEndMark) {
    const std::vector<std::uint8_t> text = {'1', '0', 0x0D, 0x0A, '2', 0x0A, '3', 0x1A, 'X', 0x0A};
    TextReading reading;
    readTextProgram(text, reading);
    EXPECT_EQ(reading.lineStarts, (std::vector<std::size_t>{0, 4, 6}));
    EXPECT_EQ(reading.textEnd, 7u);
    readTextProgram(std::vector<std::uint8_t>{'A', 0x0D}, reading);
    EXPECT_EQ(reading.lineStarts, (std::vector<std::size_t>{0}));
    EXPECT_EQ(reading.textEnd, 2u);
    readTextProgram(std::vector<std::uint8_t>{0x1A}, reading);
    EXPECT_TRUE(reading.lineStarts.empty());
}

}  // namespace
}  // namespace tapelist::basic
