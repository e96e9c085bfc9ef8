// One input of the command-line fuzz target, and the reading checked on it.
//
//   byte 0      which names exist: bit 0 the default input opens; bit 1 + i
//               argument i (0..6) names a regular file
//   byte 1      the options already set before an option word is parsed
//               (bit 0 A, 1 B, 2 C, 3 L, 4 W)
//   the rest    the arguments, separated by NUL bytes (none when empty)
//
// Missing bytes count as zero, so every input is a valid one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tapelist::testing {

// Reads the arguments with a fake file system, parses the rest as one option
// word, and checks both against what the command line means, and the
// warnings about the arguments against their rules. Returns what is
// wrong, or an empty text.
std::string checkCommandLineInput(std::span<const std::uint8_t> data);

}  // namespace tapelist::testing
