// Writes the large seeds of the tape fuzz target into a folder:
//   write_fuzz_seeds REAL-TAPE FOLDER
// scripts/run-fuzzers runs it before the fuzzer starts.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "large_seeds.h"

// Reads the tape named by the first argument into memory, derives the seeds from its bytes and
// writes each to a file of its own name in the folder. It returns 2 for a wrong argument count and
// 1 at the first failed read or write, leaving the seeds already written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_fuzz_seeds REAL-TAPE FOLDER\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> realTape{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The iterators read the stream's buffer directly and leave its state alone, so this catches
    // the failed open, which sets failbit.
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "write_fuzz_seeds: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    std::error_code error;
    // The error is not read: a folder that could not be made shows when a seed fails to open
    // there.
    std::filesystem::create_directories(folder, error);
    for (const auto& seed : tapelist::testing::largeTapeSeeds(realTape)) {
        std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()), static_cast<std::streamsize>(seed.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "write_fuzz_seeds: cannot write %s\n", (folder / seed.name).string().c_str());
            return 1;
        }
    }
    return 0;
}
