// Writes the fixed tapes that the end-to-end benchmark lists, each as an
// LVT image (name.lvt) and as its bare program bytes (name.bin, for the
// disassemblers that read plain binaries), and a list "tapes.txt" of
// "name origin" lines, the origin in hexadecimal.
//
//   realistic-Nk   a plausible program of N KiB, N = 1, 2, 4, ..., 64
//   random-64k     65,536 random bytes
//   call-chain-64k, jump-chain-64k, branch-chain-64k
//                  65,536 bytes of CALL, JMP or JNZ, each to the
//                  instruction before it, run from the last one: every
//                  walk of a tracer meets code it has not seen yet
//
// Usage: make_bench_tapes DIRECTORY
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_tapes.h"
#include "tape_builder.h"

namespace {

using tapelist::bench::backwardChain;
using tapelist::bench::randomTape;
using tapelist::bench::realisticTape;
using tapelist::testing::makeTape;
using tapelist::testing::TapeSpec;
using tapelist::testing::writeBytes;

class TapeWriter {
public:
    explicit TapeWriter(std::string directory)
        : directory_(std::move(directory)), list_(directory_ + "/tapes.txt") {}

    void write(const std::string& name, const TapeSpec& spec) {
        writeBytes(directory_ + "/" + name + ".lvt", makeTape(spec));
        writeBytes(directory_ + "/" + name + ".bin", spec.body);
        char origin[8];
        std::snprintf(origin, sizeof origin, "%04X", static_cast<unsigned>(spec.start));
        list_ << name << ' ' << origin << '\n';
    }
    bool ok() const { return static_cast<bool>(list_); }

private:
    std::string directory_;
    std::ofstream list_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_bench_tapes DIRECTORY\n");
        return 2;
    }
    try {
        TapeWriter tapes(argv[1]);
        for (std::int32_t kib = 1; kib <= 64; kib *= 2)
            tapes.write("realistic-" + std::to_string(kib) + "k", realisticTape(kib * 1024));
        tapes.write("random-64k", randomTape());
        tapes.write("call-chain-64k", backwardChain(0xCD, "CALLS "));
        tapes.write("jump-chain-64k", backwardChain(0xC3, "JUMPS "));
        tapes.write("branch-chain-64k", backwardChain(0xC2, "BRANCH"));
        if (!tapes.ok()) throw std::runtime_error("cannot write tapes.txt");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_bench_tapes: %s\n", failure.what());
        return 1;
    }
    return 0;
}
