// libFuzzer target: a tape listed under a fuzzed control file
// (control_input.h). Any broken rule aborts, so the fuzzer keeps the input
// as a crash.
#include <cstdio>
#include <cstdlib>

#include "control_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tapelist::testing::IsolatedRun run;  // the tables are large; allocated once
    const std::string fault = tapelist::testing::checkGuidedInput(run, {data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "guided listing input broke a rule: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
