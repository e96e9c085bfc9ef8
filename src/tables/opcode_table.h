// The one table of the 256 KR580 (8080) opcodes: length, clock cycles and
// the mnemonic in the three notations. Everything else that knows about
// opcodes (the exported functions, the tracer's and the listing's length
// classes) is derived from or checked against this table.
#pragma once

#include <array>
#include <cstdint>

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

// Defined in opcode_table_data.h; constexpr so that counts and derived
// views can be proven with static_assert.
constexpr OpcodeTable buildOpcodeTable();

}  // namespace tapelist

#include "tables/opcode_table_data.h"

namespace tapelist {

inline constexpr OpcodeTable kOpcodeTable = buildOpcodeTable();

constexpr int countOpcodesOfLength(std::int32_t length) {
    int n = 0;
    for (const OpcodeInfo& info : kOpcodeTable) n += info.length == length ? 1 : 0;
    return n;
}

static_assert(countOpcodesOfLength(1) == 208, "208 one-byte opcodes");
static_assert(countOpcodesOfLength(2) == 18, "18 two-byte opcodes");
static_assert(countOpcodesOfLength(3) == 30, "30 three-byte opcodes");

}  // namespace tapelist
