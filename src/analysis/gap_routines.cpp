#include "analysis/gap_routines.h"

#include <array>

#include "analysis/instruction_decoder.h"
#include "tables/printable_text.h"

namespace tapelist {
namespace {

constexpr std::uint8_t kPchl = 0xE9;

bool isRst(std::uint8_t opcode) { return (opcode & 0xC7) == 0xC7; }

bool holdsText(const MemoryImage& memory, AddressSpan span) {
    std::int32_t run = 0;
    for (Address a = span.first; a <= span.last; ++a) {
        run = isPrintable(memory.byteAt(a)) ? run + 1 : 0;
        if (run >= kShortestTextRun) return true;
    }
    return false;
}

}  // namespace

void markNamedAsData(const References& references, ByteSet& named) {
    references.forEach([&](Address target, Address, ReferenceKind kind) {
        if (namesAsData(kind)) named.set(static_cast<std::size_t>(target));
    });
}

void markNamedAsData(const References& references, std::size_t mark, ByteSet& named) {
    references.forEachAddedSince(mark, [&](Address target, Address, ReferenceKind kind) {
        if (namesAsData(kind)) named.set(static_cast<std::size_t>(target));
    });
}

bool readsAsGapRoutine(const MemoryImage& memory, LabelRange tape, const AttributeTable& attributes,
                       const GuideLayout& layout, const ByteSet& named, AddressSpan span, bool textRuns) {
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
        if (named.test(static_cast<std::size_t>(a))) return false;
    return true;
}

std::vector<AddressSpan> gapRoutines(const MemoryImage& memory, LabelRange tape, const AttributeTable& attributes,
                                     const GuideLayout& layout, const ByteSet& named, bool textRuns) {
    std::vector<AddressSpan> found;
    Address a = tape.start;
    Address last = -1;  // the decoded instruction that covers the bytes up to a
    while (a <= tape.end) {
        if (attributes.at(a).isDecoded == 1) {
            // Over the instruction, and over any decoded inside its operand
            // that reaches further.
            Address end = a + kOpcodeLengths[memory.byteAt(a)];
            last = a;
            for (Address inside = a + 1; inside < end; ++inside)
                if (attributes.at(inside).isDecoded == 1 && inside + kOpcodeLengths[memory.byteAt(inside)] > end) {
                    end = inside + kOpcodeLengths[memory.byteAt(inside)];
                    last = inside;
                }
            a = end;
            continue;
        }
        // A gap from a to the next decoded instruction.
        Address next = a;
        while (next <= tape.end && attributes.at(next).isDecoded == 0) ++next;
        const AddressSpan gap{a, next - 1};
        const bool afterJumpOrReturn = last >= 0 && kOpcodeClasses[memory.byteAt(last)].endsWalk;
        if (afterJumpOrReturn && next <= tape.end && next - a <= kLongestGapRoutine &&
            readsAsGapRoutine(memory, tape, attributes, layout, named, gap, textRuns))
            found.push_back(gap);
        a = next;
        last = -1;
    }
    return found;
}

}  // namespace tapelist
