// The opcode classes that the tracer follows and the listing lays out: what
// the operand of each of the 256 opcodes is, and which opcodes end a walk.
// Their lengths are checked against the opcode table where it is built
// (opcode_table.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace tapelist {

// What an instruction's operand is, as far as the analysis cares.
enum class OperandKind : std::uint8_t {
    none,      // one-byte instruction
    byte,      // two-byte instruction: an immediate or port byte
    jump,      // C2 C3 CA CB D2 DA E2 EA F2 FA
    call,      // C4 CC CD D4 DC DD E4 EC ED F4 FC FD
    lxi,       // 01 11 21 31
    shld,      // 22
    lhld,      // 2A
    sta,       // 32
    lda,       // 3A
};

// Four bytes, so that a look into the table is one load at an index.
struct alignas(4) OpcodeClass {
    OperandKind operand = OperandKind::none;
    bool endsWalk = false;  // JMP, RET and their undocumented twins
    std::uint8_t size = 1;  // 1 to 3 bytes, which the operand decides: kept so that a walk reads it, not works it out

    constexpr std::int32_t length() const { return size; }
};

constexpr std::array<OpcodeClass, 256> buildOpcodeClasses() {
    std::array<OpcodeClass, 256> classes{};
    auto set = [&](std::initializer_list<int> opcodes, OperandKind kind) {
        for (int op : opcodes) classes[op].operand = kind;
    };
    set({0xC2, 0xC3, 0xCA, 0xCB, 0xD2, 0xDA, 0xE2, 0xEA, 0xF2, 0xFA}, OperandKind::jump);
    set({0xC4, 0xCC, 0xCD, 0xD4, 0xDC, 0xDD, 0xE4, 0xEC, 0xED, 0xF4, 0xFC, 0xFD},
        OperandKind::call);
    set({0x01, 0x11, 0x21, 0x31}, OperandKind::lxi);
    set({0x22}, OperandKind::shld);
    set({0x2A}, OperandKind::lhld);
    set({0x32}, OperandKind::sta);
    set({0x3A}, OperandKind::lda);
    set({0x06, 0x0E, 0x16, 0x1E, 0x26, 0x2E, 0x36, 0x3E,
         0xC6, 0xCE, 0xD3, 0xD6, 0xDB, 0xDE, 0xE6, 0xEE, 0xF6, 0xFE},
        OperandKind::byte);
    // Conditional returns, PCHL, RST and HLT do not end a walk.
    for (int op : {0xC3, 0xCB, 0xC9, 0xD9}) classes[op].endsWalk = true;
    for (OpcodeClass& c : classes)
        c.size = c.operand == OperandKind::none ? 1 : c.operand == OperandKind::byte ? 2 : 3;
    return classes;
}

inline constexpr std::array<OpcodeClass, 256> kOpcodeClasses = buildOpcodeClasses();

// The length of each opcode's instruction, one byte each: for the loops
// that step over instructions and need nothing else.
inline constexpr std::array<std::uint8_t, 256> kOpcodeLengths = [] {
    std::array<std::uint8_t, 256> lengths{};
    for (std::size_t op = 0; op < 256; ++op) lengths[op] = static_cast<std::uint8_t>(kOpcodeClasses[op].length());
    return lengths;
}();

}  // namespace tapelist
