/*
 * Takes the leading options off the front and reads what remains by its number and by whether a
 * "/" marks an option word. The remaining arguments are kept beside the way they were read, and
 * argumentWarnings relies on that pairing when it picks an argument by index.
 */
#include "driver/command_line.h"

namespace tapelist {
// Flags are only set, never cleared, so order, repeats and other characters make no difference:
// "/la" sets showAddress and labelSuffix. A letter added here belongs in kOptionLetters too, from
// which the warnings name the options.
void parseOptionWord(std::string_view word, RunOptions& options) {
    auto has = [&](char upper) {
        return word.find(upper) != std::string_view::npos ||
               word.find(static_cast<char>(upper - 'A' + 'a')) != std::string_view::npos;
    };
    if (has('A')) options.showAddress = 1;
    if (has('B')) options.showBytes = 1;
    if (has('C')) options.showXref = 1;
    if (has('L')) options.labelSuffix = 1;
    if (has('W')) options.wordSuffix = 1;
}

CommandLine readCommandLine(const std::vector<std::string>& allArguments,
                            bool (*isFile)(const std::string&),
                            bool (*canOpen)(const std::string&)) {
    CommandLine line;
    const std::size_t taken = readLeadingOptions(allArguments, line.leading);
    line.leadingArguments = taken;
    line.arguments.assign(allArguments.begin() + static_cast<std::ptrdiff_t>(taken), allArguments.end());
    const std::vector<std::string>& arguments = line.arguments;
    switch (arguments.size()) {
        case 0:
            line.reading = ArgumentsRead::none;
            // Tested in this case only; an option word alone also leaves the default name in
            // place, but the flag stays false.
            line.missingDefaultInput = !canOpen(line.inputFileName);
            break;
        case 1: {
            const std::string& argument = arguments[0];
            // A path with "/" that names a file is a file, not an option word.
            const bool isPath = argument.find('/') != std::string::npos && isFile(argument);
            // An argument without "/" becomes the tape name whether or not such a file exists. One
            // with "/" is the tape only if it names a file.
            if (!isPath && holdsOptionWord(argument)) {
                line.reading = ArgumentsRead::optionWordAlone;
                parseOptionWord(optionWordPart(argument), line.options);
            } else {
                line.reading = ArgumentsRead::tapeName;
                line.inputFileName = argument;
            }
            break;
        }
        case 2:
            // The input is opened by its whole name; only its echo is cut.
            line.inputFileName = arguments[0];
            // Position decides here: the first argument is the tape even with a "/" in it, and the
            // second is not tested as a file.
            if (holdsOptionWord(arguments[1])) {
                line.reading = ArgumentsRead::tapeAndWord;
                parseOptionWord(optionWordPart(arguments[1]), line.options);
            } else {
                line.reading = ArgumentsRead::tapeAndIgnored;
            }
            break;
        default:
            // Three or more: all are ignored, and the default is not tested.
            line.reading = ArgumentsRead::allIgnored;
            break;
    }
    return line;
}

}  // namespace tapelist
