// libFuzzer target: any bytes as a control file (control_input.h). Any
// broken rule aborts, so the fuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>

#include "control_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = tapelist::testing::checkControlInput({data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "control file input broke a rule: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
