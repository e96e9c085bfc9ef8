// Where a line's text names addresses: the operand of a three-byte
// instruction, the items of a word line. The site makes them links.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tape/memory_image.h"

namespace tapelist {

// Left unset until added: the plain listing makes one for every line and
// never fills it.
struct ReferenceSpan {
    std::uint8_t from;    // offset in the line's text
    std::uint8_t length;  // of "L4010", a name or "$4010"
    Address target;
};

struct LineReferences {
    static constexpr int kMost = 4;  // the words of one DW line
    int count = 0;
    ReferenceSpan spans[kMost];  // the first count are set

    void add(std::size_t from, std::size_t length, Address target) {
        if (count < kMost)
            spans[count++] = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(length), target};
    }
};

}  // namespace tapelist
