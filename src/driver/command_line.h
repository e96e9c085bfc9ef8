// The command line: an optional input file name and an optional option word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/leading_options.h"
#include "listing/run_options.h"

namespace tapelist {

inline constexpr std::string_view kDefaultInputName = "_res.LVT";
inline constexpr std::string_view kOutputName = "Project.asm";

// The letters an option word may hold to switch an option on.
inline constexpr std::string_view kOptionLetters = "ABCLW";

// Sets the flag of every option letter (either case) in the word.
void parseOptionWord(std::string_view word, RunOptions& options);

struct CommandLine {
    std::string inputFileName{kDefaultInputName};
    RunOptions options;
    // Set when no argument was given and the default input cannot be opened.
    bool missingDefaultInput = false;
    // The options before the tape name, and how many arguments they took.
    LeadingOptions leading;
    std::size_t leadingArguments = 0;
};

// Reads the arguments after the program name: the leading options, then the
// tape name and option word as they have always been read. isFile tells whether a name is
// an existing regular file; canOpen tests the default input when no argument
// is given.
CommandLine readCommandLine(const std::vector<std::string>& arguments,
                            bool (*isFile)(const std::string&),
                            bool (*canOpen)(const std::string&));

}  // namespace tapelist
