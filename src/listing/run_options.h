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
    std::uint8_t textRuns = 0;     // --text: runs in data that look like words as DB 'text' lines
    std::uint8_t bytesPerLine = 1; // --bytes N: data that no range decides, N bytes to a DB line
    std::uint8_t screenReading = 0;  // --koi7: a text line ends with its reading on the screen
    std::uint8_t referenceComments = 0;  // --xref: comment lines naming who refers to a label
};

}  // namespace tapelist
