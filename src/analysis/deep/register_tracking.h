// What the deep analysis knows about the registers along one walk: which
// pair holds an address of the tape loaded by LXI, which holds such an
// address with an index added, which holds a word read from such an
// address, and the byte A holds when XRA A, SUB A or MVI A set it. Enough
// to see a jump table being dispatched and an address or an opcode being
// stored into an instruction; nothing else about the values is kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "analysis/instruction_decoder.h"
#include "analysis/attribute_table.h"
#include "analysis/deep/register_effects.h"

namespace tapelist {

// What a register pair or byte register holds, as far as the rules care.
enum class Holding : std::uint8_t {
    unknown,
    address,  // an address of the tape, as LXI loaded it
    indexed,  // such an address with an index added by DAD: an entry of a table there
    stepped,  // an address or entry moved on by INX or DCX: the next byte of an entry
    word,     // a pair only: the word read from an entry of a table there
    low,      // a byte register only: the byte read from an entry of a table there
    high,     // a byte register only: the byte after it
    constant, // A only: the byte in table, set by XRA A, SUB A or MVI A
};

struct Tracked {
    friend bool operator==(const Tracked&, const Tracked&) = default;
    Holding holding = Holding::unknown;
    bool single = false;     // low and word: read from the loaded address itself, not an entry of a table
    std::uint16_t table = 0; // the address loaded, or the table read
    std::int32_t born = 0;   // the step of the walk that made it
};

// What an instruction does that a rule looks at.
enum class RegisterEvent : std::uint8_t {
    none,
    jumpToAddress,    // PCHL with HL an address loaded by LXI: code there
    jumpThroughJumps, // PCHL with HL indexed: a table of JMP instructions there
    jumpThroughWords, // PCHL with HL a word read from a table: a table of code addresses
    storeAddress,     // SHLD with HL an address loaded by LXI
};

struct RegisterOutcome {
    RegisterEvent event = RegisterEvent::none;
    Address table = 0;    // the address or table of the event
    Address storedAt = 0; // storeAddress: the SHLD operand
    bool single = false;  // jumpThroughWords: one word at the address, not a table
};

// The opcodes that change no register the rules track and make no event:
// stores, compares, pushes, jumps, conditional calls, returns and the like.
inline constexpr std::array<bool, 256> kLeavesRegisters = [] {
    std::array<bool, 256> leaves{};
    for (std::size_t op = 0; op < 256; ++op) leaves[op] = kRegisterEffects[op].op == RegisterOp::none;
    return leaves;
}();

// The opcodes that make a value from nothing held: LXI, XRA A, SUB A and
// MVI A. With nothing held, only these can matter.
inline constexpr std::array<bool, 256> kMakesValue = [] {
    std::array<bool, 256> makes{};
    for (std::size_t op = 0; op < 256; ++op) {
        const RegisterEffect& effect = kRegisterEffects[op];
        makes[op] = effect.op == RegisterOp::loadPair || effect.op == RegisterOp::clearA ||
                    (effect.op == RegisterOp::loadByte && effect.reg == kRegisterA);
    }
    return makes;
}();

// A value made more than this many instructions ago is no longer trusted:
// a dispatch loads its table a few instructions before it jumps.
inline constexpr std::int32_t kTrackedSteps = 16;

// The parts of the state an opcode reads or writes, a bit each: the byte
// registers by number (bits 0-7) and the pairs BC, DE, HL (bits 8-10).
// kAlways marks the opcodes that change the state whatever it holds: what
// makes a value (kMakesValue), and CALL and RST, which forget. An opcode
// whose parts all hold nothing only moves the step on.
inline constexpr std::uint16_t kAlways = 0x8000;
inline constexpr std::array<std::uint16_t, 256> kRegisterParts = [] {
    constexpr auto pairParts = [](int pair) {
        return static_cast<std::uint16_t>(1U << (8 + pair) | 1U << (2 * pair) | 1U << (2 * pair + 1));
    };
    constexpr auto byteParts = [](int reg) {
        return static_cast<std::uint16_t>(reg < kMemory ? 1U << reg | 1U << (8 + reg / 2) : 1U << reg);
    };
    std::array<std::uint16_t, 256> parts{};
    for (std::size_t op = 0; op < 256; ++op) {
        using enum RegisterOp;
        const RegisterEffect& effect = kRegisterEffects[op];
        std::uint16_t& p = parts[op];
        switch (effect.op) {
            case none: break;
            case move: p = byteParts(effect.reg) | (effect.source == kMemory ? pairParts(kPairHL) : byteParts(effect.source) & 0xFF); break;
            case loadByte: case changeByte: p = byteParts(effect.reg); break;
            case addPair:
                p = pairParts(kPairHL);
                if (effect.pair != kPairSP && effect.pair != kPairHL) p |= pairParts(effect.pair);
                break;
            case stepPair: case storeHl: case loseHl: case popPair: case jumpHl: p = pairParts(effect.pair); break;
            case exchange: p = pairParts(kPairDE) | pairParts(kPairHL); break;
            case clearA: case loadPair: case call: break;
        }
        if (kMakesValue[op] || effect.op == call) p = kAlways;
    }
    return parts;
}();

// The registers along the walks, one instruction (one step) at a time.
// Values carry the step that made them and age out, so forgetting
// everything is moving the step on rather than clearing the registers.
class RegisterState {
public:
    // Forgets everything: the start of a walk, a CALL or an RST.
    void forget() { step_ += kTrackedSteps + 1; }
    // Whether nothing made in the last kTrackedSteps steps may still be held.
    bool empty() const { return step_ - lastMade_ > kTrackedSteps; }
    // Whether no address, entry or word read from a table may still be held
    // (a constant in A at most): a walk that reaches decoded code stops then.
    bool holdsNoAddress() const { return step_ - lastAddress_ > kTrackedSteps; }
    // The parts (as kRegisterParts numbers them) that may hold something,
    // fresh or not, and kAlways.
    std::uint16_t heldParts() const { return held_; }

