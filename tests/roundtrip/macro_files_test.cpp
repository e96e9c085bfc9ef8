// The macro files refuse what no instruction form takes: FASM stops with an
// error instead of assembling other bytes (or x86 code); and they take the
// other spellings of the listing's lines.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "program_runner.h"
#include "reassembly.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// Both pointers refer to string literals, so a Line can be copied freely into the test parameters
// and owns nothing.
struct Line {
    const char* macroFileName;
    const char* text;
};

// A source with the macro file, one label and the line.
Assembly assembleLine(const Line& line) {
    // The source includes the macro file by its bare name, and assemble runs FASM with this
    // directory as its working directory, so the copy has to lie beside line.asm.
    TempDir dir;
    copyFile(macroFile(line.macroFileName), dir.file(line.macroFileName));
    // L4000 comes straight after the include, so it equals the org address $4000 as long as the
    // macro file itself emits no bytes. An operand L4000 is then stored as 00 40, low byte first.
    // The closing Nop adds one byte after whatever the line gives.
    const std::string source = std::string("use16\r\norg $4000\r\ninclude '") + line.macroFileName +
                               "'\r\nL4000:\r\n" + line.text + "\r\nNop\r\n";
    writeBytes(dir.file("line.asm"), std::vector<std::uint8_t>(source.begin(), source.end()));
    return assemble(dir.path(), "line.asm");
}

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter of a failed
// test; without it the struct would be printed as raw bytes.
void PrintTo(const Line& line, std::ostream* os) { *os << line.macroFileName << ": " << line.text; }

class RefusedLine : public ::testing::TestWithParam<Line> {};

