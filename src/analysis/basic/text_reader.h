// Reads a BASIC program saved as text (a type-EA tape): lines that end with
// 0D 0A, and 1A after the last one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tapelist::basic {

inline constexpr std::uint8_t kTextEnd = 0x1A;

struct TextReading {
    // Where each line starts; a line runs to the next start (its 0D 0A
    // included), the last one to textEnd.
    std::vector<std::size_t> lineStarts;
    std::size_t textEnd = 0;  // the 1A, or the end of the tape without one
};

void readTextProgram(std::span<const std::uint8_t> program, TextReading& reading);

}  // namespace tapelist::basic
