// The whole listing: header comments, the statements that rebuild the tape
// header, and the body walk with its labels, START and data lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "golden.h"
#include "listing/dialects.h"
#include "pipeline.h"
#include "program_runner.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

std::string spaces(std::size_t n) { return std::string(n, ' '); }

// No label anywhere: NOP, RET.
TapeSpec plainTape() { return {.name = "ABC   ", .body = {0x00, 0xC9}}; }

// The run address 0x4001 lies inside MVI A at 0x4000; LDA makes the data
// byte at 0x400B a label; the LXI at 0x400C would need 0x400E, one past end.
TapeSpec skippedRunTape() {
    return {.start = 0x4000, .end = 0x400D, .run = 0x4001, .name = "SKIP  ",
            .body = {0x3E, 0x00,          // 4000 MVI A,00 (4001: NOP, the run address)
                     0x3A, 0x0B, 0x40,    // 4002 LDA 400B
                     0xC2, 0x00, 0x40,    // 4005 JNZ 4000
                     0xC3, 0x0C, 0x40,    // 4008 JMP 400C
                     0x55,                // 400B data
                     0x21, 0x34,          // 400C LXI H, cut by end
                     0x12}};              // 400E the byte after the program
}

// Labels on inner bytes of two three-byte and one two-byte instruction.
TapeSpec markersTape() {
    return {.name = "MARKS ",
            .body = {0x21, 0x05, 0x40,    // 4000 LXI H,4005
                     0x32, 0x10, 0x40,    // 4003 STA 4010
                     0x2A, 0x0A, 0x40,    // 4006 LHLD 400A
                     0x3E, 0x07,          // 4009 MVI A,07
                     0x22, 0x07, 0x40,    // 400B SHLD 4007
                     0xC9,                // 400E RET
                     0x00, 0xFF}};        // 400F data, 4010 data
}

struct GoldenCase {
    const char* label;
    TapeSpec (*tape)();
    bool alg;
    const char* optionWord;
    const char* fileName;
    const char* golden;
};

class FrameGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(FrameGolden, InProcess) {
    const GoldenCase& c = GetParam();
    const std::string listing =
        listTape(makeTape(c.tape()), c.alg ? kMadlDialect : kKr580Dialect, c.optionWord, c.fileName);
    EXPECT_TRUE(matchesGolden(listing, c.golden));
}

