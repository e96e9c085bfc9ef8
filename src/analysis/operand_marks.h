// The marks that one decoded instruction makes on its operand word. An
// operand the guide keeps a number ("n A") marks nothing as data: a count
// or size is no label; a jump or call target stays code.
#pragma once

#include "analysis/attribute_table.h"
#include "analysis/instruction_decoder.h"

namespace tapelist {

inline void markOperand(const DecodedInstruction& instruction, LabelRange range, AttributeTable& attributes,
                        bool asNumber = false) {
    const Address w = instruction.operand;
    if (asNumber && instruction.kind.operand != OperandKind::jump && instruction.kind.operand != OperandKind::call)
        return;
    switch (instruction.kind.operand) {
        case OperandKind::jump: attributes.markJumpTarget(w, range); break;
        case OperandKind::call: attributes.markCallTarget(w, range); break;
        case OperandKind::lxi: attributes.markLxiTarget(w, range); break;
        case OperandKind::shld: attributes.markShldTarget(w, range); break;
        case OperandKind::lhld: attributes.markLhldTarget(w, range); break;
        case OperandKind::sta: attributes.markStaTarget(w, range); break;
        case OperandKind::lda: attributes.markLdaTarget(w, range); break;
        case OperandKind::none:
        case OperandKind::byte: break;
    }
}

}  // namespace tapelist
