#include "analysis/gap_routines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "analysis/instruction_cover.h"
#include "analysis/instruction_decoder.h"
#include "tables/printable_text.h"

namespace tapelist {
namespace {

constexpr std::uint8_t kPchl = 0xE9;

bool isRst(std::uint8_t opcode) { return (opcode & 0xC7) == 0xC7; }

// Whether an LXI, LDA, STA, LHLD or SHLD the trace decoded names the byte:
// the marks of the operands' targets, the same bytes as the references of
// those instructions.
bool namedByOperand(const AddressAttributes& marks) {
    return (marks.lxiTarget | marks.ldaTarget | marks.staTarget | marks.lhldTarget | marks.shldTarget) != 0;
}

bool holdsText(const MemoryImage& memory, AddressSpan span) {
    std::int32_t run = 0;
    for (Address a = span.first; a <= span.last; ++a) {
        run = isPrintable(memory.byteAt(a)) ? run + 1 : 0;
        if (run >= kShortestTextRun) return true;
    }
    return false;
}

// The opcodes that end a walk, JMP and RET and their second codes (C3 CB
// C9 D9), found eight bytes at a time: the high bit of each byte of the
// result says whether that byte is one.
static_assert([] {
    for (std::size_t op = 0; op < 256; ++op)
        if (kOpcodeClasses[op].endsWalk != ((op & 0xF7) == 0xC3 || (op & 0xEF) == 0xC9)) return false;
    return true;
}());
// Sixteen bytes at a time, as the compiler's vectors (SSE2 on x86-64):
// the high bit of each byte that ends a walk, as two words, the first
// byte lowest.
static_assert(std::endian::native == std::endian::little);
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
struct WalkEnds {
    std::uint64_t low;
    std::uint64_t high;
};
// Each byte of ends all ones where the byte ends a walk, else zero. The
// vectors go by reference: a build for a machine without SSE passes them
// otherwise than one with it.
void walkEndBytes(const std::uint8_t* bytes, Bytes16& ends) {
    Bytes16 v;
    std::memcpy(&v, bytes, sizeof v);
    ends = reinterpret_cast<Bytes16>(((v & 0xF7) == 0xC3) | ((v & 0xEF) == 0xC9));
}
WalkEnds walkEndWords(const Bytes16& ends) {
    WalkEnds words;
    std::memcpy(&words, &ends, sizeof words);
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;  // one bit for each byte
    return {words.low & kHighBits, words.high & kHighBits};
}
WalkEnds walkEnds(const std::uint8_t* bytes) {
    Bytes16 ends;
    walkEndBytes(bytes, ends);
    return walkEndWords(ends);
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

    // First their lengths alone, which most spans fail: the instructions
    // end exactly at the span's end, with a JMP or RET, and none is a PCHL.
    Address end = span.first;
    std::uint8_t opcode = 0;
    while (end <= span.last) {
        opcode = memory.bytes[static_cast<std::size_t>(end)];
        if (opcode == kPchl) return false;
        end += kOpcodeLengths[opcode];
    }
    if (end != span.last + 1 || !kOpcodeClasses[opcode].endsWalk) return false;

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
        if (namedByOperand(attributes.at(a)) || named.test(static_cast<std::size_t>(a))) return false;
    return true;
}

// The gaps start right after a decoded JMP or RET: the opcode bytes are
// looked for first, eight at a time, so that long stretches of data cost
// little each rather than a look into the attribute table.
std::vector<AddressSpan> gapRoutines(const MemoryImage& memory, LabelRange tape, const AttributeTable& attributes,
                                     const GuideLayout& layout, const ByteSet& named, bool textRuns) {
    std::vector<AddressSpan> found;
    auto lookAfter = [&](Address at) {
        const OpcodeClass kind = kOpcodeClasses[memory.bytes[static_cast<std::size_t>(at)]];
        if (!kind.endsWalk || attributes.at(at).isDecoded == 0) return;
        const Address first = at + kind.length();
        if (first > tape.end || decodedInstructionCovering(first, memory, attributes) != kNoInstruction) return;
        // The first decoded address after first, at most one past the longest gap.
        const Address next = attributes.firstDecodedIn(first, std::min(tape.end, first + kLongestGapRoutine + 1));
        if (next > tape.end || attributes.at(next).isDecoded == 0) return;  // longer, or at the end of the tape
        const AddressSpan gap{first, next - 1};
        if (readsAsGapRoutine(memory, tape, attributes, layout, named, gap, textRuns)) found.push_back(gap);
    };
    // The tape lies inside the address space: the bytes are read directly,
    // and only those that may end a walk are looked at.
    const Address last = std::min(tape.end, kAddressSpace - 1);
    Address at = std::max(tape.start, Address{0});
    auto lookAt = [&](Address from, std::uint64_t ends) {
        for (; ends != 0; ends &= ends - 1) lookAfter(from + std::countr_zero(ends) / 8);
    };
    auto lookAtSixteen = [&](Address from, const WalkEnds& ends) {
        lookAt(from, ends.low);
        lookAt(from + 8, ends.high);
    };
    // Most stretches of 64 bytes hold none.
    for (; at + 63 <= last; at += 64) {
        const std::uint8_t* const bytes = &memory.bytes[static_cast<std::size_t>(at)];
        Bytes16 ends0, ends1, ends2, ends3;
        walkEndBytes(bytes, ends0);
        walkEndBytes(bytes + 16, ends1);
        walkEndBytes(bytes + 32, ends2);
        walkEndBytes(bytes + 48, ends3);
        const Bytes16 ends = ends0 | ends1 | ends2 | ends3;
        const WalkEnds any = walkEndWords(ends);
        if ((any.low | any.high) == 0) continue;
        lookAtSixteen(at, walkEndWords(ends0));
        lookAtSixteen(at + 16, walkEndWords(ends1));
        lookAtSixteen(at + 32, walkEndWords(ends2));
        lookAtSixteen(at + 48, walkEndWords(ends3));
    }
    for (; at + 15 <= last; at += 16) lookAtSixteen(at, walkEnds(&memory.bytes[static_cast<std::size_t>(at)]));
    for (; at <= last; ++at) lookAfter(at);
    return found;
}

}  // namespace tapelist
