// The lines of one instruction: inner-label markers, the instruction line
// and the operand-byte lines.
#include <gtest/gtest.h>

#include <string>

#include "golden.h"
#include "listing/instruction_lines.h"
#include "listing_bench.h"
#include "pipeline.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

std::string spaces(std::size_t n) { return std::string(n, ' '); }

// LXI H,$1234 at 0x4020.
std::unique_ptr<ListingBench> lxiAt4020(const std::string& optionWord) {
    auto bench = ListingBench::make(optionWord);
    bench->put(0x4020, {0x21, 0x34, 0x12});
    return bench;
}

TEST(InstructionLines, ReturnsTheLengthOfEachClass) {
    auto bench = ListingBench::make();
    bench->put(0x4000, {0x00, 0x3E, 0x07, 0xCD, 0x00, 0x40});
    EXPECT_EQ(writeInstruction(bench->context(kKr580Dialect), 0x4000), 1);
    EXPECT_EQ(writeInstruction(bench->context(kKr580Dialect), 0x4001), 2);
    EXPECT_EQ(writeInstruction(bench->context(kKr580Dialect), 0x4003), 3);
    EXPECT_EQ(bench->text(), "Nop\r\nMvi A, $07\r\nCall $4000\r\n");
}

TEST(InstructionLines, LabelOnTheSecondByteGivesAMarkerBeforeTheInstruction) {
    auto bench = lxiAt4020("");
    bench->label(0x4021);
    EXPECT_EQ(writeInstruction(bench->context(kKr580Dialect), 0x4020), 3);
    EXPECT_EQ(bench->text(), "\r\nLABELp1(L4021);\r\nLxi H, $1234\r\n");
}

TEST(InstructionLines, LabelOnTheThirdByteGivesTheSecondMarker) {
    auto bench = lxiAt4020("");
    bench->label(0x4022);
    writeInstruction(bench->context(kKr580Dialect), 0x4020);
    EXPECT_EQ(bench->text(), "\r\nLABELp2(L4022);\r\nLxi H, $1234\r\n");
}

TEST(InstructionLines, BothInnerLabelsGiveBothMarkersInOrder) {
    auto bench = lxiAt4020("");
    bench->label(0x4021);
    bench->label(0x4022);
    // A label on the instruction's own address belongs to the frame, and one
    // on the next address to the next instruction: neither is a marker.
    bench->label(0x4020);
    bench->label(0x4023);
    writeInstruction(bench->context(kKr580Dialect), 0x4020);
    EXPECT_EQ(bench->text(), "\r\nLABELp1(L4021);\r\n\r\nLABELp2(L4022);\r\nLxi H, $1234\r\n");
}

TEST(InstructionLines, MarkersAreTheSameInBothDialects) {
    auto bench = lxiAt4020("");
    bench->label(0x4021);
    writeInstruction(bench->context(kMadlDialect), 0x4020);
    EXPECT_EQ(bench->text(), "\r\nLABELp1(L4021);\r\nHLr($1234);\r\n");
}

TEST(InstructionLines, TwoByteInstructionHasOnlyTheFirstMarker) {
    auto bench = ListingBench::make();
    bench->put(0x4030, {0x3E, 0x07});
    bench->label(0x4031);
    bench->label(0x4032);
    EXPECT_EQ(writeInstruction(bench->context(kKr580Dialect), 0x4030), 2);
    EXPECT_EQ(bench->text(), "\r\nLABELp1(L4031);\r\nMvi A, $07\r\n");
}

TEST(InstructionLines, MarkerGoesThroughTheComposerWithTheColumnSpacing) {
    const std::string marker = "LABELp1(L4021);";  // 15 characters
    struct Case {
        const char* optionWord;
        std::string markerLine;
    };
    const Case cases[] = {
        {"/A", spaces(20) + marker + "\r\n"},
        {"/B", spaces(16) + marker + "\r\n"},
        {"/C", marker + spaces(20) + "\r\n"},
        {"/ABC", spaces(31) + marker + spaces(15) + "\r\n"},
    };
    for (const Case& c : cases) {
        auto bench = lxiAt4020(c.optionWord);
        bench->label(0x4021);
        writeInstruction(bench->context(kKr580Dialect), 0x4020);
        const std::string text = bench->text();
        // The empty line before the marker is not composed: it has no columns.
        EXPECT_EQ(text.substr(0, 2 + c.markerLine.size()), "\r\n" + c.markerLine) << c.optionWord;
    }
}

TEST(InstructionLines, UnderAThreeLinesEachWithItsOwnAddress) {
    auto bench = lxiAt4020("/A");
    writeInstruction(bench->context(kKr580Dialect), 0x4020);
    EXPECT_TRUE(sameText(bench->text(),
                         "{ $4020 / 16416 }     Lxi H, $1234\r\n"
                         "{ $4021 / 16417 }     \r\n"
                         "{ $4022 / 16418 }     \r\n"));
}

