#include "tables/table_exports.h"

// The declarations that other programs compile against: a parameter or
// result that differs from a definition here does not compile.
#include <tapelist/opcodes.h>

#include <cstring>

#include "tables/opcode_table.h"

namespace {

using tapelist::kOpcodeTable;

bool isOpcode(std::int32_t opcode) { return opcode >= 0 && opcode <= 255; }

// Writes the length byte and the characters only: the caller's bytes past
// the new length stay as they were. An opcode outside 0..255 writes length 0.
template <std::size_t EntryCapacity>
void copyMnemonic(const tapelist::ShortText<EntryCapacity>& entry, std::size_t destCapacity,
                  std::uint8_t* dest) {
    std::size_t n = entry.length < destCapacity ? entry.length : destCapacity;
    dest[0] = static_cast<std::uint8_t>(n);
    std::memcpy(dest + 1, entry.chars, n);
}

}  // namespace

extern "C" {

void TAPELIST_CALL GetStrKr580(std::int32_t opcode, std::uint8_t* dest) {
    if (!isOpcode(opcode)) { dest[0] = 0; return; }
    copyMnemonic(kOpcodeTable[opcode].kr580, 10, dest);
}

void TAPELIST_CALL GetStrMADL(std::int32_t opcode, std::uint8_t* dest) {
    if (!isOpcode(opcode)) { dest[0] = 0; return; }
    copyMnemonic(kOpcodeTable[opcode].madl, 14, dest);
}

std::int32_t TAPELIST_CALL Getkr580strBt(std::int32_t opcode) {
    return isOpcode(opcode) ? kOpcodeTable[opcode].length : 0;
}

void TAPELIST_CALL GetStrTASM(std::int32_t opcode, std::uint8_t* dest) {
    if (!isOpcode(opcode)) { dest[0] = 0; return; }
    copyMnemonic(kOpcodeTable[opcode].tasm, 14, dest);
}

std::int32_t TAPELIST_CALL Getkr580strTKT1(std::int32_t opcode) {
    return isOpcode(opcode) ? kOpcodeTable[opcode].cycles : 0;
}

std::int32_t TAPELIST_CALL Getkr580strTKT2(std::int32_t opcode) {
    return isOpcode(opcode) ? kOpcodeTable[opcode].cycles : 0;
}

}
