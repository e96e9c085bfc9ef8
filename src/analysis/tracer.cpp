#include "analysis/tracer.h"

#include <vector>

#include "analysis/instruction_decoder.h"
#include "analysis/operand_marks.h"

namespace tapelist {

namespace {

// The addresses a walk may start from: start..end, and start itself when
// start > end.
bool mayStartWalk(Address a, const TapeHeader& header) {
    return a == header.start || (header.start <= a && a <= header.end);
}

// Runs every walk on the pending stack, and the walks they lead to.
void runWalks(std::vector<Address>& pending, const MemoryImage& memory, const TapeHeader& header,
              AttributeTable& attributes, const GuideLayout& layout, References* references) {
    const LabelRange range{header.start, header.end};
    auto notePending = [&](Address a) {
        if (mayStartWalk(a, header) && attributes.at(a).isCode == 1 && attributes.at(a).isDecoded == 0)
            pending.push_back(a);
    };
    while (!pending.empty()) {
        Address a = pending.back();
        pending.pop_back();
        while (a < kAddressSpace && attributes.at(a).isDecoded == 0) {
            const DecodedInstruction instruction = decodeAt(memory, a);
            if (layout.touchesData(a, instruction.length())) break;
            attributes.markDecoded(a);
            markOperand(instruction, range, attributes);
            if (references != nullptr) noteReference(instruction, a, *references);
            const OperandKind kind = instruction.kind.operand;
            if (kind == OperandKind::jump || kind == OperandKind::call) notePending(instruction.operand);
            if (instruction.kind.endsWalk || a > header.end) break;
            a += instruction.length();
        }
    }
}

}  // namespace

// A walk's path depends only on where it starts, and marking is idempotent,
// so a walk that reaches an address an earlier walk decoded stops there:
// everything from there on is already marked. The set of walks is the same
// whatever order they run in, so a stack of pending addresses replaces the
// rescan for the first pending one.
void trace(const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
           const GuideLayout& layout, References* references) {
    const LabelRange range{header.start, header.end};
    std::vector<Address> pending;
    pending.reserve(1024);
    auto notePending = [&](Address a) {
        if (mayStartWalk(a, header) && attributes.at(a).isCode == 1 && attributes.at(a).isDecoded == 0)
            pending.push_back(a);
    };

    notePending(header.run);
    const Address seed = memory.word(header.run);
    attributes.markCallTarget(seed, range);
    if (references != nullptr) references->add(seed, header.run, ReferenceKind::word);
    notePending(seed);
    runWalks(pending, memory, header, attributes, layout, references);
}

void traceFrom(Address a, const MemoryImage& memory, const TapeHeader& header, AttributeTable& attributes,
               const GuideLayout& layout, References* references) {
    attributes.markCode(a);
    if (!mayStartWalk(a, header) || attributes.at(a).isDecoded == 1) return;
    std::vector<Address> pending{a};
    runWalks(pending, memory, header, attributes, layout, references);
}

}  // namespace tapelist
