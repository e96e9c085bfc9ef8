// The tapes that the round trip lists and assembles again: hand-written
// programs, generated code and random bytes, the edges of the address
// space, and the real tape in tests/data/tapes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tapelist::testing {

struct CorpusTape {
    std::string name;  // letters, digits and "_": a test name
    std::vector<std::uint8_t> bytes;
};

std::vector<CorpusTape> roundTripCorpus();

// The bytes that assembling a listing of the tape must give: the 22 header
// bytes and the program bytes start..end, zero where the file is shorter.
std::vector<std::uint8_t> tapeImage(const std::vector<std::uint8_t>& tape);

}  // namespace tapelist::testing
