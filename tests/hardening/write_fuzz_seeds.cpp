// Writes the large seeds of the tape fuzz target into a folder:
//   write_fuzz_seeds REAL-TAPE FOLDER
// scripts/run-fuzzers runs it before the fuzzer starts.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "large_seeds.h"
#include "tape_builder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_fuzz_seeds REAL-TAPE FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[2];
        std::filesystem::create_directories(folder);
        for (const auto& seed : tapelist::testing::largeTapeSeeds(tapelist::testing::readBytes(argv[1])))
            tapelist::testing::writeBytes((folder / seed.name).string(), seed.bytes);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "write_fuzz_seeds: %s\n", failure.what());
        return 1;
    }
    return 0;
}
