// The tracer as first designed, kept only to check the real one: a rescan
// from start for the first pending address before every walk, and walks
// that run on through code decoded before. Its work is quadratic in the
// tape on hostile programs, so it is used on small tapes and in benchmarks.
//
// It shares nothing with the real tracer but the record type: its own
// opcode classes, its own marking operations and its own memory reads.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/attribute_table.h"
#include "tape/lvt_reader.h"

namespace tapelist::reference {

using Records = std::array<AddressAttributes, kAddressSpace>;

// Clears the records, marks the run address as code (as the run driver
// does) and traces. Returns the number of instructions decoded.
std::uint64_t traceFromRun(const MemoryImage& memory, const TapeHeader& header, Records& records);

}  // namespace tapelist::reference
