/*
 * Reads one fuzz input as a command line and checks how the driver takes it. The first byte sets
 * up a fake file system, the second gives flags that are already on, and the rest serves twice:
 * split at NUL bytes into arguments, and whole as an option word. The reading is checked first,
 * then its warnings, then the option word alone, and the first fault comes back as text. The file
 * answers come from one shared object, which must be filled before any reading starts.
 */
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
    // Gathers names over several readings, so checkReading empties it before the reading it
    // judges.
    std::vector<std::string> openTests;  // names given to canOpen
};
FakeFiles fakeFiles;

bool fakeIsFile(const std::string& name) {
    const auto& files = fakeFiles.regularFiles;
    return std::find(files.begin(), files.end(), name) != files.end();
}

// The name is recorded before the answer is worked out, so a test of a wrong name, or a second
// test of the right one, shows up in checkReading as well.
bool fakeCanOpen(const std::string& name) {
    fakeFiles.openTests.push_back(name);
    return fakeFiles.defaultOpens && name == kDefaultInputName;
}

// Answers no for every name, so no warning in these checks can rest on an argument being a
// directory.
bool noDirectories(const std::string&) { return false; }

// NUL separates arguments rather than ending them, so empty arguments can occur: "a", NUL, NUL,
// "b" gives "a", "" and "b", and a lone NUL gives two empty ones. Only an empty rest gives no
// argument at all.
std::vector<std::string> splitArguments(std::string_view rest) {
    std::vector<std::string> arguments;
    if (rest.empty()) return arguments;
    for (std::size_t from = 0;;) {
        const std::size_t nul = rest.find('\0', from);
        // When no NUL is left, npos is passed on as the count, which makes substr take everything
        // to the end.
        arguments.emplace_back(rest.substr(from, nul == std::string_view::npos ? nul : nul - from));
        if (nul == std::string_view::npos) return arguments;
        from = nul + 1;
    }
}

// Bits 0 to 4 become the five flags in the order of the initialiser, each exactly 0 or 1; bits 5
// to 7 are dropped. 0x05 turns on the first and the third.
RunOptions optionsFromBits(std::uint8_t bits) {
    return {static_cast<std::uint8_t>(bits & 1), static_cast<std::uint8_t>((bits >> 1) & 1),
            static_cast<std::uint8_t>((bits >> 2) & 1), static_cast<std::uint8_t>((bits >> 3) & 1),
            static_cast<std::uint8_t>((bits >> 4) & 1)};
}

bool sameOptions(const RunOptions& a, const RunOptions& b) {
    return a.showAddress == b.showAddress && a.showBytes == b.showBytes && a.showXref == b.showXref &&
           a.labelSuffix == b.labelSuffix && a.wordSuffix == b.wordSuffix;
}

RunOptions either(const RunOptions& a, const RunOptions& b) {
    auto on = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x | y); };
    return {on(a.showAddress, b.showAddress), on(a.showBytes, b.showBytes), on(a.showXref, b.showXref),
            on(a.labelSuffix, b.labelSuffix), on(a.wordSuffix, b.wordSuffix)};
}

bool sameLeading(const LeadingOptions& a, const LeadingOptions& b) {
    return a.controlFiles == b.controlFiles && a.outputName == b.outputName &&
           a.writeControlName == b.writeControlName && a.deep == b.deep && a.gaps == b.gaps && a.text == b.text &&
           a.basic == b.basic && a.help == b.help && a.version == b.version;
}

// The leading options written again in their plainest form, "--" last.
std::vector<std::string> plainLeadingOptions(const LeadingOptions& leading) {
    std::vector<std::string> arguments;
    for (const std::string& file : leading.controlFiles) arguments.insert(arguments.end(), {"-c", file});
    if (leading.outputName) arguments.insert(arguments.end(), {"-o", *leading.outputName});
    if (leading.writeControlName) arguments.insert(arguments.end(), {"--write-control", *leading.writeControlName});
    if (leading.deep) arguments.push_back("--deep");
    if (leading.gaps) arguments.push_back("--gaps");
    if (leading.text) arguments.push_back("--text");
    if (leading.basic) arguments.push_back("--basic");
    if (leading.help) arguments.push_back("--help");
    if (leading.version) arguments.push_back("--version");
    // The closing "--" keeps an argument of the rest that looks like a leading option, such as
    // "--deep", from being read as one when checkReading puts the rest behind this list.
    arguments.push_back("--");
    return arguments;
}

