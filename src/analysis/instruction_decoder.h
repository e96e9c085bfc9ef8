// The one decoding step that the tracer and the listing both use: the
// instruction at an address, its class, length and operand.
#pragma once

#include <cstdint>

#include "tables/opcode_classes.h"
#include "tape/memory_image.h"

namespace tapelist {

struct DecodedInstruction {
    std::uint8_t opcode = 0;
    OpcodeClass kind;
    std::int32_t operand = 0;  // the byte or word after the opcode; 0 for none
    std::int32_t length() const { return kind.length(); }
};

// What of the two bytes after an opcode is its operand, by length.
inline constexpr std::int32_t kOperandMask[4] = {0, 0, 0xFF, 0xFFFF};

// The instruction at a. Operand bytes past 0xFFFF read as 0.
inline DecodedInstruction decodeAt(const MemoryImage& memory, Address a) {
    DecodedInstruction d;
    if (a >= 0 && a <= kAddressSpace - 3) {
        // All three bytes lie in the space: read them without a check or a
        // branch on the length.
        const std::uint8_t* at = memory.bytes.data() + a;
        d.opcode = at[0];
        d.kind = kOpcodeClasses[d.opcode];
        d.operand = (at[1] | at[2] << 8) & kOperandMask[d.kind.size];
        return d;
    }
    d.opcode = memory.byteAt(a);
    d.kind = kOpcodeClasses[d.opcode];
    d.operand = memory.word(a + 1) & kOperandMask[d.kind.size];
    return d;
}

}  // namespace tapelist