TEST(InstructionLines, UnderBThreeLinesEachWithItsOwnByte) {
    auto bench = lxiAt4020("/B");
    writeInstruction(bench->context(kKr580Dialect), 0x4020);
    EXPECT_TRUE(sameText(bench->text(),
                         "{ $21 / 033 }     Lxi H, $1234\r\n"
                         "{ $34 / 052 }     \r\n"
                         "{ $12 / 018 }     \r\n"));
}

TEST(InstructionLines, UnderCAloneNoOperandByteLines) {
    auto bench = lxiAt4020("/C");
    writeInstruction(bench->context(kKr580Dialect), 0x4020);
    EXPECT_EQ(bench->text(), "Lxi H, $1234" + spaces(23) + "{            }\r\n");
}

TEST(InstructionLines, UnderABCEachLineCarriesTheXrefOfItsOwnAddress) {
    auto bench = ListingBench::make("/ABC");
    bench->put(0x4020, {0x3A, 0x22, 0x40});  // LDA $4022: its own third byte
    bench->attributes.markJumpTarget(0x4020, {0, 0xFFFF});
    bench->attributes.markLdaTarget(0x4022, {0, 0xFFFF});
    bench->attributes.markShldTarget(0x4021, {0, 0xFFFF});
    writeInstruction(bench->context(kKr580Dialect), 0x4020);
    EXPECT_TRUE(sameText(bench->text(),
                         "\r\n" + spaces(31) + "LABELp1(L4021);" + spaces(15) + "\r\n" +
                         "\r\n" + spaces(31) + "LABELp2(L4022);" + spaces(15) + "\r\n" +
                         "{ $4020 / 16416 }{ $3A / 058 }     Lda L4022" + spaces(21) + "{J           }\r\n" +
                         "{ $4021 / 16417 }{ $22 / 034 }" + spaces(35) + "{      Sh    }\r\n" +
                         "{ $4022 / 16418 }{ $40 / 064 }" + spaces(35) + "{        La  }\r\n"));
}

TEST(InstructionLines, TwoByteInstructionUnderABHasOneOperandByteLine) {
    auto bench = ListingBench::make("/AB");
    bench->put(0x0005, {0x3E, 0x07});
    writeInstruction(bench->context(kMadlDialect), 0x0005);
    EXPECT_TRUE(sameText(bench->text(),
                         "{ $0005 / 5 }  { $3E / 062 }     Ar($07);\r\n"
                         "{ $0006 / 6 }  { $07 / 007 }     \r\n"));
}

TEST(InstructionLines, OneByteInstructionUnderABHasNoOperandByteLine) {
    auto bench = ListingBench::make("/AB");
    bench->put(0x4000, {0xC9});
    writeInstruction(bench->context(kKr580Dialect), 0x4000);
    EXPECT_EQ(bench->text(), "{ $4000 / 16384 }{ $C9 / 201 }     RET\r\n");
}

TEST(InstructionLines, TheLabelTestIsOnTheAttributeTableAlone) {
    // The operand word is a label because an STA elsewhere stores there; the
    // JMP still writes it as a label, and LXI does too.
    auto bench = ListingBench::make("/L");
    bench->put(0x4000, {0xC3, 0x0D, 0x40, 0x21, 0x0D, 0x40});
    bench->attributes.markStaTarget(0x400D, {0x4000, 0x400D});
    writeInstruction(bench->context(kKr580Dialect), 0x4000);
    writeInstruction(bench->context(kKr580Dialect), 0x4003);
    EXPECT_EQ(bench->text(), "JMP_l L400D\r\nLxi H,_l L400D\r\n");
}

// At the top of the address space the bytes past 0xFFFF read as zero and
// carry no flags; the lines are written without reading outside the tables.
TEST(InstructionLines, InstructionAtTheTopOfTheAddressSpace) {
    // LXI at 0xFFFE would need a byte past 0xFFFF: the listing keeps the
    // tape's bytes as data instead.
    const std::string listing = listTape(makeTape({.start = 0xFFFE, .body = {0x21, 0x34}}), kKr580Dialect, "/AB");
    EXPECT_NE(listing.find("START:\r\n"
                           "{ $FFFE / 65534 }{ $21 / 033 }     DB $21\r\n"
                           "{ $FFFF / 65535 }{ $34 / 052 }     DB $34\r\n"
                           "end_:\r\n"),
              std::string::npos)
        << listing;
}

// Through the whole run: 0x8000 lies outside the tape, so it is no label.
TEST(InstructionLines, WordOperandOutsideTheTape) {
    const auto tape = makeTape({.start = 0x4000, .body = {0x21, 0x00, 0x80, 0xC9}});
    const std::string kr580 = listTape(tape, kKr580Dialect, "/W");
    EXPECT_NE(kr580.find("\r\nLxi H,_w $8000\r\nRET\r\nend_:\r\n"), std::string::npos) << kr580;
    EXPECT_EQ(kr580.find("L8000"), std::string::npos);
    const std::string madl = listTape(tape, kMadlDialect, "/W");
    EXPECT_NE(madl.find("\r\nHLr_w($8000);\r\nRET;\r\nend_:\r\n"), std::string::npos) << madl;
    EXPECT_NE(listTape(tape, kKr580Dialect, "").find("\r\nLxi H, $8000\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tapelist::testing
