// The five switches of the option word, each off unless its letter occurs,
// and the listing's switches set by options before the tape name.
#pragma once

#include <cstdint>

namespace tapelist {

struct RunOptions {
    std::uint8_t showAddress = 0;  // A: address column
    std::uint8_t showBytes = 0;    // B: byte column, and operand-byte lines
    std::uint8_t showXref = 0;     // C: cross-reference column
    std::uint8_t labelSuffix = 0;  // L: label operands in the _l form
    std::uint8_t wordSuffix = 0;   // W: plain word operands in the _w form
    // Not letters of the option word:
    std::uint8_t textRuns = 0;     // --text: printable runs in data as DB 'text' lines
};

}  // namespace tapelist
