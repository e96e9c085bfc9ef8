// What every walk of the plain and the deep tracer does alike: where a walk
// may start, which addresses wait for one, and what decoding one
// instruction marks.
#pragma once

#include <vector>

#include "analysis/attribute_table.h"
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
inline void markDecodedInstruction(Address a, const DecodedInstruction& instruction, const TapeHeader& header,
                                   AttributeTable& attributes, References* references, std::vector<Address>& pending) {
    attributes.markDecoded(a);
    markOperand(instruction, LabelRange{header.start, header.end}, attributes);
    if (references != nullptr) noteReference(instruction, a, *references);
    const OperandKind kind = instruction.kind.operand;
    if (kind == OperandKind::jump || kind == OperandKind::call) notePending(instruction.operand, header, attributes, pending);
}

}  // namespace tapelist
