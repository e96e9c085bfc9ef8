#include "command_line_input.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <vector>

#include "driver/command_line.h"

namespace tapelist::testing {
namespace {

// The fake file system that the reading asks; it takes plain function
// pointers, so the state is a file-level object.
struct FakeFiles {
    std::vector<std::string> regularFiles;
    bool defaultOpens = false;
    std::vector<std::string> openTests;  // names given to canOpen
};
FakeFiles fakeFiles;

bool fakeIsFile(const std::string& name) {
    const auto& files = fakeFiles.regularFiles;
    return std::find(files.begin(), files.end(), name) != files.end();
}

bool fakeCanOpen(const std::string& name) {
    fakeFiles.openTests.push_back(name);
    return fakeFiles.defaultOpens && name == kDefaultInputName;
}

std::vector<std::string> splitArguments(std::string_view rest) {
    std::vector<std::string> arguments;
    if (rest.empty()) return arguments;
    for (std::size_t from = 0;;) {
        const std::size_t nul = rest.find('\0', from);
        arguments.emplace_back(rest.substr(from, nul == std::string_view::npos ? nul : nul - from));
        if (nul == std::string_view::npos) return arguments;
        from = nul + 1;
    }
}

RunOptions optionsFromBits(std::uint8_t bits) {
    return {static_cast<std::uint8_t>(bits & 1), static_cast<std::uint8_t>((bits >> 1) & 1),
            static_cast<std::uint8_t>((bits >> 2) & 1), static_cast<std::uint8_t>((bits >> 3) & 1),
            static_cast<std::uint8_t>((bits >> 4) & 1)};
}

bool sameOptions(const RunOptions& a, const RunOptions& b) {
    return a.showAddress == b.showAddress && a.showBytes == b.showBytes && a.showXref == b.showXref &&
           a.labelSuffix == b.labelSuffix && a.wordSuffix == b.wordSuffix;
}

// Each option flag: set before, or its letter occurs in either case.
RunOptions expectedOptions(RunOptions before, std::string_view word) {
    for (char c : word) {
        switch (c) {
            case 'A': case 'a': before.showAddress = 1; break;
            case 'B': case 'b': before.showBytes = 1; break;
            case 'C': case 'c': before.showXref = 1; break;
            case 'L': case 'l': before.labelSuffix = 1; break;
            case 'W': case 'w': before.wordSuffix = 1; break;
            default: break;
        }
    }
    return before;
}

// An option word is an argument whose first 255 bytes hold a "/".
bool isOptionWord(const std::string& argument) {
    return std::string_view(argument).substr(0, 255).find('/') != std::string_view::npos;
}

CommandLine expectedLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    auto optionsOf = [](const std::string& word) {
        return expectedOptions(RunOptions{}, std::string_view(word).substr(0, 255));
    };
    if (arguments.empty()) {
        line.missingDefaultInput = !fakeFiles.defaultOpens;
    } else if (arguments.size() == 1) {
        const std::string& only = arguments[0];
        const bool isPath = only.find('/') != std::string::npos && fakeIsFile(only);
        if (!isPath && isOptionWord(only))
            line.options = optionsOf(only);
        else
            line.inputFileName = only;
    } else if (arguments.size() == 2) {
        line.inputFileName = arguments[0];
        if (isOptionWord(arguments[1])) line.options = optionsOf(arguments[1]);
    }
    return line;
}

std::string checkReading(const std::vector<std::string>& arguments) {
    fakeFiles.openTests.clear();
    const CommandLine line = readCommandLine(arguments, fakeIsFile, fakeCanOpen);
    const CommandLine expected = expectedLine(arguments);
    if (line.inputFileName != expected.inputFileName) return "wrong input file name: " + line.inputFileName;
    if (!sameOptions(line.options, expected.options)) return "wrong options";
    if (line.missingDefaultInput != expected.missingDefaultInput) return "wrong missing-default-input decision";
    const std::vector<std::string> expectedTests =
        arguments.empty() ? std::vector<std::string>{std::string(kDefaultInputName)} : std::vector<std::string>{};
    if (fakeFiles.openTests != expectedTests) return "the default input was tested when it should not be, or not";
    return {};
}

std::string checkOptionWord(std::uint8_t bits, std::string_view word) {
    RunOptions options = optionsFromBits(bits);
    parseOptionWord(word, options);
    return sameOptions(options, expectedOptions(optionsFromBits(bits), word)) ? std::string()
                                                                              : "parseOptionWord set the wrong flags";
}

}  // namespace

std::string checkCommandLineInput(std::span<const std::uint8_t> data) {
    const std::uint8_t existing = data.size() > 0 ? data[0] : 0;
    const std::uint8_t before = data.size() > 1 ? data[1] : 0;
    const std::string_view rest =
        data.size() > 2 ? std::string_view(reinterpret_cast<const char*>(data.data() + 2), data.size() - 2)
                        : std::string_view();
    try {
        const std::vector<std::string> arguments = splitArguments(rest);
        fakeFiles.defaultOpens = (existing & 1) != 0;
        fakeFiles.regularFiles.clear();
        for (std::size_t i = 0; i < arguments.size() && i < 7; ++i)
            if ((existing >> (1 + i)) & 1) fakeFiles.regularFiles.push_back(arguments[i]);
        if (std::string fault = checkReading(arguments); !fault.empty()) return fault;
        return checkOptionWord(before, rest);
    } catch (const std::exception& failure) {
        return std::string("the reading failed: ") + failure.what();
    }
}

}  // namespace tapelist::testing
