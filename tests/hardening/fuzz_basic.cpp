// libFuzzer target: any bytes as a BASIC tape (layout in basic_input.h),
// listed with --basic in process; the listing must always assemble back to
// the tape. Any broken rule aborts, so the fuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>

#include "basic_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = tapelist::testing::checkBasicInput({data, size});
    if (!fault.empty()) {
        std::fprintf(stderr, "BASIC input broke a rule: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
