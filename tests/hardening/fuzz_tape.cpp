// libFuzzer target: the whole run in process on any bytes as the tape, with
// the options, the dialect and the echoed file name taken from the input
// (layout in tape_input.h). Any broken rule aborts, so the fuzzer keeps the
// input as a crash.
#include <cstdio>
#include <cstdlib>

#include "tape_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tapelist::testing::IsolatedRun run;  // the tables are large; allocated once
    const std::string fault = tapelist::testing::checkTapeInput(run, {data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "tape input broke a rule: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
