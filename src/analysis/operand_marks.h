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
    const OperandKind kind = instruction.kind.operand;
    if (asNumber && kind != OperandKind::jump && kind != OperandKind::call) return;
    attributes.markOperandTarget(instruction.operand, kind, range);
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
