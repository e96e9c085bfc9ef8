#include "bench_tapes.h"

#include <algorithm>

#include "realistic_program.h"

namespace tapelist::bench {

using testing::TapeSpec;

// Loaded at 0x4000 like most programs, or lower when it would not fit.
TapeSpec realisticTape(std::int32_t size) {
    TapeSpec spec;
    spec.start = std::min(0x4000, kFullTape - size);
    spec.name = "BENCH ";
    spec.body = makeRealisticProgram(spec.start, size, 0x1080 + static_cast<std::uint64_t>(size));
    return spec;
}

TapeSpec randomTape() {
    TapeSpec spec;
    spec.start = 0;
    spec.name = "RANDOM";
    Random random(0x5EED);
    spec.body.resize(kFullTape);
    for (std::uint8_t& b : spec.body) b = static_cast<std::uint8_t>(random.next());
    return spec;
}

// Three-byte instructions at 0, 3, 6, ..., each naming the one before it
// (the first names itself), and one NOP in the last byte.
TapeSpec backwardChain(std::uint8_t opcode, const std::string& name) {
    TapeSpec spec;
    spec.start = 0;
    spec.name = name;
    std::int32_t last = 0;
    for (std::int32_t a = 0; a + 3 <= kFullTape; a += 3) {
        const std::int32_t target = a == 0 ? 0 : a - 3;
        spec.body.push_back(opcode);
        spec.body.push_back(static_cast<std::uint8_t>(target & 0xFF));
        spec.body.push_back(static_cast<std::uint8_t>(target >> 8));
        last = a;
    }
    spec.body.resize(kFullTape, 0x00);
    spec.run = last;
    return spec;
}

}  // namespace tapelist::bench