TEST_P(FrameGolden, ThroughTheProgram) {
    const GoldenCase& c = GetParam();
    TempDir dir;
    writeBytes(dir.file(c.fileName), makeTape(c.tape()));
    std::vector<std::string> arguments{c.fileName};
    if (*c.optionWord != '\0') arguments.push_back(c.optionWord);
    RunResult result = runProgram(c.alg ? algProgram() : stdProgram(), arguments, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    const auto bytes = readBytes(dir.file("Project.asm"));
    EXPECT_TRUE(matchesGolden(std::string(bytes.begin(), bytes.end()), c.golden));
}

INSTANTIATE_TEST_SUITE_P(
    Tapes, FrameGolden,
    ::testing::Values(
        GoldenCase{"plain", plainTape, false, "", "plain.lvt", "frame-plain-std.golden"},
        GoldenCase{"skippedRun", skippedRunTape, false, "", "skip.lvt", "frame-skipped-run-std.golden"},
        GoldenCase{"skippedRunAlgABC", skippedRunTape, true, "/ABC", "skip.lvt",
                   "frame-skipped-run-alg-ABC.golden"},
        GoldenCase{"markersABC", markersTape, false, "/ABC", "marks.lvt", "frame-markers-std-ABC.golden"},
        GoldenCase{"markersAB", markersTape, false, "/AB", "marks.lvt", "frame-markers-std-AB.golden"},
        GoldenCase{"markersAlg", markersTape, true, "", "marks.lvt", "frame-markers-alg.golden"}),
    [](const auto& info) { return std::string(info.param.label); });

std::string list(const TapeSpec& spec, const std::string& optionWord = "") {
    return listTape(makeTape(spec), kKr580Dialect, optionWord);
}

// The text from "Begin_:" to the end.
std::string body(const std::string& listing) { return listing.substr(listing.find("Begin_:\r\n")); }

TEST(Frame, WithoutALabelTwoEmptyLinesPrecedeUse16) {
    EXPECT_NE(list(plainTape()).find(" (16384) }\r\n\r\n\r\nuse16\r\n"), std::string::npos);
}

TEST(Frame, WithALabelOneEmptyLinePrecedesUse16) {
    EXPECT_NE(list(markersTape()).find(" (16384) }\r\n\r\nuse16\r\n"), std::string::npos);
    // A label that only the seed word makes (CALL target 0x4002) counts too.
    const std::string seeded = list({.body = {0x02, 0x40, 0xC9}});
    EXPECT_NE(seeded.find(" (16384) }\r\n\r\nuse16\r\n"), std::string::npos) << seeded;
    EXPECT_NE(seeded.find("\r\nL4002:\r\nRET\r\n"), std::string::npos) << seeded;
}

TEST(Frame, TrimStillWorksAfterACutFirstLine) {
    // The first line has lost its CR LF; the empty line after the comments
    // is still the one removed.
    const std::string listing =
        listTape(makeTape(markersTape()), kKr580Dialect, "", std::string(240, 'n'));
    EXPECT_NE(listing.find(" (16384) }\r\n\r\nuse16\r\n"), std::string::npos);
    EXPECT_EQ(listing.find(" (16384) }\r\n\r\n\r\nuse16"), std::string::npos);
}

TEST(Frame, RunAtStartWithCode) {
    EXPECT_EQ(body(list(plainTape())), "Begin_:\r\n\r\nSTART:\r\nNop\r\nRET\r\nend_:\r\n");
    EXPECT_NE(list(plainTape()).find("\r\norg $4000\r\nBegin_:\r\n\r\nSTART:\r\nNop\r\n"), std::string::npos);
}

TEST(Frame, StartComesBeforeTheLabelLineOfTheSameAddress) {
    const TapeSpec jumpToItself{.body = {0xC3, 0x00, 0x40}};
    EXPECT_EQ(body(list(jumpToItself)), "Begin_:\r\n\r\nSTART:\r\n\r\nL4000:\r\nJMP L4000\r\nend_:\r\n");
    // START: and the empty lines stay in the first column; the label line
    // is composed.
    EXPECT_EQ(body(list(jumpToItself, "/AB")),
              "Begin_:\r\n\r\nSTART:\r\n\r\n" + spaces(31) + "L4000:\r\n"
              "{ $4000 / 16384 }{ $C3 / 195 }     JMP L4000\r\n"
              "{ $4001 / 16385 }{ $00 / 000 }     \r\n"
              "{ $4002 / 16386 }{ $40 / 064 }     \r\n"
              "end_:\r\n");
}

TEST(Frame, DataByteThatIsALabel) {
    const TapeSpec lda{.body = {0x3A, 0x04, 0x40, 0xC9, 0x77}};
    EXPECT_EQ(body(list(lda)), "Begin_:\r\n\r\nSTART:\r\nLda L4004\r\nRET\r\n\r\nL4004:\r\nDB $77\r\nend_:\r\n");
    EXPECT_EQ(body(list(lda, "/C")),
              "Begin_:\r\n\r\nSTART:\r\n"
              "Lda L4004" + spaces(26) + "{            }\r\n"
              "RET" + spaces(32) + "{            }\r\n"
              "\r\nL4004:" + spaces(29) + "\r\n"
              "DB $77" + spaces(29) + "{        La  }\r\n"
              "end_:\r\n");
}

TEST(Frame, RunAddressInsideAnInstructionGetsTheStartLineAfterEnd) {
    const std::string listing = list(skippedRunTape());
    EXPECT_EQ(listing.find("START:"), std::string::npos);
    EXPECT_TRUE(listing.ends_with("\r\nend_:\r\nSTART = $4001\r\n"));
}

TEST(Frame, RunAddressOutsideTheTape) {
    // Before the start: nothing is code, the body is data and has no label.
    const std::string before = list({.run = 0x3000, .body = {0x00, 0xC9}});
    EXPECT_EQ(body(before), "Begin_:\r\nDB $00\r\nDB $C9\r\nend_:\r\nSTART = $3000\r\n");
    EXPECT_NE(before.find(" (12288) }\r\n\r\n\r\nuse16\r\n"), std::string::npos);
    // Past the end, and as high as it goes.
    EXPECT_TRUE(list({.run = 0x4002, .body = {0x00, 0xC9}}).ends_with("\r\nend_:\r\nSTART = $4002\r\n"));
    EXPECT_TRUE(list({.run = 0xFFFF, .body = {0x00}}).ends_with("\r\nDB $00\r\nend_:\r\nSTART = $FFFF\r\n"));
}

TEST(Frame, RunAddressInsideTheListedJump) {
    // 0x4001 is inside the JMP that the walk lists; without the START line
    // the listing would not assemble.
    const std::string listing = list({.run = 0x4001, .body = {0xC3, 0x00, 0x40}});
    EXPECT_EQ(listing.find("START:"), std::string::npos);
    EXPECT_EQ(listing.find("START ="), listing.rfind("START ="));
    EXPECT_TRUE(listing.ends_with("\r\nend_:\r\nSTART = $4001\r\n"));
}

TEST(Frame, InstructionThatWouldRunPastEndIsListedAsData) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> body;  // the last byte is the one after end
        std::string listed;
    };
    const Case cases[] = {
        {"CALL at end", {0x00, 0x00, 0xCD, 0x05}, "Nop\r\nNop\r\nDB $CD\r\n"},
        {"CALL at end - 1", {0x00, 0xCD, 0x05, 0x40}, "Nop\r\nDB $CD\r\nDB $05\r\n"},
        {"MVI at end", {0x00, 0x00, 0x3E, 0x07}, "Nop\r\nNop\r\nDB $3E\r\n"},
        {"CALL that just fits", {0x00, 0xCD, 0x00, 0x40, 0x99}, "\r\nL4000:\r\nNop\r\nCall L4000\r\n"},
        {"MVI that just fits", {0x00, 0x3E, 0x07, 0x99}, "Nop\r\nMvi A, $07\r\n"},
    };
    for (const Case& c : cases) {
        const auto end = static_cast<std::int32_t>(0x4000 + c.body.size() - 2);
        EXPECT_EQ(body(list({.end = end, .body = c.body})), "Begin_:\r\n\r\nSTART:\r\n" + c.listed + "end_:\r\n")
            << c.what;
    }
}

