#include "analysis/deep/hand_over.h"

#include "analysis/deep/register_effects.h"
#include "analysis/instruction_decoder.h"

namespace tapelist {
namespace {

constexpr std::uint8_t kShld = 0x22;
constexpr std::uint8_t kPchl = 0xE9;

bool isRst(std::uint8_t opcode) { return (opcode & 0xC7) == 0xC7; }
bool isConditionalReturn(std::uint8_t opcode) { return (opcode & 0xC7) == 0xC0; }

}  // namespace

HandOver handOverAt(const MemoryImage& memory, LabelRange tape, const GuideLayout& layout, Address entry) {
    HandOver result;
    bool branched = false;  // a conditional jump or return came first: no SHLD counts past it
    Address a = entry;
    for (int step = 0; step < kHandOverSteps && tape.contains(a); ++step) {
        const DecodedInstruction instruction = decodeAt(memory, a);
        if (layout.touchesData(a, instruction.length())) break;
        const OperandKind kind = instruction.kind.operand;
        if (instruction.opcode == kShld && !branched) {
            result.storedAt = instruction.operand;
            break;
        }
        if (kind == OperandKind::jump || kind == OperandKind::call) {
            result.targets[static_cast<std::size_t>(result.passed++)] = instruction.operand;
            // Past a call HL may hold anything; past a JMP nothing follows.
            if (kind == OperandKind::call || instruction.kind.endsWalk) break;
            branched = true;
        } else if (isConditionalReturn(instruction.opcode)) {
            branched = true;
        } else if (instruction.kind.endsWalk || instruction.opcode == kPchl || isRst(instruction.opcode) ||
                   changesHl(kRegisterEffects[instruction.opcode])) {
            break;
        }
        a += instruction.length();
    }
    return result;
}

}  // namespace tapelist
