// One input of the tape fuzz target, and the whole run checked on it.
//
//   byte 0      the options: bit 0 A, 1 B, 2 C, 3 L, 4 W; bit 5 the MADL
//               dialect instead of KR580; bit 6 --deep, bit 7 --text
//   byte 1      n, the length of the file name
//   n bytes     the file name echoed by the listing
//   the rest    the tape (only its first 100,001 bytes are read)
//
// Missing bytes count as zero, so every input is a valid one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_options.h"
#include "listing/run_options.h"
#include "isolated_run.h"
#include "listing/dialects.h"

namespace tapelist::testing {

struct TapeInput {
    RunOptions options;  // with textRuns for --text
    AnalysisOptions analysis;
    const ListingDialect* dialect = &kKr580Dialect;
    std::string fileName;
    std::span<const std::uint8_t> tape;
};

TapeInput splitTapeInput(std::span<const std::uint8_t> data);

// The input bytes for these parts (the inverse of splitTapeInput).
std::vector<std::uint8_t> joinTapeInput(std::uint8_t optionBits, bool madl, const std::string& fileName,
                                        std::span<const std::uint8_t> tape, bool deep = false, bool text = false);

// Loads, traces and lists the input and checks the header decision, the
// image, the attribute table and the listing. Returns what is wrong, or an
// empty text.
std::string checkTapeInput(IsolatedRun& run, std::span<const std::uint8_t> data);

}  // namespace tapelist::testing