// What the reading says about the arguments after the leading options, held
// against what each way of reading them means.
std::string checkDecision(const CommandLine& line) {
    // Each case lists what must not hold for that reading, with the count tested first so that
    // arguments[0] and arguments[1] are looked at only when they exist. Where an option word was
    // read, its flags are left to checkOptions.
    const std::vector<std::string>& arguments = line.arguments;
    const bool defaultInput = line.inputFileName == kDefaultInputName;
    const bool noOptions = sameOptions(line.options, RunOptions{});
    auto fault = [](bool broken, const char* what) { return broken ? std::string(what) : std::string(); };
    switch (line.reading) {
        case ArgumentsRead::none:
            return fault(!arguments.empty() || !defaultInput || !noOptions, "no argument read otherwise than as none");
        // An argument that holds an option word may still be the tape, provided a regular file has
        // that name. The optionWordAlone case below demands the opposite, so together they fix
        // which of the two wins.
        case ArgumentsRead::tapeName:
            return fault(arguments.size() != 1 || line.inputFileName != arguments[0] || !noOptions ||
                             (holdsOptionWord(arguments[0]) && !fakeIsFile(arguments[0])),
                         "one argument taken as the tape when it is an option word");
        case ArgumentsRead::optionWordAlone:
            return fault(arguments.size() != 1 || !defaultInput || !holdsOptionWord(arguments[0]) ||
                             fakeIsFile(arguments[0]),
                         "one argument taken as the option word when it is the tape");
        case ArgumentsRead::tapeAndWord:
            return fault(arguments.size() != 2 || line.inputFileName != arguments[0] || !holdsOptionWord(arguments[1]),
                         "a second argument taken as an option word without \"/\"");
        case ArgumentsRead::tapeAndIgnored:
            return fault(arguments.size() != 2 || line.inputFileName != arguments[0] || holdsOptionWord(arguments[1]) ||
                             !noOptions,
                         "a second argument with \"/\" ignored");
        case ArgumentsRead::allIgnored:
            return fault(arguments.size() < 3 || !defaultInput || !noOptions, "three or more arguments not all ignored");
    }
    // Reached when the value matches none of the cases, so a reading without a rule here is
    // reported instead of passing.
    return "a reading of no known kind";
}

// The options are exactly those of the option word read.
std::string checkOptions(const CommandLine& line) {
    // Stays at its defaults for readings without an option word, so a flag set by any of those is
    // a fault too.
    RunOptions expected;
    if (line.reading == ArgumentsRead::optionWordAlone) parseOptionWord(optionWordPart(line.arguments[0]), expected);
    if (line.reading == ArgumentsRead::tapeAndWord) parseOptionWord(optionWordPart(line.arguments[1]), expected);
    return sameOptions(line.options, expected) ? std::string() : "options set that the option word does not hold";
}

std::string checkReading(const std::vector<std::string>& arguments) {
    fakeFiles.openTests.clear();
    const CommandLine line = readCommandLine(arguments, fakeIsFile, fakeCanOpen);
    // Whole lists are compared, so the default input must be tested exactly once when there are no
    // arguments, and no name may be tested otherwise.
    const std::vector<std::string> expectedTests =
        line.reading == ArgumentsRead::none ? std::vector<std::string>{std::string(kDefaultInputName)}
                                            : std::vector<std::string>{};
    if (fakeFiles.openTests != expectedTests) return "the default input was tested when it should not be, or not";
    if (line.missingDefaultInput != (line.reading == ArgumentsRead::none && !fakeFiles.defaultOpens))
        return "wrong missing-default-input decision";
    // The count is checked first because an iterator past the end of arguments would be undefined.
    // The four-iterator std::equal also compares lengths, so a rest that lost its last argument
    // fails.
    if (line.leadingArguments > arguments.size() ||
        !std::equal(line.arguments.begin(), line.arguments.end(),
                    arguments.begin() + static_cast<std::ptrdiff_t>(line.leadingArguments), arguments.end()))
        return "the arguments after the options are not the rest of the line";
    if (std::string fault = checkDecision(line); !fault.empty()) return fault;
    if (std::string fault = checkOptions(line); !fault.empty()) return fault;

    // The same options in their plainest form, then the same rest, read the same.
    std::vector<std::string> again = plainLeadingOptions(line.leading);
    again.insert(again.end(), line.arguments.begin(), line.arguments.end());
    // The number of leading arguments is not compared, as the plain form may need more or fewer of
    // them than the original line.
    const CommandLine reread = readCommandLine(again, fakeIsFile, fakeCanOpen);
    if (!sameLeading(reread.leading, line.leading) || reread.arguments != line.arguments ||
        reread.reading != line.reading || reread.inputFileName != line.inputFileName ||
        !sameOptions(reread.options, line.options))
        return "the options in their plainest form read otherwise";
    return {};
}