    // Applies the next instruction of the walk. Only addresses inside range
    // are tracked.
    RegisterOutcome apply(const DecodedInstruction& instruction, LabelRange range) {
        // With nothing held, only LXI and what sets A make a value; the rest cannot matter.
        if (empty() && !kMakesValue[instruction.opcode]) return {};
        return applyHeld(instruction, range);
    }
    // The same while something may be held (!empty()), as the replay
    // knows: the look at empty() left out.
    template <bool kBytesInPlace = true>
    RegisterOutcome applyHeld(const DecodedInstruction& instruction, LabelRange range) {
        if ((held_ & kRegisterParts[instruction.opcode]) == 0) {
            ++step_;
            return {};
        }
        return applyFully<kBytesInPlace>(instruction, range);
    }
    // The same without the shortcuts for instructions that cannot matter.
    // LXI and CALL, most of what gets here, are done in place, and with
    // kBytesInPlace also MVI, XRA A, SUB A and the byte changes (a walk
    // that notes references keeps a smaller loop without them).
    template <bool kBytesInPlace = true>
    RegisterOutcome applyFully(const DecodedInstruction& instruction, LabelRange range) {
        const RegisterOp op = kRegisterEffects[instruction.opcode].op;
        RegisterOutcome outcome;
        if (op == RegisterOp::loadPair)
            loadPair(kRegisterEffects[instruction.opcode].pair, instruction.operand, step_, range);
        else if (op == RegisterOp::call)
            forget();
        else if (kBytesInPlace &&
                 (op == RegisterOp::loadByte || op == RegisterOp::clearA || op == RegisterOp::changeByte))
            writeByte(kRegisterEffects[instruction.opcode].reg, setByte(op, kRegisterEffects[instruction.opcode].reg,
                                                                        instruction.operand, step_));
        else
            outcome = applyAt(instruction.opcode, instruction.operand, step_, range);
        ++step_;
        return outcome;
    }

    // The address LXI loaded into the pair (0 BC, 1 DE, 2 HL), when it is
    // still held unchanged.
    std::optional<Address> addressIn(int pair) const;
    // The byte A holds, when XRA A, SUB A or MVI A set it.
    std::optional<std::uint8_t> constantInA() const;

    friend bool operator==(const RegisterState&, const RegisterState&) = default;

private:
    std::int32_t step_ = 0;
    std::int32_t lastMade_ = -(kTrackedSteps + 1);     // the step of the newest value held
    std::int32_t lastAddress_ = -(kTrackedSteps + 1);  // the same without the constants in A

    // B C D E H L and A, in the 8080's register numbering (6, memory, unused).
    std::array<Tracked, 8> bytes_{};
    // BC, DE, HL.
    std::array<Tracked, 3> pairs_{};

    // The parts (as kRegisterParts numbers them) that hold something, fresh
    // or not, and kAlways.
    std::uint16_t held_ = kAlways;

    Tracked pairValue(int pair) const;
    // The opcode and operand apart, so that the walk keeps them in registers.
    RegisterOutcome applyAt(std::uint8_t opcode, Address operand, std::int32_t step, LabelRange range);
    void writeByte(int reg, Tracked value);
    void writePair(int pair, Tracked value) {
        if (value.holding != Holding::unknown && value.born > lastMade_) lastMade_ = value.born;
        if (value.holding != Holding::unknown && value.born > lastAddress_) lastAddress_ = value.born;
        pairs_[static_cast<std::size_t>(pair)] = value;
        bytes_[static_cast<std::size_t>(2 * pair)] = {};
        bytes_[static_cast<std::size_t>(2 * pair + 1)] = {};
        noteHeld(8 + pair, value);
        noteHeld(2 * pair, {});
        noteHeld(2 * pair + 1, {});
    }
    void killPair(int pair) { writePair(pair, {}); }
    // What MVI, XRA A or SUB A, and an instruction that changes a byte
    // register to a value not followed, leave in the register reg.
    static Tracked setByte(RegisterOp op, std::uint8_t reg, Address operand, std::int32_t step) {
        if (op == RegisterOp::clearA) return {Holding::constant, false, 0, step};
        if (op == RegisterOp::loadByte && reg == kRegisterA)
            return {Holding::constant, false, static_cast<std::uint16_t>(operand), step};
        return {};
    }
    // LXI: an address of the tape, or nothing followed.
    void loadPair(int pair, Address operand, std::int32_t step, LabelRange range) {
        if (range.contains(operand))
            writePair(pair, {Holding::address, false, static_cast<std::uint16_t>(operand), step});
        else
            killPair(pair);
    }
    void noteHeld(int part, const Tracked& value) {
        const auto bit = static_cast<std::uint16_t>(1U << part);
        held_ = static_cast<std::uint16_t>(value.holding != Holding::unknown ? held_ | bit : held_ & ~bit);
    }
};

}  // namespace tapelist
