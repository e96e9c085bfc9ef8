// The texts of --help and --version.
#pragma once

#include <string>
#include <string_view>

#include "listing/dialects.h"

namespace tapelist {

// What the program does and how to call it, for standard output.
std::string usageText(std::string_view programName, const ListingDialect& dialect);

// "tapelist-std 1.0.0"
std::string versionText(std::string_view programName);

}  // namespace tapelist
