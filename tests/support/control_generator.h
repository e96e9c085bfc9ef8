// Control files made up for a tape: random mixes of every directive, for
// the round trip and the re-listing tests.
#pragma once

#include <cstdint>
#include <string>

namespace tapelist::testing {

struct GeneratedControl {
    std::string main;      // the file given with -c
    std::string included;  // "part.ctl", which main includes ("" when it does not)
};

// Ranges of every kind (overlapping, single addresses, ends at start and
// end), names inside and outside the tape, comments with quotes and
// Cyrillic, the text and deep switches and now and then an include, all
// valid for the tape start..end. With forReading, also numbers (n), data
// pointers (d), end-of-line comments (e) and names with meanings
// (l A NAME ; TEXT). The same seed gives the same files.
GeneratedControl generateControl(std::int32_t start, std::int32_t end, std::uint64_t seed, bool forReading = false);

}  // namespace tapelist::testing
