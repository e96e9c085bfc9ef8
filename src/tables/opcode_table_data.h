// Contents of the 256-entry opcode table and the constexpr function that
// builds it. Included only by opcode_table.cpp, which evaluates the table
// once and checks it there.
//
// The two irregular quarters (0x00-0x3F and 0xC0-0xFF) are written out row
// by row. The two regular quarters (0x40-0x7F register moves, 0x80-0xBF
// accumulator operations) follow from a three-bit register code and are
// built from a rule, so that a typo cannot hide in one of 128 near-copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tables/opcode_table.h"
#include "tables/short_text.h"

namespace tapelist {
namespace opcode_data {

// One written-out row. The texts stay string_views until the table is built,
// so that their lengths can be checked against the entry capacities before
// ShortText would silently cut them.
struct Row {
    std::int32_t length;
    std::int32_t cycles;
    std::string_view kr580;
    std::string_view tasm;
    std::string_view madl;
};

// 0x00-0x3F. The seven NOP duplicates (0x08 ... 0x38) are undocumented
// opcodes that the 8080 executes as NOP.
inline constexpr Row kLowQuarter[64] = {
    /*00*/ {1, 4, "Nop", "Nop", "Nop"},
    /*01*/ {3, 10, "LxiBC", "Lxi B,", "BCr"},
    /*02*/ {1, 7, "StaxBC", "Stax B", "mBCrA"},
    /*03*/ {1, 5, "InxBC", "Inx B", "BCp1"},
    /*04*/ {1, 5, "InrB", "Inr B", "Bp1"},
    /*05*/ {1, 5, "DcrB", "Dcr B", "Bm1"},
    /*06*/ {2, 7, "MviB", "Mvi B,", "Br"},
    /*07*/ {1, 4, "rlc", "rlc", "shlA"},

    /*08*/ {1, 4, "Nop08", "Nop08", "Nop08"},  // undocumented, duplicates 0x00 NOP
    /*09*/ {1, 10, "DadBC", "Dad B", "HLpBC"},
    /*0A*/ {1, 7, "LdaxBC", "Ldax B", "ArmBC"},
    /*0B*/ {1, 5, "DcxBC", "Dcx B", "BCm1"},
    /*0C*/ {1, 5, "InrC", "Inr C", "Cp1"},
    /*0D*/ {1, 5, "DcrC", "Dcr C", "Cm1"},
    /*0E*/ {2, 7, "MviC", "Mvi C,", "Cr"},
    /*0F*/ {1, 4, "rrc", "rrc", "shrA"},

    /*10*/ {1, 4, "Nop10", "Nop10", "Nop10"},  // undocumented, duplicates 0x00 NOP
    /*11*/ {3, 10, "LxiDE", "Lxi D,", "DEr"},
    /*12*/ {1, 7, "StaxDE", "Stax D", "mDErA"},
    /*13*/ {1, 5, "InxDE", "Inx D", "DEp1"},
    /*14*/ {1, 5, "InrD", "Inr D", "Dp1"},
    /*15*/ {1, 5, "DcrD", "Dcr D", "Dm1"},
    /*16*/ {2, 7, "MviD", "Mvi D,", "Dr"},
    /*17*/ {1, 4, "ral", "ral", "shlAu"},

    /*18*/ {1, 4, "Nop18", "Nop18", "Nop18"},  // undocumented, duplicates 0x00 NOP
    /*19*/ {1, 10, "DadDE", "Dad D", "HLpDE"},
    /*1A*/ {1, 7, "LdaxDE", "Ldax D", "ArmDE"},
    /*1B*/ {1, 5, "DcxDE", "Dcx D", "DEm1"},
    /*1C*/ {1, 5, "InrE", "Inr E", "Ep1"},
    /*1D*/ {1, 5, "DcrE", "Dcr E", "Em1"},
    /*1E*/ {2, 7, "MviE", "Mvi E,", "Er"},
    /*1F*/ {1, 4, "rar", "rar", "shrAu"},

    /*20*/ {1, 4, "Nop20", "Nop20", "Nop20"},  // undocumented, duplicates 0x00 NOP
    /*21*/ {3, 10, "LxiHL", "Lxi H,", "HLr"},
    /*22*/ {3, 16, "Shld", "Shld", "_rHL"},
    /*23*/ {1, 5, "InxHL", "Inx H", "HLp1"},
    /*24*/ {1, 5, "InrH", "Inr H", "Hp1"},
    /*25*/ {1, 5, "DcrH", "Dcr H", "Hm1"},
    /*26*/ {2, 7, "MviH", "Mvi H,", "Hr"},
    /*27*/ {1, 4, "daa", "daa", "DC"},

    /*28*/ {1, 4, "Nop28", "Nop28", "Nop28"},  // undocumented, duplicates 0x00 NOP
    /*29*/ {1, 10, "DadHL", "Dad H", "HLpHL"},
    /*2A*/ {3, 16, "Lhld", "Lhld", "HLr_"},
    /*2B*/ {1, 5, "DcxHL", "Dcx H", "HLm1"},
    /*2C*/ {1, 5, "InrL", "Inr L", "Lp1"},
    /*2D*/ {1, 5, "DcrL", "Dcr L", "Lm1"},
    /*2E*/ {2, 7, "MviL", "Mvi L,", "Lr"},
    /*2F*/ {1, 4, "cma", "cma", "NotA"},

    /*30*/ {1, 4, "Nop30", "Nop30", "Nop30"},  // undocumented, duplicates 0x00 NOP
    /*31*/ {3, 10, "LxiSP", "Lxi SP,", "SPr"},
    /*32*/ {3, 13, "Sta", "Sta", "_rA"},
    /*33*/ {1, 5, "InxSP", "Inx SP", "SPp1"},
    /*34*/ {1, 10, "InrM", "Inr M", "mHLp1"},
    /*35*/ {1, 10, "DcrM", "Dcr M", "mHLm1"},
    /*36*/ {2, 10, "MviM", "Mvi M,", "mHLr"},
    /*37*/ {1, 4, "stc", "stc", "urTrue"},

    /*38*/ {1, 4, "Nop38", "Nop38", "Nop38"},  // undocumented, duplicates 0x00 NOP
    /*39*/ {1, 10, "DadSP", "Dad SP", "HLpSP"},
    /*3A*/ {3, 13, "Lda", "Lda", "Ar_"},
    /*3B*/ {1, 5, "DcxSP", "Dcx SP", "SPm1"},
    /*3C*/ {1, 5, "InrA", "Inr A", "Ap1"},
    /*3D*/ {1, 5, "DcrA", "Dcr A", "Am1"},
    /*3E*/ {2, 7, "MviA", "Mvi A,", "Ar"},
    /*3F*/ {1, 4, "cmc", "cmc", "Notu"},
};

// 0xC0-0xFF. Conditional returns and calls hold the count for a condition
// that is met (11 and 17); conditional jumps take 10 either way.
inline constexpr Row kHighQuarter[64] = {
    /*C0*/ {1, 11, "Rnz", "RNZ", "RetUnNot0"},
    /*C1*/ {1, 10, "PopBC", "Pop B", "PopBC"},
    /*C2*/ {3, 10, "Jnz", "JNZ", "GotoUnNot0"},
    /*C3*/ {3, 10, "JMP", "JMP", "GOTO_"},
    /*C4*/ {3, 17, "Cnz", "CNZ", "CallUnNot0"},
    /*C5*/ {1, 11, "PushBC", "Push B", "PushBC"},
    /*C6*/ {2, 7, "Adi", "Adi", "Ap"},
    /*C7*/ {1, 11, "rst0", "rst 0", "rst0"},

    /*C8*/ {1, 11, "Rz", "RZ", "RetUn0"},
    /*C9*/ {1, 10, "RET", "RET", "RET"},
    /*CA*/ {3, 10, "Jz", "JZ", "GotoUn0"},
    /*CB*/ {3, 10, "Jmpcb", "JMPCB", "GotoCB"},  // undocumented, duplicates 0xC3 JMP
    /*CC*/ {3, 17, "Cz", "CZ", "CallUn0"},
    /*CD*/ {3, 17, "Call", "Call", "CALL"},
    /*CE*/ {2, 7, "Aci", "Aci", "Apu"},
    /*CF*/ {1, 11, "rst1", "rst 1", "rst1"},

    /*D0*/ {1, 11, "Rnc", "RNC", "RetUnNotu"},
    /*D1*/ {1, 10, "PopDE", "Pop D", "PopDE"},
    /*D2*/ {3, 10, "Jnc", "JNC", "GotoUnNotu"},
    /*D3*/ {2, 10, "Out_", "Out", "OUT_"},
    /*D4*/ {3, 17, "Cnc", "CNC", "CallUnNotu"},
    /*D5*/ {1, 11, "PushDE", "Push D", "PushDE"},
    /*D6*/ {2, 7, "Sui", "Sui", "Am"},
    /*D7*/ {1, 11, "rst2", "rst 2", "rst2"},

    /*D8*/ {1, 11, "Rc", "RC", "RetUnu"},
    /*D9*/ {1, 10, "retd9", "RETD9", "RetD9"},  // undocumented, duplicates 0xC9 RET
    /*DA*/ {3, 10, "Jc", "JC", "GotoUnu"},
    /*DB*/ {2, 10, "In_", "In", "IN_"},
    /*DC*/ {3, 17, "Cc", "CC", "CallUnu"},
    /*DD*/ {3, 17, "calldd", "CALLDD", "CallDD"},  // undocumented, duplicates 0xCD CALL
    /*DE*/ {2, 7, "Sbi", "Sbi", "Amu"},
    /*DF*/ {1, 11, "rst3", "rst 3", "rst3"},

    /*E0*/ {1, 11, "Rpo", "RPO", "RetUnNotpar"},
    /*E1*/ {1, 10, "PopHL", "Pop H", "PopHL"},
    /*E2*/ {3, 10, "Jpo", "JPO", "GotoUnNotpar"},
    /*E3*/ {1, 18, "xtHL", "XTHL", "HLexmSP"},
    /*E4*/ {3, 17, "Cpo", "CPO", "CallUnNotpar"},
    /*E5*/ {1, 11, "PushHL", "Push H", "PushHL"},
    /*E6*/ {2, 7, "Ani", "Ani", "Ai"},
    /*E7*/ {1, 11, "rst4", "rst 4", "rst4"},

    /*E8*/ {1, 11, "Rpe", "RPE", "RetUnpar"},
    /*E9*/ {1, 5, "PCHL", "PCHL", "PCrHL"},
    /*EA*/ {3, 10, "Jpe", "JPE", "GotoUnpar"},
    // XCHG takes 4 states on an 8080; the table holds 5 on purpose and
    // callers of the exported cycle functions rely on that value.
    /*EB*/ {1, 5, "xchg", "xchg", "HLexDE"},
    /*EC*/ {3, 17, "Cpe", "CPE", "CallUnpar"},
    /*ED*/ {3, 17, "called", "CALLED", "CallED"},  // undocumented, duplicates 0xCD CALL
    /*EE*/ {2, 7, "Xri", "Xri", "Ax"},
    /*EF*/ {1, 11, "rst5", "rst 5", "rst5"},

    /*F0*/ {1, 11, "Rp", "RP", "RetUnp"},
    /*F1*/ {1, 10, "PopPSW", "Pop PSW", "PopPSW"},
    /*F2*/ {3, 10, "Jp", "JP", "GotoUnp"},
    /*F3*/ {1, 4, "di", "di", "di"},
    /*F4*/ {3, 17, "Cp", "CP", "CallUnp"},
    /*F5*/ {1, 11, "PushPSW", "Push PSW", "PushPSW"},
    /*F6*/ {2, 7, "Ori", "Ori", "Ao"},
    /*F7*/ {1, 11, "rst6", "rst 6", "rst6"},

    /*F8*/ {1, 11, "Rm", "RM", "RetUnm"},
    /*F9*/ {1, 5, "SPHL", "SPHL", "SPrHL"},
    /*FA*/ {3, 10, "Jm", "JM", "GotoUnm"},
    /*FB*/ {1, 4, "ei", "ei", "ei"},
    /*FC*/ {3, 17, "Cm", "CM", "CallUnm"},
    /*FD*/ {3, 17, "callfd", "CALLFD", "CallFD"},  // undocumented, duplicates 0xCD CALL
    /*FE*/ {2, 7, "Cpi", "Cpi", "Acmp"},
    /*FF*/ {1, 11, "rst7", "rst 7", "rst7"},
};

// Register codes 0..7 as the three-bit fields of the regular quarters use
// them. Code 6 is the memory byte at (HL).
inline constexpr std::string_view kRegisterName[8] = {"B", "C", "D", "E", "H", "L", "M", "A"};
inline constexpr std::string_view kRegisterNameMadl[8] = {"B", "C", "D", "E", "H", "L", "mHL", "A"};
inline constexpr int kMemoryRegister = 6;

// 0x40 + 8*d + s with d == s == M is not MOV M,M but HLT.
inline constexpr int kHaltOpcode = 0x76;
inline constexpr Row kHalt = {1, 7, "HLT", "HLT", "StopProc"};

// Accumulator operations of 0x80 + 8*k + s, indexed by k. Kr580 and TASM
// share the word; MADL writes head, operand, tail.
struct AluOperation {
    std::string_view word;
    std::string_view madlHead;
    std::string_view madlTail;
};

inline constexpr AluOperation kAluOperation[8] = {
    {"Add", "Ap", ""},
    {"Adc", "Ap", "u"},
    {"Sub", "Am", ""},
    {"Sbb", "Am", "u"},
    {"Ana", "Ai", ""},
    {"Xra", "Ax", ""},
    {"Ora", "Ao", ""},
    {"Cmp", "Acmp", ""},
};

template <std::size_t N>
constexpr ShortText<N> joined(std::string_view a, std::string_view b = {}, std::string_view c = {},
                              std::string_view d = {}) {
    ShortText<N> text;
    text.append(a);
    text.append(b);
    text.append(c);
    text.append(d);
    return text;
}

constexpr OpcodeInfo fromRow(const Row& row) {
    return {row.length, row.cycles, ShortText<10>(row.kr580), ShortText<10>(row.tasm),
            ShortText<14>(row.madl)};
}

constexpr OpcodeInfo registerMove(int d, int s) {
    const bool memory = d == kMemoryRegister || s == kMemoryRegister;
    return {1, memory ? 7 : 5, joined<10>("Mov", kRegisterName[d], kRegisterName[s]),
            joined<10>("Mov ", kRegisterName[d], ",", kRegisterName[s]),
            joined<14>(kRegisterNameMadl[d], "r", kRegisterNameMadl[s])};
}

constexpr OpcodeInfo aluOperation(int k, int s) {
    const AluOperation& op = kAluOperation[k];
    return {1, s == kMemoryRegister ? 7 : 4, joined<10>(op.word, kRegisterName[s]),
            joined<10>(op.word, " ", kRegisterName[s]),
            joined<14>(op.madlHead, kRegisterNameMadl[s], op.madlTail)};
}

}  // namespace opcode_data

constexpr OpcodeTable buildOpcodeTable() {
    using namespace opcode_data;
    OpcodeTable table{};
    for (int i = 0; i < 64; ++i) {
        table[0x00 + i] = fromRow(kLowQuarter[i]);
        table[0xC0 + i] = fromRow(kHighQuarter[i]);
    }
    for (int d = 0; d < 8; ++d) {
        for (int s = 0; s < 8; ++s) table[0x40 + 8 * d + s] = registerMove(d, s);
    }
    table[kHaltOpcode] = fromRow(kHalt);
    for (int k = 0; k < 8; ++k) {
        for (int s = 0; s < 8; ++s) table[0x80 + 8 * k + s] = aluOperation(k, s);
    }
    return table;
}

}  // namespace tapelist
