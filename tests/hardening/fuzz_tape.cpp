// libFuzzer target: the whole run in process on any bytes as the tape, with
// the options, the dialect, the output path and the echoed file name taken
// from the input (layout in tape_input.h). Any broken rule aborts, so the
// fuzzer keeps the input as a crash.
//
// The attribute table is checked on the pages each run marked; the first
// run and every 1,024th check all of it, which also shows that the pages
// left unmarked are clear, so a page the table forgets to mark as touched
// is found too.
#include <cstdio>
#include <cstdlib>

#include "tape_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tapelist::testing::CheckScope;
    static tapelist::testing::IsolatedRun run;  // the tables are large; allocated once
    static unsigned long runs = 0;
    const CheckScope scope = runs++ % 1024 == 0 ? CheckScope::everything : CheckScope::touched;
    const std::string fault = tapelist::testing::checkTapeInput(run, {data, size}, scope);
    if (!fault.empty()) {
        std::fprintf(stderr, "tape input broke a rule: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
