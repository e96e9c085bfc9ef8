// Reads the lines of a BASIC program stored from 1723 on, as a type-D3
// tape holds it: each line a link to the next line, a line number, the
// tokenised text and a closing 00; after the last line the link 0000.
// The lines are read while each link points exactly to the line after it;
// where the bytes stop making sense, reading stops and says why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tape/basic_tape.h"

namespace tapelist::basic {

struct ProgramLine {
    std::size_t offset;   // of its link, from the program's first byte
    std::size_t textEnd;  // of its closing 00
    std::uint16_t number;
};

// Why reading stopped before the end link.
enum class Stop {
    endLink,        // at the link 0000: the program is whole
    linkBackwards,  // a line's link points to the line itself or before it
    linkPastTape,   // a line's link points past the tape's last byte
    linkIntoLine,   // a line's link points inside the tape, not to the line after it
    noLineEnd,      // the tape ends inside a line, before its 00
    noEndLink,      // the tape ends where the next link or the end link should be
};

struct ProgramReading {
    std::vector<ProgramLine> lines;  // in order; each links to the next, the last to `stopOffset`
    Stop stop = Stop::noEndLink;
    std::size_t stopOffset = 0;      // the end link, or the first byte that is no line
    std::uint16_t badLink = 0;       // the link that stopped reading, for the link stops
    // The token bytes in the lines' texts that name no keyword.
    std::size_t unknownTokens = 0;
    std::size_t firstUnknownToken = 0;  // its offset, when there is one

    // The offset from which the bytes are listed as they are: after the end
    // link, or where reading stopped.
    std::size_t bytesFrom() const { return stop == Stop::endLink ? stopOffset + 2 : stopOffset; }
};

// The address of an offset in the program.
inline Address addressOf(std::size_t offset) { return kBasicProgramStart + static_cast<Address>(offset); }

// Reads the program bytes (the tape from byte 16 on). The result's lines
// hold every line up to where it stopped.
void readProgram(std::span<const std::uint8_t> program, ProgramReading& reading);

}  // namespace tapelist::basic
