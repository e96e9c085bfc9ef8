// Lines too long for one listing line: data lines of many bytes, word lines
// of long names and long comments are split over several lines, each
// within 255 bytes with its CR LF, and no line is ever cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listing/dialects.h"
#include "pipeline.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// The lines of a listing without their CR LF; a failure for any line
// longer than 255 bytes with it, and for a CR or LF not in a CR LF.
::testing::AssertionResult splitLines(const std::string& listing, std::vector<std::string>& lines) {
    lines.clear();
    for (std::size_t from = 0; from < listing.size();) {
        const std::size_t end = listing.find("\r\n", from);
        if (end == std::string::npos) return ::testing::AssertionFailure() << "the listing ends without CR LF";
        const std::string line = listing.substr(from, end - from);
        if (line.find_first_of("\r\n") != std::string::npos)
            return ::testing::AssertionFailure() << "a lone CR or LF in line " << lines.size() + 1;
        if (line.size() + 2 > 255)
            return ::testing::AssertionFailure() << "line " << lines.size() + 1 << " has " << line.size() + 2
                                                 << " bytes: " << line.substr(0, 60) << "...";
        lines.push_back(line);
        from = end + 2;
    }
    return ::testing::AssertionSuccess();
}

// The body lines, from the one after "Begin_:" to the one before "end_:".
std::vector<std::string> bodyLines(const std::vector<std::string>& lines) {
    std::vector<std::string> body;
    bool inBody = false;
    for (const std::string& line : lines) {
        if (line == "end_:") break;
        if (inBody) body.push_back(line);
        if (line == "Begin_:") inBody = true;
    }
    return body;
}

std::string hexByte(int value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {'$', kDigits[value >> 4], kDigits[value & 0xF]};
}

// "DB $00, $01" or "DB($00), ($01);" for the bytes first..last.
std::string byteList(const ListingDialect& dialect, int first, int last) {
    std::string line(dialect.byteListHead);
    for (int b = first; b <= last; ++b) line += (b == first ? "" : std::string(dialect.listSeparator)) + hexByte(b);
    return line + std::string(dialect.listTail);
}

struct DialectCase {
    const char* name;
    const ListingDialect* dialect;
};
constexpr DialectCase kDialects[] = {{"std", &kKr580Dialect}, {"alg", &kMadlDialect}};

// RET at 4000, then the bytes 00 to 3F.
std::vector<std::uint8_t> retThenCountingBytes() {
    TapeSpec spec;
    spec.body.push_back(0xC9);
    for (int b = 0; b < 64; ++b) spec.body.push_back(static_cast<std::uint8_t>(b));
    return makeTape(spec);
}

// Every width of b: the bytes in order, on one line where it fits and
// shared out evenly where it does not; every option word keeps lines whole.
TEST(LongLines, EveryByteLineWidthKeepsEachLineWhole) {
    for (const DialectCase& d : kDialects) {
        for (int width = 1; width <= 64; ++width) {
            SCOPED_TRACE(std::string(d.name) + " b 4001-4040 " + std::to_string(width));
            auto pipeline = makePipeline();
            pipeline->load(retThenCountingBytes(), "b 4001-4040 " + std::to_string(width) + "\n");
            for (const char* word : {"", "/L", "/W", "/LW", "/A", "/ABC"}) {
                std::vector<std::string> lines;
                ASSERT_TRUE(splitLines(pipeline->list(*d.dialect, word), lines)) << word;
                if (*word != '\0' && word[1] == 'A') continue;  // one byte to a line, annotated
                std::string expected;
                for (int first = 0; first < 64; first += width) {
                    const int last = std::min(first + width, 64) - 1;
                    const std::string whole = byteList(*d.dialect, first, last);
                    if (whole.size() + 2 <= 255 || first == last) {
                        expected += (first == last ? std::string(d.dialect->dataHead) + hexByte(first).substr(1) +
                                                         std::string(d.dialect->dataTail)
                                                   : whole) + "|";
                        continue;
                    }
                    const int half = (last - first + 2) / 2;  // two lines hold at most 64 bytes
                    expected += byteList(*d.dialect, first, first + half - 1) + "|" +
                                byteList(*d.dialect, first + half, last) + "|";
                }
                std::string body;
                for (const std::string& line : bodyLines(lines)) body += line + "|";
                const std::string head = std::string("|START:|") + (d.dialect == &kKr580Dialect ? "RET|" : "RET;|");
                EXPECT_EQ(body, head + expected) << word;
            }
        }
    }
}

