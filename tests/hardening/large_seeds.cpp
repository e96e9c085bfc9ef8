#include "large_seeds.h"

#include <algorithm>

#include "tables/opcode_table.h"
#include "tape/lvt_reader.h"
#include "tape_input.h"

namespace tapelist::testing {
namespace {

constexpr std::uint8_t kA = 1, kB = 2, kC = 4, kL = 8, kW = 16;

// A fixed linear congruential sequence: the same seeds on every machine.
class Sequence {
public:
    explicit Sequence(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }

private:
    std::uint32_t state_;
};

// A machine-code tape: the 22-byte header and the body.
std::vector<std::uint8_t> tapeOf(Address start, Address end, Address run, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> tape = {'L', 'V', 'O', 'V', '/', '2', '.', '0', '/', kMachineCodeType,
                                      'S', 'E', 'E', 'D', ' ', ' '};
    for (Address word : {start, end, run}) {
        tape.push_back(static_cast<std::uint8_t>(word));
        tape.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    tape.insert(tape.end(), body.begin(), body.end());
    return tape;
}

}  // namespace

std::vector<std::uint8_t> generatedCode(std::size_t size, std::uint32_t seed) {
    Sequence random(seed);
    std::vector<std::uint8_t> code;
    code.reserve(size + 2);
    while (code.size() < size) {
        const auto opcode = static_cast<std::uint8_t>(random.next());
        code.push_back(opcode);
        const std::int32_t length = kOpcodeTable[opcode].length;
        if (length == 2) code.push_back(static_cast<std::uint8_t>(random.next()));
        if (length == 3) {
            const std::uint32_t here = static_cast<std::uint32_t>(code.size());
            const std::uint32_t target = random.next() % 2 == 0 ? here + random.next() % 64 : random.next();
            code.push_back(static_cast<std::uint8_t>(target));
            code.push_back(static_cast<std::uint8_t>(target >> 8));
        }
    }
    code.resize(size);
    return code;
}

std::vector<NamedInput> largeTapeSeeds(std::span<const std::uint8_t> realTape) {
    std::vector<NamedInput> seeds;
    // The real tape as it is, in both dialects.
    seeds.push_back({"zmejka-std-abc", joinTapeInput(kA | kB | kC, false, "zmejka.lvt", realTape)});
    seeds.push_back({"zmejka-alg-lw", joinTapeInput(kL | kW, true, "zmejka.lvt", realTape)});

    // Its body repeated over the whole space, the original at its own
    // address, so its references land where they did.
    const Address origin = realTape.size() > 17 ? realTape[16] + 256 * realTape[17] : 0;
    if (realTape.size() > kHeaderSize) {
        const std::span<const std::uint8_t> body = realTape.subspan(kHeaderSize);
        std::vector<std::uint8_t> tiled(kAddressSpace + 1);
        for (std::size_t a = 0; a < tiled.size(); ++a)
            tiled[a] = body[(a + kAddressSpace - static_cast<std::size_t>(origin)) % body.size()];
        seeds.push_back({"zmejka-tiled-whole-space",
                         joinTapeInput(kA | kB | kC, false, "tiled.lvt",
                                       tapeOf(0x0000, 0xFFFF, origin, tiled))});
    }

    // Generated code over all of 0x0000..0xFFFF, from 0x0100 to the top,
    // and a body longer than the space above its start, whose copy stops at
    // 0xFFFF. Their listings go to the sink in many blocks.
    seeds.push_back({"generated-whole-space-alg",
                     joinTapeInput(kA | kB | kC | kL | kW, true, "whole.lvt",
                                   tapeOf(0x0000, 0xFFFF, 0x0000, generatedCode(kAddressSpace + 1, 1)))});
    seeds.push_back({"generated-to-top",
                     joinTapeInput(kA | kB | kC, false, "top.lvt",
                                   tapeOf(0x0100, 0xFFFF, 0xFFF0, generatedCode(kAddressSpace - 0x0100 + 1, 2)))});
    seeds.push_back({"generated-past-top",
                     joinTapeInput(kA | kB, false, "past.lvt",
                                   tapeOf(0x8000, 0xFFFF, 0x8010, generatedCode(0x8040, 3)))});
    // The largest span-form body, ending at the top.
    seeds.push_back({"generated-span-to-top",
                     joinSpanInput({.optionBits = kA | kB | kC, .fileName = "span.lvt", .start = 0xFC00,
                                    .runOffset = 0x0000, .body = generatedCode(1024, 4), .switches = {}})});
    return seeds;
}

}  // namespace tapelist::testing
