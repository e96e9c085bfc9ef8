// Warnings about arguments the run ignores or reads otherwise than the user
// probably meant. They change neither the listing nor the exit status.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tapelist {

// What the warnings ask of the file system.
struct FileQueries {
    bool (*isFile)(const std::string&);       // an existing regular file
    bool (*isDirectory)(const std::string&);  // an existing directory
};

// The warning lines for the arguments after the program name (the ones
// readCommandLine reads), each "tapelist-std: warning: ...", in order.
std::vector<std::string> argumentWarnings(std::string_view programName, const std::vector<std::string>& arguments,
                                          const FileQueries& files);

}  // namespace tapelist
