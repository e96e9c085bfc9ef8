// The instruction and data texts of the two dialects.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "listing/dialects.h"
#include "listing/instruction_lines.h"
#include "listing_setup.h"
#include "tables/opcode_classes.h"
#include "tables/table_exports.h"

namespace tapelist::testing {
namespace {

// Puts the bytes of an instruction at one fixed address, has the listing code write them as a line
// and compares the text in both dialects. A table of chosen cases gives literal expected lines,
// while the sweeps over all 256 opcodes build theirs from the exported mnemonic tables and the
// dialect's own texts. The literal cases therefore pin the spelling, and the sweeps check that no
// opcode departs from the pattern. The remaining tests cover data bytes, include lines and the
// refusal of texts that do not fit.
constexpr Address kAt = 0x4000;

// Bytes at 0x4000, listed as one instruction without columns.
struct FormCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    // Empty leaves the operand without a label, so it is written as a number. The label has to be
    // the operand's value, not the address of the instruction, to change the line.
    std::optional<Address> label;  // an address that carries isLabel
    const char* optionWord;
    const char* kr580;
    const char* madl;
};

// Every call makes a new setup, so labels and options do not carry over between cases. The bytes
// and the label must be in place before the line is written.
std::string instructionText(const FormCase& c, const ListingDialect& dialect) {
    auto setup = ListingSetup::make(c.optionWord);
    setup->put(kAt, c.bytes);
    if (c.label) setup->label(*c.label);
    const std::int32_t length = writeInstruction(setup->context(dialect), kAt);
    // The returned length must cover exactly the bytes given. EXPECT lets the function go on, so a
    // wrong length and a wrong text are both reported for the same case.
    EXPECT_EQ(length, static_cast<std::int32_t>(c.bytes.size())) << c.what;
    return setup->text();
}

// Operands stand low byte first, so C3 10 40 jumps to 4010. L changes only operands that carry a
// label and W only those that do not: under /LW the labelled JMP becomes JMP_l L4010 and the
// unlabelled LXI H becomes Lxi H,_w $1234.
const FormCase kForms[] = {
    {"INX B", {0x03}, {}, "", "Inx B", "BCp1;"},
    {"MVI B", {0x06, 0x3E}, {}, "", "Mvi B, $3E", "Br($3E);"},
    {"MVI A", {0x3E, 0x07}, {}, "", "Mvi A, $07", "Ar($07);"},
    {"JMP to a label", {0xC3, 0x10, 0x40}, 0x4010, "", "JMP L4010", "GOTO_(L4010);"},
    {"JMP to a label, L", {0xC3, 0x10, 0x40}, 0x4010, "/L", "JMP_l L4010", "GOTO__l(L4010);"},
    {"JMP to a label, W only", {0xC3, 0x10, 0x40}, 0x4010, "/W", "JMP L4010", "GOTO_(L4010);"},
    {"JMP to a label, L and W", {0xC3, 0x10, 0x40}, 0x4010, "/LW", "JMP_l L4010", "GOTO__l(L4010);"},
    {"JMP to no label", {0xC3, 0x10, 0x40}, {}, "", "JMP $4010", "GOTO_($4010);"},
    {"LXI H, W", {0x21, 0x34, 0x12}, {}, "/W", "Lxi H,_w $1234", "HLr_w($1234);"},
    {"LXI H", {0x21, 0x34, 0x12}, {}, "", "Lxi H, $1234", "HLr($1234);"},
    {"LXI H, L only", {0x21, 0x34, 0x12}, {}, "/L", "Lxi H, $1234", "HLr($1234);"},
    {"LXI H, L and W", {0x21, 0x34, 0x12}, {}, "/LW", "Lxi H,_w $1234", "HLr_w($1234);"},
    {"LXI H to a label", {0x21, 0x34, 0x12}, 0x1234, "", "Lxi H, L1234", "HLr(L1234);"},
    {"LXI SP to a label, L", {0x31, 0x34, 0x12}, 0x1234, "/L", "Lxi SP,_l L1234", "SPr_l(L1234);"},
    {"undocumented JMP", {0xCB, 0x10, 0x40}, 0x4010, "", "JMPCB L4010", "GotoCB(L4010);"},
    {"undocumented NOP", {0x08}, {}, "", "Nop08", "Nop08;"},
    {"RET", {0xC9}, {}, "", "RET", "RET;"},
    {"RST 7", {0xFF}, {}, "", "rst 7", "rst7;"},
    {"STA to a label", {0x32, 0x0D, 0x40}, 0x400D, "", "Sta L400D", "_rA(L400D);"},
    {"CALL with high operand", {0xCD, 0xFF, 0xFF}, {}, "", "Call $FFFF", "CALL($FFFF);"},
    {"JNZ to address 0", {0xC2, 0x00, 0x00}, {}, "", "JNZ $0000", "GotoUnNot0($0000);"},
};

TEST(DialectForms, Kr580) {
    for (const FormCase& c : kForms)
        EXPECT_EQ(instructionText(c, kKr580Dialect), std::string(c.kr580) + "\r\n") << c.what;
}

TEST(DialectForms, Madl) {
    for (const FormCase& c : kForms)
        EXPECT_EQ(instructionText(c, kMadlDialect), std::string(c.madl) + "\r\n") << c.what;
}

TEST(DialectForms, DataBytes) {
    const std::pair<int, const char*> kr580[] = {{0xFF, "DB $FF"}, {0x00, "DB $00"}, {0x0A, "DB $0A"}};
    const std::pair<int, const char*> madl[] = {{0xFF, "DB($FF);"}, {0x00, "DB($00);"}, {0x0A, "DB($0A);"}};
    for (const auto& [value, expected] : kr580)
        EXPECT_EQ(dataByteText(kKr580Dialect, static_cast<std::uint8_t>(value)), expected);
    for (const auto& [value, expected] : madl)
        EXPECT_EQ(dataByteText(kMadlDialect, static_cast<std::uint8_t>(value)), expected);
}

// The export fills the entry with a length byte followed by the characters, without relying on a
// closing zero. The 15 bytes leave room for a mnemonic of 14 characters.
std::string tableEntry(void (TAPELIST_CALL* get)(std::int32_t, std::uint8_t*), int opcode) {
    std::uint8_t entry[15] = {};
    get(opcode, entry);
    return std::string(reinterpret_cast<const char*>(entry + 1), entry[0]);
}

// In KR580 a one-byte line is the bare mnemonic; in MADL it always ends in ";".
TEST(DialectForms, OneByteInstructionsOfEveryOpcode) {
    int oneByteOpcodes = 0;
    for (int op = 0; op < 256; ++op) {
        if (kOpcodeClasses[op].length() != 1) continue;
        ++oneByteOpcodes;
        // Only the bytes, label and option word reach the listing code; the expected texts stay
        // empty because the comparison below takes them from the tables.
        const FormCase c{"", {static_cast<std::uint8_t>(op)}, {}, "", "", ""};
        EXPECT_EQ(instructionText(c, kKr580Dialect), tableEntry(GetStrTASM, op) + "\r\n") << op;
        EXPECT_EQ(instructionText(c, kMadlDialect), tableEntry(GetStrMADL, op) + ";\r\n") << op;
    }
    // The loop skips longer opcodes, so one classed with the wrong length would go unchecked
    // without this count. The other 48 opcodes take two or three bytes.
    EXPECT_EQ(oneByteOpcodes, 208);
}

// The line heads made once per program put together what the dialect
// spells: for every opcode of two and three bytes, in both dialects, under
// every option word that changes the operand form, the line is the table's
// mnemonic and the dialect's own texts around the operand.
TEST(DialectForms, OperandFormsOfEveryOpcodeFollowTheDialectTexts) {
    struct Dialect {
        const ListingDialect& dialect;
        void (TAPELIST_CALL* get)(std::int32_t, std::uint8_t*);
    };
    // Each dialect is paired with the export that holds its mnemonics; swapping the two would
    // compare against the other dialect's spelling.
    const Dialect dialects[] = {{kKr580Dialect, GetStrTASM}, {kMadlDialect, GetStrMADL}};
    struct Form {
        const char* optionWord;
        bool label;  // the operand carries a label
    };
    // /LW appears with and without a label, to show that each kind of operand picks its own suffix
    // when both are switched on.
    const Form forms[] = {{"", false}, {"", true}, {"/L", true}, {"/W", false}, {"/LW", true}, {"/LW", false}};
    for (const Dialect& d : dialects) {
        const ListingDialect& dialect = d.dialect;
        for (int op = 0; op < 256; ++op) {
            const int length = kOpcodeClasses[op].length();
            if (length == 1) continue;
            const std::string mnemonic = tableEntry(d.get, op);
            if (length == 2) {
                // A byte operand is always written as a number here, so one case per opcode is
                // enough: 06 A7 gives Mvi B, $A7 in KR580 and Br($A7); in MADL.
                const FormCase c{"", {static_cast<std::uint8_t>(op), 0xA7}, {}, "", "", ""};
                EXPECT_EQ(instructionText(c, dialect),
                          mnemonic + std::string(dialect.byteOperandHead) + "$A7" + std::string(dialect.operandTail) + "\r\n")
                    << op;
                continue;
            }
            for (const Form& form : forms) {
                SCOPED_TRACE(form.optionWord);
                // C5 4B is the word 4BC5. The two bytes differ, so an operand written in the wrong
                // byte order would fail.
                const FormCase c{"", {static_cast<std::uint8_t>(op), 0xC5, 0x4B}, {}, form.optionWord, "", ""};
                FormCase labelled = c;
                if (form.label) labelled.label = 0x4BC5;
                // The letter that counts depends on the operand: L for a label, W for a plain
                // word. Under /W without a label this is true and the suffixed word form is
                // expected.
                const bool suffixed = std::string(form.optionWord).find(form.label ? 'L' : 'W') != std::string::npos;
                const std::string_view operandForm =
                    form.label ? (suffixed ? dialect.labelFormSuffixed : dialect.labelFormPlain)
                               : (suffixed ? dialect.wordFormSuffixed : dialect.wordFormPlain);
                // The form text ends with the $ or L that stands before the digits, which is why
                // only 4BC5 is added here. For opcode 21 under /LW without a label the KR580 line
                // is Lxi H,_w $4BC5.
                EXPECT_EQ(instructionText(labelled, dialect),
                          mnemonic + std::string(operandForm) + "4BC5" + std::string(dialect.operandTail) + "\r\n")
                    << op;
            }
        }
    }
}

// A dialect whose texts do not fit the fixed slots is refused when its
// tables are made, before any line could be cut.
TEST(DialectForms, ATextTooLongForItsSlotIsRefused) {
    // A copy is changed, so the shared dialect stays intact for the other tests. Assigning the
    // MADL dialect below replaces the long tail too, and shows that texts which fit are accepted.
    ListingDialect dialect = kKr580Dialect;
    dialect.operandTail = "a tail far too long";
    EXPECT_THROW(makeFixedLineTexts(dialect), std::logic_error);
    dialect = kMadlDialect;
    EXPECT_NO_THROW(makeFixedLineTexts(dialect));
}

// The CR LF belongs to the dialect's text itself, unlike the instruction texts above, where the
// tests add it to the expected line.
TEST(DialectForms, IncludeLines) {
    EXPECT_EQ(kKr580Dialect.includeLine, "include 'MacroKR580.asm'\r\n");
    EXPECT_EQ(kMadlDialect.includeLine, "include 'MacroMADL.asm'\r\n");
}

}  // namespace
}  // namespace tapelist::testing