// GoogleTest takes only letters, digits and underscores in the name of a parameter, so the rest
// becomes an underscore: "Mov B,Q" at index 0 is named Mov_B_Q_0.
std::string lineName(const ::testing::TestParamInfo<Line>& info) {
    std::string name;
    // The cast is needed because isalnum is undefined for a negative char.
    for (const char* c = info.param.text; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    // The index keeps names unique when two texts differ only in punctuation.
    return name + "_" + std::to_string(info.index);
}

TEST_P(RefusedLine, StopsFasm) {
    // A refusal shows only as succeeded being false, so a missing fasm must fail here and not pass
    // for a refusal.
    ASSERT_TRUE(fasmFound());
    const Assembly assembly = assembleLine(GetParam());
    // The count printed for a line that did assemble includes the closing Nop.
    EXPECT_FALSE(assembly.succeeded) << "assembled to " << assembly.bytes.size() << " bytes";
}

// The lines vary one thing at a time: an unknown register, too few or too many operands, an
// unknown suffix such as _q, a value out of range. Mov M,M has no encoding, since its bit pattern
// 01 110 110 (76) is HLT. rst takes 0 to 7, and $123 does not fit the byte of Mvi. The angle
// brackets in JMP <L4000,L4000> make FASM pass both labels as a single argument, so a check of the
// argument count alone would not stop it.
INSTANTIATE_TEST_SUITE_P(
    Kr580, RefusedLine,
    ::testing::Values(
        Line{"MacroKR580.asm", "Mov B,Q"}, Line{"MacroKR580.asm", "Mov M,M"},
        Line{"MacroKR580.asm", "Mov B,C,D"}, Line{"MacroKR580.asm", "Mov B"},
        Line{"MacroKR580.asm", "Push X"}, Line{"MacroKR580.asm", "Pop SP"},
        Line{"MacroKR580.asm", "Inx PSW"}, Line{"MacroKR580.asm", "rst 8"},
        Line{"MacroKR580.asm", "Nop X"}, Line{"MacroKR580.asm", "HLT 1"},
        Line{"MacroKR580.asm", "JMP_q L4000"}, Line{"MacroKR580.asm", "JMP"},
        Line{"MacroKR580.asm", "JMP L4000, L4000"}, Line{"MacroKR580.asm", "JMP <L4000,L4000>"},
        Line{"MacroKR580.asm", "JMP L4000 L4000"}, Line{"MacroKR580.asm", "Lxi Q, $1234"},
        Line{"MacroKR580.asm", "Lxi B,_q L4000"}, Line{"MacroKR580.asm", "Lxi B,"},
        Line{"MacroKR580.asm", "Lxi B"}, Line{"MacroKR580.asm", "Mvi B,_w $12"},
        Line{"MacroKR580.asm", "Mvi B, $123"}, Line{"MacroKR580.asm", "In $10, $20"},
        Line{"MacroKR580.asm", "Out"}, Line{"MacroKR580.asm", "Sta_l"},
        Line{"MacroKR580.asm", "LABELp1 L4001"},
        // The other spellings refuse alike.
        Line{"MacroKR580.asm", "MOV M,M"}, Line{"MacroKR580.asm", "mov b,q"},
        Line{"MacroKR580.asm", "pop sp"}, Line{"MacroKR580.asm", "JMP_Q L4000"},
        Line{"MacroKR580.asm", "mvi b,_w $12"}, Line{"MacroKR580.asm", "Lxi b,_q L4000"}),
    lineName);

// FASM treats the semicolon as the start of a comment, so "Br;" reaches the macro with no
// argument. Here operands must stand in one pair of parentheses: GOTO_ L4000 has none,
// (L4000),(L4000) is two arguments and (L4000)(L4000) is one argument with two pairs.
INSTANTIATE_TEST_SUITE_P(
    Madl, RefusedLine,
    ::testing::Values(
        Line{"MacroMADL.asm", "BrC(1);"}, Line{"MacroMADL.asm", "StopProc(1);"},
        Line{"MacroMADL.asm", "Br;"}, Line{"MacroMADL.asm", "Br $10;"},
        Line{"MacroMADL.asm", "Br($10,$20);"}, Line{"MacroMADL.asm", "Br($123);"},
        Line{"MacroMADL.asm", "GOTO_ L4000;"}, Line{"MacroMADL.asm", "GOTO_(L4000),(L4000);"},
        Line{"MacroMADL.asm", "GOTO_(L4000)(L4000);"}, Line{"MacroMADL.asm", "GOTO__q(L4000);"},
        Line{"MacroMADL.asm", "HLr_w;"}, Line{"MacroMADL.asm", "Ar_(<L4000,L4000>);"},
        Line{"MacroMADL.asm", "LABELp1 L4001;"}, Line{"MacroMADL.asm", "LABELp2(L4001,L4002);"},
        Line{"MacroMADL.asm", "LABELp1();"},
        // The other spellings refuse alike.
        Line{"MacroMADL.asm", "BRC(1);"}, Line{"MacroMADL.asm", "goto__q(L4000);"},
        Line{"MacroMADL.asm", "Goto_ L4000;"}, Line{"MacroMADL.asm", "LABELP2(L4001,L4002);"}),
    lineName);

// Other spellings of the listing's lines, each with the 8080 bytes it must
// give (after them comes the Nop of assembleLine); in these spellings FASM
// would otherwise assemble its own x86 instructions (CALL as E8, ret as C3,
// nop as 90, Jmp as EB, Hlt as F4).
struct SpelledLine {
    Line line;
    std::vector<std::uint8_t> bytes;
};

void PrintTo(const SpelledLine& spelled, std::ostream* os) { PrintTo(spelled.line, os); }

class SpelledLineTest : public ::testing::TestWithParam<SpelledLine> {};

TEST_P(SpelledLineTest, AssemblesToThe8080Bytes) {
    ASSERT_TRUE(fasmFound());
    const Assembly assembly = assembleLine(GetParam().line);
    // Stops here because bytes stays empty on failure, and FASM's messages explain more than a
    // difference in length would.
    ASSERT_TRUE(assembly.succeeded) << assembly.messages;
    std::vector<std::uint8_t> expected = GetParam().bytes;
    // The 00 is the closing Nop of assembleLine, so "Jmp L4000" must give C3 00 40 00. The length
    // is compared too, so a line "nop" that gave nothing would leave one byte where two are
    // expected.
    expected.push_back(0x00);
    EXPECT_TRUE(sameBytes(assembly.bytes, expected));
}

// Words go low byte first: _W $1234 after opcode 31 gives 34 12. In mov the destination is bits 3
// to 5 and the source bits 0 to 2, with A as 7 and M as 6, so "mov a,m" is 7E and "MOV m,A" is 77.
// callfd must keep its own opcode FD and not fall back to CD.
INSTANTIATE_TEST_SUITE_P(
    Both, SpelledLineTest,
    ::testing::Values(
        SpelledLine{{"MacroKR580.asm", "CALL L4000"}, {0xCD, 0x00, 0x40}},
        SpelledLine{{"MacroKR580.asm", "ret"}, {0xC9}},
        SpelledLine{{"MacroKR580.asm", "nop"}, {0x00}},
        SpelledLine{{"MacroKR580.asm", "Jmp L4000"}, {0xC3, 0x00, 0x40}},
        SpelledLine{{"MacroKR580.asm", "Hlt"}, {0x76}},
        SpelledLine{{"MacroKR580.asm", "MVI A, $2A"}, {0x3E, 0x2A}},
        SpelledLine{{"MacroKR580.asm", "mov a,m"}, {0x7E}},
        SpelledLine{{"MacroKR580.asm", "MOV m,A"}, {0x77}},
        SpelledLine{{"MacroKR580.asm", "push psw"}, {0xF5}},
        SpelledLine{{"MacroKR580.asm", "Lxi Sp,_W $1234"}, {0x31, 0x34, 0x12}},
        SpelledLine{{"MacroKR580.asm", "jmp_l L4000"}, {0xC3, 0x00, 0x40}},
        SpelledLine{{"MacroKR580.asm", "RST 7"}, {0xFF}},
        SpelledLine{{"MacroKR580.asm", "in $10"}, {0xDB, 0x10}},
        SpelledLine{{"MacroKR580.asm", "callfd L4000"}, {0xFD, 0x00, 0x40}},
        SpelledLine{{"MacroMADL.asm", "goto_(L4000);"}, {0xC3, 0x00, 0x40}},
        SpelledLine{{"MacroMADL.asm", "GOTO__L(L4000);"}, {0xC3, 0x00, 0x40}},
        SpelledLine{{"MacroMADL.asm", "Gotounnot0_w($1234);"}, {0xC2, 0x34, 0x12}},
        SpelledLine{{"MacroMADL.asm", "call(L4000);"}, {0xCD, 0x00, 0x40}},
        SpelledLine{{"MacroMADL.asm", "ret;"}, {0xC9}},
        SpelledLine{{"MacroMADL.asm", "STOPPROC;"}, {0x76}},
        SpelledLine{{"MacroMADL.asm", "armhl;"}, {0x7E}},
        SpelledLine{{"MacroMADL.asm", "Ar($2a);"}, {0x3E, 0x2A}}),
    [](const ::testing::TestParamInfo<SpelledLine>& info) {
        // Same naming rule as lineName, for a parameter that holds its text one level deeper:
        // "ret" at index 1 becomes ret_1 and "ret;" at index 18 becomes ret__18.
        std::string name;
        for (const char* c = info.param.line.text; *c != '\0'; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name + "_" + std::to_string(info.index);
    });

// The same file accepts the forms the listing writes around those lines.
TEST(MacroFiles, TakeTheInnerLabelMarkers) {
    ASSERT_TRUE(fasmFound());
    for (const char* file : {"MacroKR580.asm", "MacroMADL.asm"}) {
        SCOPED_TRACE(file);
        TempDir dir;
        copyFile(macroFile(file), dir.file(file));
        // The markers stand before the instruction whose inner bytes they name and emit nothing
        // themselves. At $4000 they set L4001 to $4001 and L4002 to $4002, so dw L4002 gives 02 40
        // and the low byte of L4001 gives 01.
        const std::string source = std::string("use16\r\norg $4000\r\ninclude '") + file +
                                   "'\r\nLABELp1(L4001);\r\nLABELp2(L4002);\r\n"
                                   "db $21\r\ndw L4002\r\ndb L4001 and $FF\r\n";
        writeBytes(dir.file("markers.asm"), std::vector<std::uint8_t>(source.begin(), source.end()));
        const Assembly assembly = assemble(dir.path(), "markers.asm");
        ASSERT_TRUE(assembly.succeeded) << assembly.messages;
        EXPECT_TRUE(sameBytes(assembly.bytes, {0x21, 0x02, 0x40, 0x01}));
    }
}

}  // namespace
}  // namespace tapelist::testing
