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

// The instruction at a. Operand bytes past 0xFFFF read as 0.
inline DecodedInstruction decodeAt(const MemoryImage& memory, Address a) {
    DecodedInstruction d;
    d.opcode = memory.byteAt(a);
    d.kind = kOpcodeClasses[d.opcode];
    switch (d.kind.length()) {
        case 2: d.operand = memory.byteAt(a + 1); break;
        case 3: d.operand = memory.word(a + 1); break;
        default: break;
    }
    return d;
}

}  // namespace tapelist
