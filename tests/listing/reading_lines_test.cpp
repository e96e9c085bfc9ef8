// The lines made for reading: data in rows of N bytes (--bytes N, bytes N),
// text runs only where they look like words, up to 64 characters a line
// split after a space, and the screen's reading of a text line (--koi7,
// koi7) in Windows-1251, in both dialects.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>

#include "listing/dialects.h"
#include "listing/screen_text.h"
#include "pipeline.h"
#include "platform/cp1251.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

using cp1251::text;

// The body lines of a listing, "|" for CR LF: from the line after "Begin_:"
// to "end_:".
std::string bodyLines(const std::string& listing) {
    const std::size_t from = listing.find("Begin_:\r\n") + 9;
    std::string out;
    for (char c : listing.substr(from, listing.find("end_:") - from))
        out += c == '\r' ? std::string() : c == '\n' ? std::string("|") : std::string(1, c);
    return out;
}

std::string bytesOf(std::string_view s) { return std::string(s); }

TEST(ScreenText, ReadsKoi7AsTheScreenShowsIt) {
    std::string all;
    for (int b = 0x20; b <= 0x7E; ++b) all += static_cast<char>(b);
    LineText reading;
    appendScreenReading(reading, all);
    EXPECT_EQ(cp1251::toUtf8(std::string(reading.view())),
              " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
              "ЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧ");
    LineText task;
    appendScreenReading(task, "BA{A zAdA~A-zAbPATx CEKPETHyj");
    EXPECT_EQ(cp1251::toUtf8(std::string(task.view())), "BAШA ЗAДAЧA-ЗAБPATЬ CEKPETHЫЙ");
    EXPECT_TRUE(hasCyrillic("zAdA"));
    EXPECT_FALSE(hasCyrillic("GAME OVER [_]"));
}

struct WordsCase {
    const char* run;
    bool words;
};

TEST(ScreenText, TellsWordsFromPrintableBytes) {
    const WordsCase cases[] = {
        {"GAME OVER", true},
        {"SCORE 00100", true},              // digits count with the letters
        {"E}E PAZ? (d/n)", true},           // two thirds letters, digits and spaces
        {"BA{A zAdA~A-zAbPATx", true},      // KOI-7 letters are letters
        {"PRESSED", true},                  // one word of six or more
        {"GAME", false},                    // one word shorter than six
        {"TAe@X", false},                   // noise the old rule took
        {"\\~|(TH", false},                 // no three letters in a row
        {"It's me", false},                 // no three letters in a row
        {"0123", false},                    // digits alone
        {"A, B; C", false},                 // no three letters in a row
        {"#$%&()*+ ABC", false},            // less than two thirds wordlike
        {"ABC", false},                     // shorter than four
    };
    for (const WordsCase& c : cases) EXPECT_EQ(looksLikeWords(c.run), c.words) << c.run;
}

// The quick look that spares the listing the whole rule: false only where
// no run from the first byte looks like words, whatever byte ends it.
TEST(ScreenText, MayStartWordsWheneverARunFromTheStartLooksLikeWords) {
    const WordsCase cases[] = {
        {"GAME", true}, {"1. GAME", true}, {"ZZZ.", true}, {"ABC", false}, {"ABC\x01" "DEF", false},
        {"A1BC D", false}, {"AB CD EF GH", false}, {"", false}, {"\x01GAME OVER", false},
        {"1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 GAME", true},
    };
    for (const WordsCase& c : cases) EXPECT_EQ(mayStartWords(c.run), c.words) << c.run;
    std::mt19937 random(7);
    const std::string alphabet = "ABCXYZ`abz~ 0123.,!'\x01";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 24);
    for (int i = 0; i < 20000; ++i) {
        std::string bytes;
        for (std::size_t n = length(random); n > 0; --n) bytes += alphabet[pick(random)];
        for (std::size_t k = 1; k <= bytes.size(); ++k) {
            const std::string_view run = std::string_view(bytes).substr(0, k);
            if (run.find('\x01') != std::string_view::npos) break;
            if (looksLikeWords(run)) {
                ASSERT_TRUE(mayStartWords(bytes)) << bytes << " starts with " << run;
                break;
            }
        }
    }
}

