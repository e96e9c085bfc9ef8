// The texts of --help and --version.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "listing/dialects.h"

namespace tapelist {

// What the program does and how to call it, for standard output.
// macroFolder is where the help says the macro files are (see
// macroFolderOf); Windows names the program's own folder instead.
std::string usageText(std::string_view programName, const ListingDialect& dialect,
                      std::string_view macroFolder);

// The first of the data folders (beside the program, as control files are
// looked up) that holds the dialect's macro file; else the installation's.
std::string macroFolderOf(const std::vector<std::string>& dataFolders, const ListingDialect& dialect);

// "tapelist-std 1.0.0"
std::string versionText(std::string_view programName);

}  // namespace tapelist
