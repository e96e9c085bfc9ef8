// The lines of one instruction: inner-label markers, the instruction line
// and the operand-byte lines.
#include <gtest/gtest.h>

#include <string>

#include "golden.h"
#include "listing/instruction_lines.h"
#include "listing_setup.h"
#include "pipeline.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

std::string spaces(std::size_t n) { return std::string(n, ' '); }

// LXI H,$1234 at 0x4020.
std::unique_ptr<ListingSetup> lxiAt4020(const std::string& optionWord) {
    auto setup = ListingSetup::make(optionWord);
    setup->put(0x4020, {0x21, 0x34, 0x12});
    return setup;
}

TEST(InstructionLines, ReturnsTheLengthOfEachClass) {
    auto setup = ListingSetup::make();
    setup->put(0x4000, {0x00, 0x3E, 0x07, 0xCD, 0x00, 0x40});
    EXPECT_EQ(writeInstruction(setup->context(kKr580Dialect), 0x4000), 1);
    EXPECT_EQ(writeInstruction(setup->context(kKr580Dialect), 0x4001), 2);
    EXPECT_EQ(writeInstruction(setup->context(kKr580Dialect), 0x4003), 3);
    EXPECT_EQ(setup->text(), "Nop\r\nMvi A, $07\r\nCall $4000\r\n");
}

TEST(InstructionLines, LabelOnTheSecondByteGivesAMarkerBeforeTheInstruction) {
    auto setup = lxiAt4020("");
    setup->label(0x4021);
    EXPECT_EQ(writeInstruction(setup->context(kKr580Dialect), 0x4020), 3);
    EXPECT_EQ(setup->text(), "\r\nLABELp1(L4021);\r\nLxi H, $1234\r\n");
}

TEST(InstructionLines, LabelOnTheThirdByteGivesTheSecondMarker) {
    auto setup = lxiAt4020("");
    setup->label(0x4022);
    writeInstruction(setup->context(kKr580Dialect), 0x4020);
    EXPECT_EQ(setup->text(), "\r\nLABELp2(L4022);\r\nLxi H, $1234\r\n");
}

TEST(InstructionLines, BothInnerLabelsGiveBothMarkersInOrder) {
    auto setup = lxiAt4020("");
    setup->label(0x4021);
    setup->label(0x4022);
    // A label on the instruction's own address belongs to the frame, and one
    // on the next address to the next instruction: neither is a marker.
    setup->label(0x4020);
    setup->label(0x4023);
    writeInstruction(setup->context(kKr580Dialect), 0x4020);
    EXPECT_EQ(setup->text(), "\r\nLABELp1(L4021);\r\n\r\nLABELp2(L4022);\r\nLxi H, $1234\r\n");
}

TEST(InstructionLines, MarkersAreTheSameInBothDialects) {
    auto setup = lxiAt4020("");
    setup->label(0x4021);
    writeInstruction(setup->context(kMadlDialect), 0x4020);
    EXPECT_EQ(setup->text(), "\r\nLABELp1(L4021);\r\nHLr($1234);\r\n");
}

TEST(InstructionLines, TwoByteInstructionHasOnlyTheFirstMarker) {
    auto setup = ListingSetup::make();
    setup->put(0x4030, {0x3E, 0x07});
    setup->label(0x4031);
    setup->label(0x4032);
    EXPECT_EQ(writeInstruction(setup->context(kKr580Dialect), 0x4030), 2);
    EXPECT_EQ(setup->text(), "\r\nLABELp1(L4031);\r\nMvi A, $07\r\n");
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
        auto setup = lxiAt4020(c.optionWord);
        setup->label(0x4021);
        writeInstruction(setup->context(kKr580Dialect), 0x4020);
        const std::string text = setup->text();
        // The empty line before the marker is not composed: it has no columns.
        EXPECT_EQ(text.substr(0, 2 + c.markerLine.size()), "\r\n" + c.markerLine) << c.optionWord;
    }
}

