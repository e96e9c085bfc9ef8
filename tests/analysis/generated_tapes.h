// Generated programs for checking and timing the tracer: random bytes,
// plausible programs, dense random code and the hostile chains on which a
// tracer that walks through decoded code does quadratic work. The same
// seed always gives the same bytes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "tape/memory_image.h"

namespace tapelist::tapegen {

// A tape as its header states it, and the bytes after the header.
struct GeneratedTape {
    std::string description;
    Address start = 0;
    Address end = 0;
    Address run = 0;
    std::vector<std::uint8_t> body;
};

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // A value in 0..n-1; n > 0. Raw engine output, so the same on every
    // standard library.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
    bool oneIn(std::uint32_t n) { return below(n) == 0; }
    std::uint8_t byte() { return static_cast<std::uint8_t>(engine_()); }
    // A value in low..high inclusive.
    Address between(Address low, Address high) {
        return low + static_cast<Address>(below(static_cast<std::uint32_t>(high - low + 1)));
    }
    template <typename T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(static_cast<std::uint32_t>(choices.size()))];
    }

private:
    std::mt19937_64 engine_;
};

// The body as one program from start to its last byte, run from start.
GeneratedTape programTape(std::string description, Address start, std::vector<std::uint8_t> body);

std::vector<std::uint8_t> randomBytes(Random& random, std::int32_t size);

// Procedures that call one another, loop, branch forward, tail-jump, reach
// variables and tables in and outside the program, calls followed by inline
// data, jumps into the middle of instructions, with data blocks (text, byte
// tables, dispatch tables) between them. Starts with a procedure.
std::vector<std::uint8_t> structuredProgram(Random& random, Address start, std::int32_t size);

// Random opcodes; the targets of jumps, calls and data accesses lie in
// start .. start + size - 1.
std::vector<std::uint8_t> denseCode(Random& random, Address start, std::int32_t size);

// count three-byte instructions from start, each with the opcode of its
// turn in opcodes and the operand of the instruction before it (the first
// its own address); the run address is the last one. With CALL or a
// conditional jump every walk runs on to the end of the chain.
GeneratedTape backwardChain(std::string description, Address start, std::int32_t count,
                            const std::vector<std::uint8_t>& opcodes);

inline const std::vector<std::uint8_t> kConditionalJumps = {0xC2, 0xCA, 0xD2, 0xDA,
                                                            0xE2, 0xEA, 0xF2, 0xFA};

}  // namespace tapelist::tapegen
