// What the deep analysis knows about the registers along one walk: which
// pair holds an address of the tape loaded by LXI, which holds such an
// address with an index added, and which holds a word read from such an
// address. Enough to see a jump table being dispatched and an address being
// stored into an instruction; nothing else about the values is kept.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "analysis/instruction_decoder.h"
#include "analysis/attribute_table.h"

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
constexpr std::array<bool, 256> buildLeavesRegisters() {
    std::array<bool, 256> leaves{};
    for (int op = 0; op < 256; ++op) {
        const bool movToMemory = op >= 0x70 && op <= 0x77 && op != 0x76;
        const bool onMemoryOrSp = op == 0x31 || op == 0x33 || op == 0x3B || op == 0x34 || op == 0x35 || op == 0x36;
        const bool compare = (op >= 0xB8 && op <= 0xBF) || op == 0xFE;
        const bool storeOrFlags = op == 0x02 || op == 0x12 || op == 0x32 || op == 0x37 || op == 0x3F || op == 0xD3;
        const bool stackOrSpecial = (op & 0xCF) == 0xC5 || op == 0xF9 || op == 0xF3 || op == 0xFB || op == 0x76;
        const bool nop = op == 0x00 || op == 0x08 || op == 0x10 || op == 0x18 || op == 0x20 || op == 0x28 ||
                         op == 0x30 || op == 0x38;
        // Conditional jumps, calls and returns, JMP, RET and their twins.
        const bool flow = (op & 0xC7) == 0xC0 || (op & 0xC7) == 0xC2 || (op & 0xC7) == 0xC4 || op == 0xC3 ||
                          op == 0xCB || op == 0xC9 || op == 0xD9;
        leaves[static_cast<std::size_t>(op)] = movToMemory || onMemoryOrSp || compare || storeOrFlags ||
                                               stackOrSpecial || nop || flow;
    }
    return leaves;
}
inline constexpr std::array<bool, 256> kLeavesRegisters = buildLeavesRegisters();

// A value made more than this many instructions ago is no longer trusted:
// a dispatch loads its table a few instructions before it jumps.
inline constexpr std::int32_t kTrackedSteps = 16;

// The registers along the walks, one instruction (one step) at a time.
// Values carry the step that made them and age out, so forgetting
// everything is moving the step on rather than clearing the registers.
class RegisterState {
public:
    // Forgets everything: the start of a walk, a CALL or an RST.
    void forget() { step_ += kTrackedSteps + 1; }
    // Whether nothing made in the last kTrackedSteps steps may still be held.
    bool empty() const { return step_ - lastMade_ > kTrackedSteps; }

    // Applies the next instruction of the walk. Only addresses inside range
    // are tracked.
    RegisterOutcome apply(const DecodedInstruction& instruction, LabelRange range) {
        // With nothing held, only LXI makes a value; the rest cannot matter.
        if (empty() && (instruction.opcode & 0xCF) != 0x01) return {};
        if (kLeavesRegisters[instruction.opcode]) {
            ++step_;
            return {};
        }
        return applyFully(instruction, range);
    }
    // The same without the shortcuts for instructions that cannot matter.
    RegisterOutcome applyFully(const DecodedInstruction& instruction, LabelRange range) {
        const RegisterOutcome outcome = applyAt(instruction, step_, range);
        ++step_;
        return outcome;
    }

    // The address LXI loaded into the pair (0 BC, 1 DE, 2 HL), when it is
    // still held unchanged.
    std::optional<Address> addressIn(int pair) const;

    friend bool operator==(const RegisterState&, const RegisterState&) = default;

private:
    std::int32_t step_ = 0;
    std::int32_t lastMade_ = -(kTrackedSteps + 1);  // the step of the newest value held

    // B C D E H L and A, in the 8080's register numbering (6, memory, unused).
    std::array<Tracked, 8> bytes_{};
    // BC, DE, HL.
    std::array<Tracked, 3> pairs_{};

    Tracked pairValue(int pair) const;
    RegisterOutcome applyAt(const DecodedInstruction& instruction, std::int32_t step, LabelRange range);
    void writeByte(int reg, Tracked value);
    void writePair(int pair, Tracked value);
    void killPair(int pair);
};

}  // namespace tapelist
