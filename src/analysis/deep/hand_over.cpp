#include "analysis/deep/hand_over.h"

#include <array>
#include <cstddef>

#include "analysis/deep/register_effects.h"
#include "analysis/instruction_decoder.h"

namespace tapelist {
namespace {

constexpr std::uint8_t kShld = 0x22;
constexpr std::uint8_t kPchl = 0xE9;

constexpr bool isRst(std::uint8_t opcode) { return (opcode & 0xC7) == 0xC7; }
constexpr bool isConditionalReturn(std::uint8_t opcode) { return (opcode & 0xC7) == 0xC0; }

// What the look does at each opcode, by opcode, so that most instructions
// cost one look into this table.
enum class HandStep : std::uint8_t {
    goOn,      // HL stays what the routine was entered with
    store,     // SHLD: HL stored, when no branch came first
    passOn,    // a conditional jump: its routine gets HL too, and no SHLD counts past it
    passLast,  // CALL or JMP: its routine gets HL; past a call HL may hold anything, past a JMP nothing follows
    branch,    // a conditional return: no SHLD counts past it
    stop,      // RET, PCHL, RST or a change of HL
};
constexpr std::array<HandStep, 256> kHandSteps = [] {
    std::array<HandStep, 256> steps{};
    for (std::size_t op = 0; op < 256; ++op) {
        const auto opcode = static_cast<std::uint8_t>(op);
        const OpcodeClass kind = kOpcodeClasses[op];
        HandStep& step = steps[op];
        if (opcode == kShld)
            step = HandStep::store;
        else if (kind.operand == OperandKind::jump || kind.operand == OperandKind::call)
            step = kind.operand == OperandKind::call || kind.endsWalk ? HandStep::passLast : HandStep::passOn;
        else if (isConditionalReturn(opcode))
            step = HandStep::branch;
        else if (kind.endsWalk || opcode == kPchl || isRst(opcode) || changesHl(kRegisterEffects[op]))
            step = HandStep::stop;
    }
    return steps;
}();

}  // namespace

HandOver handOverAt(const MemoryImage& memory, LabelRange tape, const GuideLayout& layout, Address entry) {
    HandOver result;
    bool branched = false;  // a conditional jump or return came first: no SHLD counts past it
    Address a = entry;
    for (int step = 0; step < kHandOverSteps && tape.contains(a); ++step) {
        const DecodedInstruction instruction = decodeAt(memory, a);
        if (layout.touchesData(a, instruction.length())) break;
        switch (kHandSteps[instruction.opcode]) {
            case HandStep::goOn: break;
            case HandStep::store:
                if (branched) break;  // an SHLD past a branch stores what HL may no longer hold
                result.storedAt = instruction.operand;
                return result;
            case HandStep::passOn:
                result.targets[static_cast<std::size_t>(result.passed++)] = instruction.operand;
                branched = true;
                break;
            case HandStep::passLast:
                result.targets[static_cast<std::size_t>(result.passed++)] = instruction.operand;
                return result;
            case HandStep::branch: branched = true; break;
            case HandStep::stop: return result;
        }
        a += instruction.length();
    }
    return result;
}

}  // namespace tapelist
