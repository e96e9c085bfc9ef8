// libFuzzer target: the command-line reading with a fake file system, and
// the option word parse (layout in command_line_input.h). Any broken rule
// aborts, so the fuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>

#include "command_line_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = tapelist::testing::checkCommandLineInput({data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "command-line input broke a rule: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
