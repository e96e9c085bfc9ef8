// The fixed tapes of the benchmarks: the end-to-end benchmark writes them
// to files (make_bench_tapes), the in-process ones build them in memory.
#pragma once

#include <cstdint>
#include <string>

#include "tape_builder.h"

namespace tapelist::bench {

inline constexpr std::int32_t kFullTape = 0x10000;

// A plausible program of size bytes, loaded at 0x4000 like most programs,
// or lower when it would not fit.
testing::TapeSpec realisticTape(std::int32_t size);
// 65,536 random bytes from address 0.
testing::TapeSpec randomTape();
// Three-byte instructions at 0, 3, 6, ..., each naming the one before it
// (the first names itself), and one NOP in the last byte; run from the last.
testing::TapeSpec backwardChain(std::uint8_t opcode, const std::string& name);

}  // namespace tapelist::bench