struct RowCase {
    const char* label;
    std::vector<std::uint8_t> body;  // at 4000, run at 4000
    std::string control;
    const char* optionWord;
    std::string std;
    std::string alg;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.label; }

class ReadingLines : public ::testing::TestWithParam<RowCase> {};

TEST_P(ReadingLines, InBothDialects) {
    auto pipeline = makePipeline();
    TapeSpec spec;
    spec.body = GetParam().body;
    pipeline->load(makeTape(spec), GetParam().control);
    ASSERT_TRUE(pipeline->accepted);
    EXPECT_EQ(bodyLines(pipeline->list(kKr580Dialect, GetParam().optionWord)), GetParam().std);
    EXPECT_EQ(bodyLines(pipeline->list(kMadlDialect, GetParam().optionWord)), GetParam().alg);
}

const std::vector<std::uint8_t> kTenBytes = {0xC9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

std::vector<std::uint8_t> withText(std::vector<std::uint8_t> head, std::string_view text,
                                   std::vector<std::uint8_t> tail) {
    head.insert(head.end(), text.begin(), text.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// RET, then the bytes 1 to n.
std::vector<std::uint8_t> withBytes(int n) {
    std::vector<std::uint8_t> body = {0xC9};
    for (int i = 1; i <= n; ++i) body.push_back(static_cast<std::uint8_t>(i));
    return body;
}

// The lines of byte rows of the bytes 1, 2, ..., `sizes` of them a line.
std::string byteRows(bool alg, std::initializer_list<int> sizes) {
    std::string rows;
    int next = 1;
    for (const int size : sizes) {
        rows += alg ? "DB(" : "DB ";
        for (int i = 0; i < size; ++i, ++next) {
            char item[16];
            std::snprintf(item, sizeof item, "$%02X", next);
            if (i > 0) rows += alg ? "), (" : ", ";
            rows += item;
        }
        rows += alg ? ");|" : "|";
    }
    return rows;
}

const std::string kLong = "THE SNAKE GROWS WITH EVERY APPLE IT EATS; DO NOT BITE YOUR OWN TAIL OR THE WALL";

// Each tape starts with RET at 4000 (the run address); the data follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingLines,
    ::testing::Values(
        RowCase{"RowsOfN", kTenBytes, "bytes 4\n", "",
                "|START:|RET|DB $01, $02, $03, $04|DB $05, $06, $07, $08|DB $09, $0A|",
                "|START:|RET;|DB($01), ($02), ($03), ($04);|DB($05), ($06), ($07), ($08);|DB($09), ($0A);|"},
        RowCase{"BytesAloneIsEight", kTenBytes, "bytes\n", "",
                "|START:|RET|DB $01, $02, $03, $04, $05, $06, $07, $08|DB $09, $0A|",
                "|START:|RET;|DB($01), ($02), ($03), ($04), ($05), ($06), ($07), ($08);|DB($09), ($0A);|"},
        RowCase{"RowsEndAtLabelAndComment", kTenBytes, "bytes 64\nl 4004 Here\n; 4008 the last three\n", "",
                "|START:|RET|DB $01, $02, $03||Here:|DB $04, $05, $06, $07|; the last three|DB $08, $09, $0A|",
                "|START:|RET;|DB($01), ($02), ($03);||Here:|DB($04), ($05), ($06), ($07);|; the last three|"
                "DB($08), ($09), ($0A);|"},
        RowCase{"ARangeDecides", kTenBytes, "bytes 4\nb 4003-4005 1\nw 4006-4009\n", "",
                "|START:|RET|DB $01, $02|DB $03|DB $04|DB $05|DW $0706, $0908|DB $0A|",
                "|START:|RET;|DB($01), ($02);|DB($03);|DB($04);|DB($05);|DW($0706), ($0908);|DB($0A);|"},
        RowCase{"AnnotatedStaysOneByteALine", {0xC9, 1, 2}, "bytes 4\n", "/A",
                "|START:|{ $4000 / 16384 }     RET|{ $4001 / 16385 }     DB $01|"
                "{ $4002 / 16386 }     DB $02|",
                "|START:|{ $4000 / 16384 }     RET;|{ $4001 / 16385 }     DB($01);|"
                "{ $4002 / 16386 }     DB($02);|"},
        RowCase{"RowEndsBeforeWords", withText({0xC9, 1, 'T', 'A', 'e', '@', 'X', 2}, "GAME OVER", {0, 3}),
                "bytes 16\ntext\n", "",
                "|START:|RET|DB $01, $54, $41, $65, $40, $58, $02|DB 'GAME OVER'|DB $00, $03|",
                "|START:|RET;|DB($01), ($54), ($41), ($65), ($40), ($58), ($02);|DB 'GAME OVER';|DB($00), ($03);|"},
        RowCase{"LongTextSplitAfterASpace", withText({0xC9}, kLong, {0}), "text\n", "",
                "|START:|RET|DB 'THE SNAKE GROWS WITH EVERY APPLE IT EATS; DO NOT BITE YOUR OWN '|"
                "DB 'TAIL OR THE WALL'|DB $00|",
                "|START:|RET;|DB 'THE SNAKE GROWS WITH EVERY APPLE IT EATS; DO NOT BITE YOUR OWN ';|"
                "DB 'TAIL OR THE WALL';|DB($00);|"},
        RowCase{"NoSpaceCutAt64", withText({0xC9}, std::string(70, 'Z'), {}), "text\n", "",
                "|START:|RET|DB '" + std::string(64, 'Z') + "'|DB 'ZZZZZZ'|",
                "|START:|RET;|DB '" + std::string(64, 'Z') + "';|DB 'ZZZZZZ';|"},
        RowCase{"ScreenReading", withText({0xC9}, "BA{A zAdA~A", {0, 'N', 'E', 'W', ' ', 'G', 'A', 'M', 'E', 0}),
                "text\nkoi7\n", "",
                bytesOf(text<u8"|START:|RET|DB 'BA{A zAdA~A' ; BAШA ЗAДAЧA|DB $00|DB 'NEW GAME'|DB $00|">),
                bytesOf(text<u8"|START:|RET;|DB 'BA{A zAdA~A'; ; BAШA ЗAДAЧA|DB($00);|DB 'NEW GAME';|DB($00);|">)},
        // Rows at the most one line holds, and past it shared out evenly
        // among as few lines as hold them.
        RowCase{"FiftyBytesOnOneLine", withBytes(50), "bytes 50\n", "", "|START:|RET|" + byteRows(false, {50}),
                "|START:|RET;|" + byteRows(true, {25, 25})},
        RowCase{"FiftyOneBytesOnTwo", withBytes(51), "bytes 51\n", "", "|START:|RET|" + byteRows(false, {26, 25}),
                "|START:|RET;|" + byteRows(true, {26, 25})},
        RowCase{"SixtyFourBytesOnTwo", withBytes(64), "bytes 64\n", "", "|START:|RET|" + byteRows(false, {32, 32}),
                "|START:|RET;|" + byteRows(true, {32, 32})},
        RowCase{"ScreenReadingOfATextRange", withText({0xC9}, "d/n", {}), "koi7\nt 4001-4003\n", "",
                bytesOf(text<u8"|START:|RET|DB 'd/n' ; Д/Н|">),
                bytesOf(text<u8"|START:|RET;|DB 'd/n'; ; Д/Н|">)}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tapelist::testing