TEST(Frame, StraddlingInstructionUnderABGetsNoOperandByteLines) {
    EXPECT_EQ(body(list({.end = 0x4001, .body = {0x00, 0xCD, 0x05}}, "/AB")),
              "Begin_:\r\n\r\nSTART:\r\n"
              "{ $4000 / 16384 }{ $00 / 000 }     Nop\r\n"
              "{ $4001 / 16385 }{ $CD / 205 }     DB $CD\r\n"
              "end_:\r\n");
}

TEST(Frame, StartAfterEndListsOnePass) {
    // The header copies one byte, the one "after" the empty program.
    const std::string listing = list({.start = 0x4000, .end = 0x3FFF, .run = 0x4000, .body = {0xC3}});
    EXPECT_EQ(body(listing), "Begin_:\r\n\r\nSTART:\r\nDB $C3\r\nend_:\r\n");
    EXPECT_NE(listing.find("(16383) }\r\n;{ "), std::string::npos);
    EXPECT_NE(listing.find(" (16384) }\r\n\r\n\r\nuse16\r\n"), std::string::npos);
    const std::string elsewhere = list({.start = 0x4000, .end = 0x3FFF, .run = 0x5000, .body = {0xC3}});
    EXPECT_EQ(body(elsewhere), "Begin_:\r\nDB $C3\r\nend_:\r\nSTART = $5000\r\n");
}

TEST(Frame, InternalNameBytes) {
    const std::string listing = list(plainTape());
    EXPECT_NE(listing.find("\r\n   db $41\r\n   db $42\r\n   db $43\r\n   db $20\r\n   db $20\r\n   db $20\r\n\r\n"
                           "dw Begin_\r\n"),
              std::string::npos);
    // Any byte, as it is.
    const std::string raw = list({.name = std::string("\xD0\x00\x0A\x7F\xFF\x1A", 6), .body = {0xC9}});
    EXPECT_NE(raw.find("\r\n   db $D0\r\n   db $00\r\n   db $0A\r\n   db $7F\r\n   db $FF\r\n   db $1A\r\n"),
              std::string::npos);
}

