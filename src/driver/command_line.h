// The command line: an optional input file name and an optional option word.
#pragma once

#include <cstdint>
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

// Only the first 255 bytes of an argument are read as an option word.
inline constexpr std::size_t kOptionWordCapacity = 255;
inline std::string_view optionWordPart(std::string_view argument) { return argument.substr(0, kOptionWordCapacity); }
// An argument is read as an option word when the part read holds a "/".
inline bool holdsOptionWord(std::string_view argument) {
    return optionWordPart(argument).find('/') != std::string_view::npos;
}

// Sets the flag of every option letter (either case) in the word.
void parseOptionWord(std::string_view word, RunOptions& options);

// How the arguments after the leading options were read: by their number
// (none, one, two, more) and whether an option word is among them.
enum class ArgumentsRead : std::uint8_t {
    none,             // the default input
    tapeName,         // one argument: the tape
    optionWordAlone,  // one argument with "/" that is no path to a file: the option word, and the default input
    tapeAndWord,      // the tape and an option word
    tapeAndIgnored,   // the tape and a second argument without "/", ignored
    allIgnored,       // three or more, all ignored: the default input without options
};

struct CommandLine {
    std::string inputFileName{kDefaultInputName};
    RunOptions options;
    // Set when no argument was given and the default input cannot be opened.
    bool missingDefaultInput = false;
    // The options before the tape name, and how many arguments they took.
    LeadingOptions leading;
    std::size_t leadingArguments = 0;
    // The arguments after them, and how they were read.
    std::vector<std::string> arguments;
    ArgumentsRead reading = ArgumentsRead::none;
};

// Reads the arguments after the program name: the leading options, then the
// tape name and option word as they have always been read. isFile tells whether a name is
// an existing regular file; canOpen tests the default input when no argument
// is given.
CommandLine readCommandLine(const std::vector<std::string>& arguments,
                            bool (*isFile)(const std::string&),
                            bool (*canOpen)(const std::string&));

}  // namespace tapelist
