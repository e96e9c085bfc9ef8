#include "driver/argument_warnings.h"

#include <algorithm>
#include <cctype>

#include "driver/command_line.h"
#include "platform/shown_name.h"

namespace tapelist {
namespace {

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool isOptionLetter(char c) { return isAsciiLetter(c) && kOptionLetters.find(upper(c)) != std::string_view::npos; }

std::string quoted(const std::string& argument) {
    std::string text(1, '\'');
    text += platform::shownName(argument);
    text += '\'';
    return text;
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

// The options an option word switches on, as the man page names them:
// "A, L", or "no option".
std::string switchedOn(std::string_view word) {
    std::vector<std::string> letters;
    for (char option : kOptionLetters)
        if (std::any_of(word.begin(), word.end(), [&](char c) { return upper(c) == option; }))
            letters.emplace_back(1, option);
    return letters.empty() ? "no option" : joined(letters);
}

// The letters of the word that name no option, each once, as typed.
std::vector<std::string> unknownLetters(std::string_view word) {
    std::vector<std::string> letters;
    std::string seen;
    for (char c : word) {
        if (!isAsciiLetter(c) || isOptionLetter(c) || seen.find(upper(c)) != std::string::npos) continue;
        seen += upper(c);
        letters.emplace_back(1, c);
    }
    return letters;
}

// A word with "/" that is more likely a path than an option word: it names
// a directory, it has a dot or more than one "/", or what comes before its
// first "/" is a directory. Slashes alone are an option word.
bool looksLikePath(const std::string& argument, bool (*isDirectory)(const std::string&)) {
    if (argument.find_first_not_of('/') == std::string::npos) return false;  // "/" is no path here
    if (isDirectory(argument)) return true;
    if (argument.find('.') != std::string::npos) return true;
    const std::size_t slash = argument.find('/');
    if (argument.find('/', slash + 1) != std::string::npos) return true;
    return slash > 0 && isDirectory(argument.substr(0, slash));
}

// "/ABC" for "-ABC" or "abc"; the same example for anything else.
std::string suggestedWord(const std::string& argument) {
    const std::size_t first = argument.find_first_not_of('-');
    const std::string letters = first == std::string::npos ? std::string() : argument.substr(first);
    const bool onlyOptions = !letters.empty() && std::all_of(letters.begin(), letters.end(), isOptionLetter);
    return onlyOptions ? "/" + letters : "/ABC";
}

class Warnings {
public:
    explicit Warnings(std::string_view programName) : prefix_(std::string(programName) + ": warning: ") {}

    void add(const std::string& text) { lines_.push_back(prefix_ + text); }

    // The option word read from argument: a warning when it looks like a
    // path, or else when it holds letters that name no option.
    void checkOptionWord(const std::string& argument, bool alone, bool (*isDirectory)(const std::string&)) {
        const std::string_view word = optionWordPart(argument);
        if (looksLikePath(argument, isDirectory)) {
            if (!alone)
                add(quoted(argument) + " looks like a file name but is taken as the option word (switching on " +
                    switchedOn(word) + ")");
            else
                add(quoted(argument) + (isDirectory(argument) ? " is a directory" : " names no regular file") +
                    ", so it is taken as the option word (switching on " + switchedOn(word) + ") and " +
                    std::string(kDefaultInputName) + " is read");
            return;
        }
        const std::vector<std::string> unknown = unknownLetters(word);
        if (unknown.empty()) return;
        const bool one = unknown.size() == 1;
        add(quoted(argument) + ": " + joined(unknown) + (one ? " names no option and is" : " name no option and are") +
            " ignored; the word switches on " + switchedOn(word) + " (the options are " + joinedOptions() + ")");
    }

    std::vector<std::string> lines() && { return std::move(lines_); }

private:
    static std::string joinedOptions() {
        std::vector<std::string> letters;
        for (char option : kOptionLetters) letters.emplace_back(1, option);
        return joined(letters);
    }

    std::string prefix_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> argumentWarnings(std::string_view programName, const CommandLine& line,
                                          bool (*isDirectory)(const std::string&)) {
    Warnings warnings(programName);
    const std::vector<std::string>& arguments = line.arguments;
    switch (line.reading) {
        case ArgumentsRead::none:
        case ArgumentsRead::tapeName: break;
        case ArgumentsRead::optionWordAlone: warnings.checkOptionWord(arguments[0], true, isDirectory); break;
        case ArgumentsRead::tapeAndWord: warnings.checkOptionWord(arguments[1], false, isDirectory); break;
        case ArgumentsRead::tapeAndIgnored:
            warnings.add(quoted(arguments[1]) + " ignored: an option word needs a \"/\", as in " +
                         suggestedWord(arguments[1]));
            break;
        case ArgumentsRead::allIgnored:
            warnings.add(std::to_string(arguments.size()) + " arguments given, all ignored: " +
                         std::string(kDefaultInputName) +
                         " is read without options (give at most a tape and an option word)");
            break;
    }
    return std::move(warnings).lines();
}

}  // namespace tapelist