// At most one warning, each one line of its form; one for every argument
// ignored and for every option word with a letter that names no option.
std::string checkWarnings(const std::vector<std::string>& arguments) {
    const CommandLine line = readCommandLine(arguments, fakeIsFile, fakeCanOpen);
    const std::vector<std::string> lines = argumentWarnings("tapelist-std", line, noDirectories);
    for (const std::string& warning : lines) {
        if (warning.rfind("tapelist-std: warning: ", 0) != 0) return "a warning of another form: " + warning;
        // The cast matters where char is signed: a byte from 0x80 up would be negative there and
        // count as a control byte.
        if (std::any_of(warning.begin(), warning.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
            return "a warning with a control byte";
    }
    if (lines.size() > 1) return "more than one warning";
    const bool ignored = line.reading == ArgumentsRead::tapeAndIgnored || line.reading == ArgumentsRead::allIgnored;
    std::optional<std::string_view> word;
    if (line.reading == ArgumentsRead::optionWordAlone) word = optionWordPart(line.arguments[0]);
    if (line.reading == ArgumentsRead::tapeAndWord) word = optionWordPart(line.arguments[1]);
    // Clearing bit 0x20 folds case, so 'a' (0x61) becomes 'A' (0x41). The range test then leaves
    // out digits and signs: '1' (0x31) becomes 0x11 and calls for no warning here.
    const bool unknownLetter = word && std::any_of(word->begin(), word->end(), [](char c) {
        const char upper = static_cast<char>(c & ~0x20);
        return upper >= 'A' && upper <= 'Z' && kOptionLetters.find(upper) == std::string_view::npos;
    });
    if ((ignored || unknownLetter) && lines.empty()) return "no warning about an ignored argument or letter";
    if (line.arguments.empty() && !lines.empty()) return "a warning without arguments";
    return {};
}

// The option word sets the flags already set and those of its letters, each
// letter in either case on its own: the word is read letter by letter.
std::string checkOptionWord(std::uint8_t bits, std::string_view word) {
    // The whole word is read once on top of the given flags, and letters starts from the same
    // flags and gathers each character's own result. Equal ends show that no flag was cleared and
    // that no character changed the meaning of another.
    RunOptions options = optionsFromBits(bits);
    parseOptionWord(word, options);
    RunOptions letters = optionsFromBits(bits);
    for (char c : word) {
        RunOptions one;
        parseOptionWord(std::string_view(&c, 1), one);
        RunOptions other;
        const char otherCase = static_cast<char>(c ^ 0x20);
        parseOptionWord(std::string_view(&otherCase, 1), other);
        // Flipping bit 0x20 swaps case for letters but turns other characters into unrelated ones,
        // '1' into 0x11 for example, so the two readings are compared for letters alone.
        const bool isLetter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
        if (isLetter && !sameOptions(one, other)) return "an option letter reads otherwise in the other case";
        if (!sameOptions(one, RunOptions{}) && kOptionLetters.find(static_cast<char>(c & ~0x20)) == std::string_view::npos)
            return "a character that is no option letter sets a flag";
        letters = either(letters, one);
    }
    return sameOptions(options, letters) ? std::string() : "parseOptionWord set the wrong flags";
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
        // Bit 0 is the default input, so argument i has bit 1 + i and only the first seven can be
        // files. With 0x05 the default input opens and arguments[1] is a regular file. Files are
        // matched by name, so an equal argument elsewhere counts as one too.
        for (std::size_t i = 0; i < arguments.size() && i < 7; ++i)
            if ((existing >> (1 + i)) & 1) fakeFiles.regularFiles.push_back(arguments[i]);
        if (std::string fault = checkReading(arguments); !fault.empty()) return fault;
        if (std::string fault = checkWarnings(arguments); !fault.empty()) return fault;
        // The option word is the unsplit rest, so it may hold NUL bytes and is checked even when
        // the reading found no option word.
        return checkOptionWord(before, rest);
    } catch (const std::exception& failure) {
        return std::string("the reading failed: ") + failure.what();
    }
}

}  // namespace tapelist::testing
