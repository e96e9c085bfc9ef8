// What every walk of the plain and the deep tracer does alike: where a walk
// may start, which addresses wait for one, what decoding one instruction
// marks, and the walk itself.
#pragma once

#include <vector>

#include "analysis/attribute_table.h"
#include "analysis/guide_layout.h"
#include "analysis/instruction_decoder.h"
#include "analysis/operand_marks.h"
#include "analysis/references.h"
#include "tape/lvt_reader.h"

namespace tapelist {

// The addresses a walk may start from: start..end, and start itself when
// start > end.
inline bool mayStartWalk(Address a, const TapeHeader& header) {
    return a == header.start || (header.start <= a && a <= header.end);
}

// Puts a on the stack of pending walks when a walk may start there: code
// that no walk has decoded yet.
inline void notePending(Address a, const TapeHeader& header, const AttributeTable& attributes,
                        std::vector<Address>& pending) {
    if (mayStartWalk(a, header) && attributes.at(a).isCode == 1 && attributes.at(a).isDecoded == 0)
        pending.push_back(a);
}

// Marks the instruction at a decoded, with the marks (and, when given, the
// reference) of its operand; the target of a jump or call waits for a walk.
// An operand the guide keeps a number ("n A") marks no data label and
// refers to nothing.
inline void markDecodedInstruction(Address a, const DecodedInstruction& instruction, const TapeHeader& header,
                                   AttributeTable& attributes, References* references, std::vector<Address>& pending,
                                   bool asNumber = false) {
    attributes.markDecoded(a);
    markOperand(instruction, LabelRange{header.start, header.end}, attributes, asNumber);
    if (references != nullptr && !asNumber) noteReference(instruction, a, *references);
    const OperandKind kind = instruction.kind.operand;
    if (kind == OperandKind::jump || kind == OperandKind::call) notePending(instruction.operand, header, attributes, pending);
}

// One walk from a: instruction after instruction until the flow leaves, at
// an instruction that ends a walk or past the tape's end. An instruction
// with a byte in a data range of the layout is not decoded: the walk ends
// before it. At an instruction an earlier walk decoded, the walk goes on
// only while goesOnOverDecoded() says so. step(a, instruction, decoded)
// does the work of each instruction (decoded: an earlier walk decoded it)
// and returns false to end the walk after it. A caller that knows the
// layout has no ranges says so with kMayHaveRanges false: the walk then
// looks at nothing but the tables.
template <bool kMayHaveRanges = true, class GoesOn, class Step>
void walkFrom(Address a, const MemoryImage& memory, const TapeHeader& header, const AttributeTable& attributes,
              const GuideLayout& layout, GoesOn&& goesOnOverDecoded, Step&& step) {
    // What is the same for the whole walk.
    const bool hasRanges = kMayHaveRanges && layout.hasRanges();
    const Address end = header.end;
    while (static_cast<std::uint32_t>(a) < kAddressSpace) {
        const bool decoded = attributes.at(a).isDecoded == 1;
        if (decoded && !goesOnOverDecoded()) break;
        const DecodedInstruction instruction = decodeAt(memory, a);
        if (!decoded && hasRanges && layout.touchesData(a, instruction.length())) break;
        if (!step(a, instruction, decoded)) break;
        if (instruction.kind.endsWalk || a > end) break;
        a += instruction.length();
    }
}

}  // namespace tapelist
