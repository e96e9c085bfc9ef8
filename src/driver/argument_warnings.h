// Warnings about arguments the run ignores or reads otherwise than the user
// probably meant. They change neither the listing nor the exit status.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/command_line.h"

namespace tapelist {

// The warning lines about the arguments after the leading options, as
// readCommandLine read them, each "tapelist-std: warning: ...", in order.
// isDirectory tells whether a name is an existing directory.
std::vector<std::string> argumentWarnings(std::string_view programName, const CommandLine& line,
                                          bool (*isDirectory)(const std::string&));

}  // namespace tapelist
