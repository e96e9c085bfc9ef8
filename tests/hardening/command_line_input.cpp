#include "command_line_input.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "driver/argument_warnings.h"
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

// The options before the tape name, read independently of the reader: how
// many arguments they take and what they say.
std::size_t expectedLeading(const std::vector<std::string>& arguments, LeadingOptions& leading) {
    std::size_t i = 0;
    auto value = [&](std::string_view argument, std::string_view longForm) -> std::optional<std::string> {
        if (argument.size() > longForm.size() + 1 && argument.substr(0, longForm.size()) == longForm &&
            argument[longForm.size()] == '=')
            return std::string(argument.substr(longForm.size() + 1));
        return std::nullopt;
    };
    while (i < arguments.size()) {
        const std::string& a = arguments[i];
        const bool hasNext = i + 1 < arguments.size();
        if (a == "--") return i + 1;
        if ((a == "-c" || a == "--control") && hasNext) {
            leading.controlFiles.push_back(arguments[i + 1]);
            i += 2;
        } else if ((a == "-o" || a == "--output") && hasNext) {
            leading.outputName = arguments[i + 1];
            i += 2;
        } else if (a == "--write-control" && hasNext) {
            leading.writeControlName = arguments[i + 1];
            i += 2;
        } else if (auto file = value(a, "--control")) {
            leading.controlFiles.push_back(*file);
            ++i;
        } else if (auto output = value(a, "--output")) {
            leading.outputName = *output;
            ++i;
        } else if (auto control = value(a, "--write-control")) {
            leading.writeControlName = *control;
            ++i;
        } else if (a == "--deep") {
            leading.deep = true;
            ++i;
        } else if (a == "--text") {
            leading.text = true;
            ++i;
        } else if (a == "--basic") {
            leading.basic = true;
            ++i;
        } else if (a == "--help") {
            leading.help = true;
            ++i;
        } else if (a == "--version") {
            leading.version = true;
            ++i;
        } else {
            break;
        }
    }
    return i;
}

bool sameLeading(const LeadingOptions& a, const LeadingOptions& b) {
    return a.controlFiles == b.controlFiles && a.outputName == b.outputName &&
           a.writeControlName == b.writeControlName && a.deep == b.deep && a.text == b.text && a.basic == b.basic &&
           a.help == b.help &&
           a.version == b.version;
}

CommandLine expectedLine(const std::vector<std::string>& allArguments) {
    CommandLine line;
    const std::size_t taken = expectedLeading(allArguments, line.leading);
    const std::vector<std::string> arguments(allArguments.begin() + static_cast<std::ptrdiff_t>(taken),
                                             allArguments.end());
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
    if (!sameLeading(line.leading, expected.leading)) return "wrong options before the tape name";
    LeadingOptions ignored;
    const bool noneAfterOptions = expectedLeading(arguments, ignored) == arguments.size();
    const std::vector<std::string> expectedTests =
        noneAfterOptions ? std::vector<std::string>{std::string(kDefaultInputName)} : std::vector<std::string>{};
    if (fakeFiles.openTests != expectedTests) return "the default input was tested when it should not be, or not";
    return {};
}

bool noDirectories(const std::string&) { return false; }

// The option word the reading takes, if any: the first 255 bytes of the
// one argument (not a path to a file) or of the second, when they hold "/".
std::optional<std::string_view> optionWordRead(const std::vector<std::string>& arguments) {
    if (arguments.size() == 1 && !(arguments[0].find('/') != std::string::npos && fakeIsFile(arguments[0])) &&
        isOptionWord(arguments[0]))
        return std::string_view(arguments[0]).substr(0, 255);
    if (arguments.size() == 2 && isOptionWord(arguments[1])) return std::string_view(arguments[1]).substr(0, 255);
    return std::nullopt;
}

// At most one warning, each one line of its form; one for every argument
// ignored and for every option word with a letter that names no option.
std::string checkWarnings(const std::vector<std::string>& arguments) {
    const std::vector<std::string> lines = argumentWarnings("tapelist-std", arguments, {fakeIsFile, noDirectories});
    for (const std::string& line : lines) {
        if (line.rfind("tapelist-std: warning: ", 0) != 0) return "a warning of another form: " + line;
        if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
            return "a warning with a control byte";
    }
    if (lines.size() > 1) return "more than one warning";
    const bool ignored = arguments.size() > 2 || (arguments.size() == 2 && !isOptionWord(arguments[1]));
    const std::optional<std::string_view> word = optionWordRead(arguments);
    const bool unknownLetter =
        word && std::any_of(word->begin(), word->end(), [](char c) {
            const char upper = static_cast<char>(c & ~0x20);
            return upper >= 'A' && upper <= 'Z' && kOptionLetters.find(upper) == std::string_view::npos;
        });
    if ((ignored || unknownLetter) && lines.empty()) return "no warning about an ignored argument or letter";
    if (arguments.empty() && !lines.empty()) return "a warning without arguments";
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
        if (std::string fault = checkWarnings(arguments); !fault.empty()) return fault;
        return checkOptionWord(before, rest);
    } catch (const std::exception& failure) {
        return std::string("the reading failed: ") + failure.what();
    }
}

}  // namespace tapelist::testing
