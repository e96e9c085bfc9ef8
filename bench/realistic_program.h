// A made-up but plausible 8080 program of a given size, for benchmarks:
// procedures of everyday instructions that call one another, loop and
// reach variables, with text, byte tables and dispatch tables between them.
// The same seed always gives the same bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace tapelist::bench {

// A small, fully specified generator (splitmix64), so that the tapes are the
// same on every machine and with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // A value in 0..n-1; n > 0.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(next() % n); }
    bool oneIn(std::uint32_t n) { return below(n) == 0; }

private:
    std::uint64_t state_;
};

// The program bytes for start..start + size - 1; it runs from start.
std::vector<std::uint8_t> makeRealisticProgram(std::int32_t start, std::int32_t size,
                                               std::uint64_t seed);

}  // namespace tapelist::bench
