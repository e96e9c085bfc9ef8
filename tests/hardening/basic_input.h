// One input of the BASIC fuzz target, and the --basic run checked on it.
//
//   byte 0      bit 0 the MADL dialect instead of KR580; bit 1 type EA
//               (a program saved as text) instead of D3; bit 2 no name:
//               the rest follows the type byte at once, so that the name
//               and the program may be cut short
//   the rest    the tape after its type byte: with bit 2 clear, the name
//               "FUZZ  " comes first
//
// The tape is the signature, the type byte and these bytes, of which the
// run reads the first 100,001 as it reads a file. Missing bytes count as
// zero, so every input is a valid one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tapelist::testing {

// The tape file an input stands for.
std::vector<std::uint8_t> basicInputTape(std::span<const std::uint8_t> data);

// The input for a tape's bytes after its type byte (the inverse of
// basicInputTape, with bit 2 set).
std::vector<std::uint8_t> joinBasicInput(bool madl, bool text, std::span<const std::uint8_t> afterType);

// Lists the tape with --basic, in process, and checks that the listing is
// whole (CR LF lines, no byte at which FASM stops reading) and that it
// assembles to exactly the tape's bytes, by the test's own assembler of
// the BASIC listing; that a warning comes exactly when the D3 program does
// not read as lines up to its end link, and names an address. Returns what
// is wrong, or an empty text.
std::string checkBasicInput(std::span<const std::uint8_t> data);

}  // namespace tapelist::testing