std::vector<std::string> bodyLines(const std::string& listing) {
    std::vector<std::string> lines;
    const std::string text = body(listing);
    std::size_t from = text.find("\r\n") + 2;  // after Begin_:
    const std::size_t stop = text.rfind("end_:\r\n");
    while (from < stop) {
        const std::size_t to = text.find("\r\n", from);
        lines.push_back(text.substr(from, to - from));
        from = to + 2;
    }
    return lines;
}

// Whether a body line under A and B starts with an address column filled to
// 15, a byte column and the five-space prefix, or with 31 spaces.
bool beginsWithTheColumns(const std::string& line) {
    static const std::regex labelOrMarker(R"( {31}(L[0-9A-F]{4}:|LABELp[12]\(L[0-9A-F]{4}\);) *)");
    if (line.starts_with(spaces(31))) return std::regex_match(line, labelOrMarker);
    static const std::regex address(R"(\{ \$([0-9A-F]{4}) / (\d+) \})");
    static const std::regex byte(R"(\{ \$([0-9A-F]{2}) / (\d{3}) \})");
    const std::size_t addressEnd = line.find('}') + 1;
    std::smatch a, b;
    const std::string addressText = line.substr(0, addressEnd);
    if (!std::regex_match(addressText, a, address) || std::stoi(a[1], nullptr, 16) != std::stoi(a[2]))
        return false;
    const std::size_t byteFrom = std::max<std::size_t>(addressEnd, 15);
    if (line.substr(addressEnd, byteFrom - addressEnd) != spaces(byteFrom - addressEnd)) return false;
    const std::string byteText = line.substr(byteFrom, 13);
    if (!std::regex_match(byteText, b, byte) || std::stoi(b[1], nullptr, 16) != std::stoi(b[2])) return false;
    return line.substr(byteFrom + 13, 5) == spaces(5);
}

// START: and the empty lines before it, before labels and before markers
// start in the first column; every other body line is composed.
TEST(Frame, UnderAAndBEveryComposedLineBeginsWithTheColumns) {
    const TapeSpec atZero{.start = 0x0000, .body = {0x21, 0x05, 0x00, 0x00, 0x3E, 0x07}};
    for (const char* optionWord : {"/AB", "/ABC", "/ABCLW"}) {
        for (const TapeSpec& spec : {markersTape(), skippedRunTape(), plainTape(), atZero}) {
            int composed = 0;
            for (const std::string& line : bodyLines(list(spec, optionWord))) {
                if (line.empty() || line == "START:") continue;
                ++composed;
                EXPECT_TRUE(beginsWithTheColumns(line)) << optionWord << ": '" << line << "'";
            }
            EXPECT_GT(composed, 1);
        }
    }
}

TEST(Frame, UnderAOrBAloneTheWidthsAreTheSame) {
    // With one column only, each composed line starts with that column
    // filled to its width and the five-space prefix, or with as many spaces.
    for (const auto& [optionWord, width] : {std::pair{"/A", 15}, std::pair{"/B", 11}}) {
        for (const std::string& line : bodyLines(list(markersTape(), optionWord))) {
            if (line.empty() || line == "START:") continue;
            const std::size_t w = static_cast<std::size_t>(width);
            if (line[0] == ' ') {
                EXPECT_EQ(line.substr(0, w + 5), spaces(w + 5)) << optionWord;
                EXPECT_NE(line[w + 5], ' ') << optionWord << ": '" << line << "'";
                continue;
            }
            const std::size_t columnEnd = std::max(line.find('}') + 1, w);
            EXPECT_EQ(line.substr(line.find('}') + 1, columnEnd - line.find('}') - 1 + 5),
                      spaces(columnEnd - line.find('}') - 1 + 5))
                << optionWord << ": '" << line << "'";
        }
    }
}

}  // namespace
}  // namespace tapelist::testing