// LXI H,$1234 under each column on its own: A and B give every operand byte
// a line with its own address or byte; C alone gives none.
TEST(InstructionLines, OperandByteLinesUnderEachColumnAlone) {
    struct Case {
        const char* optionWord;
        std::string lines;
    };
    const Case cases[] = {
        {"/A",
         "{ $4020 / 16416 }     Lxi H, $1234\r\n"
         "{ $4021 / 16417 }     \r\n"
         "{ $4022 / 16418 }     \r\n"},
        {"/B",
         "{ $21 / 033 }     Lxi H, $1234\r\n"
         "{ $34 / 052 }     \r\n"
         "{ $12 / 018 }     \r\n"},
        {"/C", "Lxi H, $1234" + spaces(23) + "{            }\r\n"},
    };
    for (const Case& c : cases) {
        auto setup = lxiAt4020(c.optionWord);
        writeInstruction(setup->context(kKr580Dialect), 0x4020);
        EXPECT_TRUE(sameText(setup->text(), c.lines)) << c.optionWord;
    }
}

TEST(InstructionLines, UnderABCEachLineCarriesTheXrefOfItsOwnAddress) {
    auto setup = ListingSetup::make("/ABC");
    setup->put(0x4020, {0x3A, 0x22, 0x40});  // LDA $4022: its own third byte
    setup->attributes.markJumpTarget(0x4020, {0, 0xFFFF});
    setup->attributes.markLdaTarget(0x4022, {0, 0xFFFF});
    setup->attributes.markShldTarget(0x4021, {0, 0xFFFF});
    writeInstruction(setup->context(kKr580Dialect), 0x4020);
    EXPECT_TRUE(sameText(setup->text(),
                         "\r\n" + spaces(31) + "LABELp1(L4021);" + spaces(15) + "\r\n" +
                         "\r\n" + spaces(31) + "LABELp2(L4022);" + spaces(15) + "\r\n" +
                         "{ $4020 / 16416 }{ $3A / 058 }     Lda L4022" + spaces(21) + "{J           }\r\n" +
                         "{ $4021 / 16417 }{ $22 / 034 }" + spaces(35) + "{      Sh    }\r\n" +
                         "{ $4022 / 16418 }{ $40 / 064 }" + spaces(35) + "{        La  }\r\n"));
}

TEST(InstructionLines, TwoByteInstructionUnderABHasOneOperandByteLine) {
    auto setup = ListingSetup::make("/AB");
    setup->put(0x0005, {0x3E, 0x07});
    writeInstruction(setup->context(kMadlDialect), 0x0005);
    EXPECT_TRUE(sameText(setup->text(),
                         "{ $0005 / 5 }  { $3E / 062 }     Ar($07);\r\n"
                         "{ $0006 / 6 }  { $07 / 007 }     \r\n"));
}

TEST(InstructionLines, OneByteInstructionUnderABHasNoOperandByteLine) {
    auto setup = ListingSetup::make("/AB");
    setup->put(0x4000, {0xC9});
    writeInstruction(setup->context(kKr580Dialect), 0x4000);
    EXPECT_EQ(setup->text(), "{ $4000 / 16384 }{ $C9 / 201 }     RET\r\n");
}

TEST(InstructionLines, TheLabelTestIsOnTheAttributeTableAlone) {
    // The operand word is a label because an STA elsewhere stores there; the
    // JMP still writes it as a label, and LXI does too.
    auto setup = ListingSetup::make("/L");
    setup->put(0x4000, {0xC3, 0x0D, 0x40, 0x21, 0x0D, 0x40});
    setup->attributes.markStaTarget(0x400D, {0x4000, 0x400D});
    writeInstruction(setup->context(kKr580Dialect), 0x4000);
    writeInstruction(setup->context(kKr580Dialect), 0x4003);
    EXPECT_EQ(setup->text(), "JMP_l L400D\r\nLxi H,_l L400D\r\n");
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
