// One run of a program, from the command line to "Project.asm".
#pragma once

#include <string_view>

#include "listing/dialects.h"

namespace tapelist {

// Exit statuses.
inline constexpr int kExitListed = 0;
inline constexpr int kExitFailure = 1;     // a failure of the system, reported on the way out
inline constexpr int kExitInputError = 2;  // no input, or not an LVT machine-code image

struct Program {
    std::string_view name;  // for failure reports: "tapelist-std"
    const ListingDialect& dialect;
};

int runProgram(const Program& program, int argc, char** argv);

}  // namespace tapelist
