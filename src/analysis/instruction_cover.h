// Which decoded instruction a byte belongs to.
#pragma once

#include "analysis/attribute_table.h"
#include "tables/opcode_classes.h"
#include "tape/memory_image.h"

namespace tapelist {

inline constexpr Address kNoInstruction = -1;

// The address of the decoded instruction that starts at a or has a among
// its operand bytes; kNoInstruction when none does.
inline Address decodedInstructionCovering(Address a, const MemoryImage& memory, const AttributeTable& attributes) {
    for (Address back = 0; back <= 2; ++back) {
        const Address from = a - back;
        if (from >= 0 && attributes.at(from).isDecoded == 1 && kOpcodeLengths[memory.byteAt(from)] > back)
            return from;
    }
    return kNoInstruction;
}

}  // namespace tapelist
