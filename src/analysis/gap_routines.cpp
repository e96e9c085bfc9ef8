#include "analysis/gap_routines.h"

#include <array>

#include "analysis/instruction_decoder.h"
#include "tables/printable_text.h"

namespace tapelist {
namespace {

constexpr std::uint8_t kPchl = 0xE9;

bool isRst(std::uint8_t opcode) { return (opcode & 0xC7) == 0xC7; }

// Whether an instruction, table or the run address names a byte as data.
bool namedAsData(const References& references, Address a) {
    for (const Reference& reference : references.to(a))
        switch (reference.kind) {
            case ReferenceKind::value:
            case ReferenceKind::read:
            case ReferenceKind::write:
            case ReferenceKind::word: return true;
            default: break;
        }
    return false;
}

bool holdsText(const MemoryImage& memory, AddressSpan span) {
    std::int32_t run = 0;
    for (Address a = span.first; a <= span.last; ++a) {
        run = isPrintable(memory.byteAt(a)) ? run + 1 : 0;
        if (run >= kShortestTextRun) return true;
    }
    return false;
}

}  // namespace

bool readsAsGapRoutine(const MemoryImage& memory, LabelRange tape, const AttributeTable& attributes,
                       const GuideLayout& layout, const References& references, AddressSpan span,
                       bool textRuns) {
    const std::int32_t length = span.last - span.first + 1;
    if (length < 1 || length > kLongestGapRoutine) return false;
    if (layout.touchesData(span.first, length)) return false;
    if (textRuns && holdsText(memory, span)) return false;

    // The instructions, one start each, ending exactly at the span's end.
    std::array<bool, kLongestGapRoutine> starts{};
    std::array<Address, kLongestGapRoutine> targets{};
    std::int32_t jumps = 0;
    bool endsInJumpOrReturn = false;
    for (Address a = span.first; a <= span.last;) {
        const DecodedInstruction instruction = decodeAt(memory, a);
        if (a + instruction.length() - 1 > span.last || instruction.opcode == kPchl) return false;
        starts[static_cast<std::size_t>(a - span.first)] = true;
        const OperandKind kind = instruction.kind.operand;
        if (kind == OperandKind::jump || kind == OperandKind::call) targets[static_cast<std::size_t>(jumps++)] = instruction.operand;
        if (isRst(instruction.opcode)) targets[static_cast<std::size_t>(jumps++)] = instruction.opcode & 0x38;
        endsInJumpOrReturn = instruction.kind.endsWalk;
        a += instruction.length();
    }
    if (!endsInJumpOrReturn) return false;
    for (std::int32_t j = 0; j < jumps; ++j) {
        const Address target = targets[static_cast<std::size_t>(j)];
        const bool inside = span.first <= target && target <= span.last && starts[static_cast<std::size_t>(target - span.first)];
        if (!inside && tape.contains(target) && attributes.at(target).isDecoded == 0) return false;
    }
    for (Address a = span.first; a <= span.last; ++a)
        if (namedAsData(references, a)) return false;
    return true;
}

std::vector<AddressSpan> gapRoutines(const MemoryImage& memory, LabelRange tape, const AttributeTable& attributes,
                                     const GuideLayout& layout, const References& references, bool textRuns) {
    std::vector<AddressSpan> found;
    Address coveredTo = tape.start;  // the first address no decoded instruction before it covers
    Address lastEnd = -1;            // the decoded instruction that reaches coveredTo
    for (Address a = tape.start; a <= tape.end; ++a) {
        if (attributes.at(a).isDecoded == 1) {
            const Address end = a + kOpcodeLengths[memory.byteAt(a)];
            if (end >= coveredTo) {
                coveredTo = end;
                lastEnd = a;
            }
            continue;
        }
        if (a < coveredTo) continue;
        // A gap from a to the next decoded instruction.
        Address next = a;
        while (next <= tape.end && next - a <= kLongestGapRoutine && attributes.at(next).isDecoded == 0) ++next;
        const bool afterJumpOrReturn = lastEnd >= 0 && kOpcodeClasses[memory.byteAt(lastEnd)].endsWalk;
        const AddressSpan gap{a, next - 1};
        if (afterJumpOrReturn && next <= tape.end && attributes.at(next).isDecoded == 1 &&
            readsAsGapRoutine(memory, tape, attributes, layout, references, gap, textRuns))
            found.push_back(gap);
        while (next <= tape.end && attributes.at(next).isDecoded == 0) ++next;
        a = next - 1;
        lastEnd = -1;
    }
    return found;
}

}  // namespace tapelist