// Four words that name addresses with names of 64 characters: two lines
// of two names, in both dialects.
TEST(LongLines, WordLineOfFourLongestNamesIsSplitInTwo) {
    TapeSpec spec;
    spec.body = {0xC9, 0x09, 0xF8, 0x0A, 0xF8, 0x0B, 0xF8, 0x0C, 0xF8};
    std::string control = "w 4001-4008\n";
    std::vector<std::string> names;
    for (const char* address : {"F809", "F80A", "F80B", "F80C"}) {
        names.push_back(std::string("N") + address + std::string(59, 'x'));
        control += std::string("l ") + address + " " + names.back() + "\n";
    }
    auto pipeline = makePipeline();
    pipeline->load(makeTape(spec), control);
    ASSERT_TRUE(pipeline->accepted);
    const std::string std2 = "DW " + names[0] + ", " + names[1], std3 = "DW " + names[2] + ", " + names[3];
    const std::string alg2 = "DW(" + names[0] + "), (" + names[1] + ");",
                      alg3 = "DW(" + names[2] + "), (" + names[3] + ");";
    for (const char* word : {"", "/LW"}) {
        std::vector<std::string> lines;
        ASSERT_TRUE(splitLines(pipeline->list(kKr580Dialect, word), lines));
        EXPECT_EQ(bodyLines(lines), (std::vector<std::string>{"", "START:", "RET", std2, std3})) << word;
        ASSERT_TRUE(splitLines(pipeline->list(kMadlDialect, word), lines));
        EXPECT_EQ(bodyLines(lines), (std::vector<std::string>{"", "START:", "RET;", alg2, alg3})) << word;
    }
}

struct CommentCase {
    const char* label;
    std::string comment;                // after "; 4000 " in the control file
    const char* optionWord;
    std::vector<std::string> expected;  // the comment lines in the listing
};

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A comment that fits keeps its one line; a longer one goes on as many
// lines as it takes, broken at a space in the second half of a line or,
// without one, where the line is full; under columns the lines are shorter.
TEST(LongLines, LongCommentsGoOnSeveralLines) {
    const std::string x251(251, 'x'), x252(252, 'x');
    const std::string words = repeated("word ", 60) + "end";  // 303 characters
    // "Ж" is two bytes of UTF-8 and one of Windows-1251.
    const std::string cyrillic = repeated("\xD0\x96", 300), shownCyrillic(300, '\xC6');
    const CommentCase cases[] = {
        {"Fits", x251, "", {"; " + x251}},
        {"OneMoreThanFits", x252, "", {"; " + x251, "; x"}},
        {"BrokenAtASpace", words, "", {"; " + repeated("word ", 50).substr(0, 249), "; " + repeated("word ", 10) + "end"}},
        {"CharactersNotBytes", cyrillic, "", {"; " + shownCyrillic.substr(0, 251), "; " + shownCyrillic.substr(251)}},
        // The room is counted in echoed characters: 200 of them in 400 bytes
        // fit; 256 in 512 bytes (the most echoed on the stack) do not.
        {"EchoedCharactersFit", repeated("\xD0\x96", 200), "", {"; " + std::string(200, '\xC6')}},
        {"LongestEchoedOnTheStack", repeated("\xD0\x96", 256), "", {"; " + std::string(251, '\xC6'), "; " + std::string(5, '\xC6')}},
        // Printable runs read eight bytes at a time, then a byte to echo.
        {"EchoAfterAWholeWord", "abcdefgh\xD0\x96\tz", "", {"; abcdefgh\xC6?z"}},
        {"FitsUnderColumns", std::string(220, 'x'), "/ABC", {std::string(31, ' ') + "; " + std::string(220, 'x')}},
        {"UnderColumns", x252, "/ABC", {std::string(31, ' ') + "; " + std::string(220, 'x'), std::string(31, ' ') + "; " + std::string(32, 'x')}},
        {"ManyLines", std::string(1000, 'y'), "", {"; " + std::string(251, 'y'), "; " + std::string(251, 'y'),
                                                   "; " + std::string(251, 'y'), "; " + std::string(247, 'y')}},
    };
    for (const CommentCase& c : cases) {
        SCOPED_TRACE(c.label);
        TapeSpec spec;
        spec.body = {0xC9};
        auto pipeline = makePipeline();
        pipeline->load(makeTape(spec), "; 4000 " + c.comment + "\n");
        ASSERT_TRUE(pipeline->accepted);
        std::vector<std::string> lines;
        ASSERT_TRUE(splitLines(pipeline->list(kKr580Dialect, c.optionWord), lines));
        std::vector<std::string> comments;
        for (const std::string& line : bodyLines(lines))
            if (line.find(';') != std::string::npos) comments.push_back(line);
        EXPECT_EQ(comments, c.expected);
    }
}

}  // namespace
}  // namespace tapelist::testing
