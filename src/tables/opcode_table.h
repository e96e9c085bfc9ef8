// The one table of the 256 KR580 (8080) opcodes: length, clock cycles and
// the mnemonic in the three notations. Everything else that knows about
// opcodes (the exported functions, the tracer's and the listing's length
// classes) is derived from or checked against this table.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "tables/short_text.h"

namespace tapelist {

struct OpcodeInfo {
    std::int32_t length;   // bytes, opcode included: 1, 2 or 3
    std::int32_t cycles;   // clock states; the count when a condition is met
    ShortText<10> kr580;   // one word, registers joined on: "LxiBC"
    ShortText<10> tasm;    // Intel style: "Lxi B,"
    ShortText<14> madl;    // algebraic: "BCr"
};

using OpcodeTable = std::array<OpcodeInfo, 256>;

// Built at compile time in opcode_table.cpp, the one file that includes the
// table's contents (opcode_table_data.h) and checks them.
extern const OpcodeTable kOpcodeTable;

// The leading identifier of every mnemonic of the three notations ("lxi" of
// "Lxi B,", "hlr" of "HLr"), in lower case, sorted and each once. Worked
// out at compile time in opcode_table.cpp.
std::span<const ShortText<14>> mnemonicLeadingWords();

}  // namespace tapelist
