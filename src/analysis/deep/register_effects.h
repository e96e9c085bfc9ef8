// What each 8080 opcode does to the registers, read from its bit fields:
// the destination register (bits 3-5), the source register (bits 0-2) and
// the register pair (bits 4-5). The register tracking applies these, and
// the rules ask them whether an instruction changes HL.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tapelist {

// Registers in the 8080's numbering: B C D E H L, 6 memory, A.
inline constexpr std::uint8_t kRegisterH = 4;
inline constexpr std::uint8_t kRegisterL = 5;
inline constexpr std::uint8_t kMemory = 6;
inline constexpr std::uint8_t kRegisterA = 7;
// Pairs: BC, DE, HL, and SP (or PSW for PUSH and POP).
inline constexpr std::uint8_t kPairDE = 1;
inline constexpr std::uint8_t kPairHL = 2;
inline constexpr std::uint8_t kPairSP = 3;

enum class RegisterOp : std::uint8_t {
    none,        // changes no register but the flags, SP and memory: stores, jumps, returns, pushes
    move,        // MOV reg, source
    loadByte,    // MVI reg: a constant
    clearA,      // XRA A, SUB A: A becomes 0
    changeByte,  // reg gets a value not followed: INR, DCR, rotates, arithmetic, IN, LDA, LDAX, POP PSW
    loadPair,    // LXI pair
    addPair,     // DAD pair: HL gets HL + pair
    stepPair,    // INX, DCX pair
    storeHl,     // SHLD
    loseHl,      // LHLD, XTHL: HL gets a value not followed
    popPair,     // POP pair: it gets a value not followed
    exchange,    // XCHG
    jumpHl,      // PCHL
    call,        // CALL, RST: the routine may change any register
};

struct RegisterEffect {
    RegisterOp op = RegisterOp::none;
    std::uint8_t reg = 0;     // move, loadByte, changeByte: the register written
    std::uint8_t source = 0;  // move: the register read
    std::uint8_t pair = 0;    // the pair ops: the pair named
};

// A conditional call is followed as if it did not call: its routine runs
// only sometimes, and a dispatch just after it still sees its table.
constexpr RegisterEffect registerEffectOf(std::uint8_t op) {
    using enum RegisterOp;
    const auto reg = static_cast<std::uint8_t>((op >> 3) & 7);
    const auto source = static_cast<std::uint8_t>(op & 7);
    const auto pair = static_cast<std::uint8_t>((op >> 4) & 3);
    const auto onRegister = [&](RegisterOp kind) {
        return reg == kMemory ? RegisterEffect{} : RegisterEffect{kind, reg, 0, 0};
    };
    const RegisterEffect onA{changeByte, kRegisterA, 0, 0};
    if (op == 0x76) return {};  // HLT
    if (op >= 0x40 && op < 0x80) return reg == kMemory ? RegisterEffect{} : RegisterEffect{move, reg, source, 0};
    if (op >= 0x80 && op < 0xC0) {
        if (reg == 7) return {};  // CMP
        return op == 0xAF || op == 0x97 ? RegisterEffect{clearA, kRegisterA, 0, 0} : onA;
    }
    if (op < 0x40) {
        switch (op & 7) {
            case 1:
                if ((op & 8) != 0) return {addPair, 0, 0, pair};
                return pair == kPairSP ? RegisterEffect{} : RegisterEffect{loadPair, 0, 0, pair};
            case 2:
                switch (reg) {
                    case 1: case 3: case 7: return onA;  // LDAX B, LDAX D, LDA
                    case 4: return {storeHl, 0, 0, kPairHL};
                    case 5: return {loseHl, 0, 0, kPairHL};
                    default: return {};  // STAX, STA
                }
            case 3: return pair == kPairSP ? RegisterEffect{} : RegisterEffect{stepPair, 0, 0, pair};
            case 4: case 5: return onRegister(changeByte);
            case 6: return onRegister(loadByte);
            case 7: return reg <= 5 ? onA : RegisterEffect{};  // rotates, DAA, CMA; STC and CMC change flags
            default: return {};  // NOP and its twins
        }
    }
    switch (op & 7) {
        case 1:
            if ((op & 8) == 0) return pair == kPairSP ? onA : RegisterEffect{popPair, 0, 0, pair};
            return op == 0xE9 ? RegisterEffect{jumpHl, 0, 0, kPairHL} : RegisterEffect{};  // RET, SPHL
        case 3:
            if (op == 0xDB) return onA;                                // IN
            if (op == 0xE3) return {loseHl, 0, 0, kPairHL};            // XTHL
            if (op == 0xEB) return {exchange, 0, 0, kPairHL};          // XCHG
            return {};                                                 // JMP, OUT, DI, EI
        case 5: return (op & 8) != 0 ? RegisterEffect{call} : RegisterEffect{};  // CALL and its twins; PUSH
        case 6: return op == 0xFE ? RegisterEffect{} : onA;                     // CPI; the other immediates
        case 7: return {call};                                                  // RST
        default: return {};  // conditional returns, jumps and calls
    }
}

inline constexpr std::array<RegisterEffect, 256> kRegisterEffects = [] {
    std::array<RegisterEffect, 256> effects{};
    for (std::size_t op = 0; op < 256; ++op) effects[op] = registerEffectOf(static_cast<std::uint8_t>(op));
    return effects;
}();

// Whether the instruction may change H, L or both.
constexpr bool changesHl(const RegisterEffect& effect) {
    using enum RegisterOp;
    switch (effect.op) {
        case move: case loadByte: case changeByte: return effect.reg == kRegisterH || effect.reg == kRegisterL;
        case loadPair: case stepPair: case popPair: return effect.pair == kPairHL;
        case addPair: case loseHl: case exchange: case call: return true;
        default: return false;
    }
}

}  // namespace tapelist
