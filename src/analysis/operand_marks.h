// The marks that one decoded instruction makes on its operand word, and the
// reference it makes to the address it names. An operand the guide keeps a
// number ("n A") marks nothing as data: a count or size is no label; a jump
// or call target stays code.
#pragma once

#include "analysis/attribute_table.h"
#include "analysis/instruction_decoder.h"
#include "analysis/references.h"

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

// The address the instruction at from names by its operand or, for RST n,
// by its opcode, and how; nothing for the rest.
inline void noteReference(const DecodedInstruction& instruction, Address from, References& references) {
    const Address w = instruction.operand;
    switch (instruction.kind.operand) {
        case OperandKind::jump:
            references.add(w, from, instruction.kind.endsWalk ? ReferenceKind::jump : ReferenceKind::conditionalJump);
            break;
        case OperandKind::call: references.add(w, from, ReferenceKind::call); break;
        case OperandKind::lxi: references.add(w, from, ReferenceKind::value); break;
        case OperandKind::shld:
        case OperandKind::sta: references.add(w, from, ReferenceKind::write); break;
        case OperandKind::lhld:
        case OperandKind::lda: references.add(w, from, ReferenceKind::read); break;
        case OperandKind::none:
            if ((instruction.opcode & 0xC7) == 0xC7) references.add(instruction.opcode & 0x38, from, ReferenceKind::rst);
            break;
        case OperandKind::byte: break;
    }
}

}  // namespace tapelist
