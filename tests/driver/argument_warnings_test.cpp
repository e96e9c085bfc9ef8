// The warnings about arguments that are ignored or read otherwise than
// meant, in process with a fake file system: exactly which lines, in order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "driver/argument_warnings.h"
#include "driver/command_line.h"

namespace tapelist {
namespace {

// "tapes/game.lvt" is a file; "tapes" and "tapes/old" are directories.
const std::set<std::string> kFiles = {"tapes/game.lvt", "game.lvt"};
// The fake matches names as exact strings, so "tapes" and "tapes/" both have to be listed for a
// directory to be recognised however it is typed. The root is listed as well, and the table still
// expects no warning for a lone "/".
const std::set<std::string> kDirectories = {"tapes", "tapes/", "tapes/old", "/"};

bool fakeIsFile(const std::string& name) { return kFiles.count(name) != 0; }
bool fakeIsDirectory(const std::string& name) { return kDirectories.count(name) != 0; }
// Stands for a default input that can be opened, so the run without arguments has nothing to
// report.
bool opens(const std::string&) { return true; }

// The warnings about the arguments as the programs read them.
std::vector<std::string> warningsAbout(std::string_view programName, const std::vector<std::string>& arguments) {
    // The warnings are built from what readCommandLine made of the arguments, not from a
    // hand-filled result. A change in how words are split into input and option word therefore
    // shows up in this test too.
    return argumentWarnings(programName, readCommandLine(arguments, fakeIsFile, opens), fakeIsDirectory);
}

struct WarningCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold
    // letters, digits or underscores, as GoogleTest demands.
    const char* label;
    std::vector<std::string> arguments;
    std::vector<std::string> warnings;  // after "tapelist-std: warning: "
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WarningCase. Without it a failure would print the case as raw bytes.
void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.label; }

// Ends the warnings about letters that name no option. The warnings about paths do not carry it.
const std::string kOptions = " (the options are A, B, C, L, W)";
// The "/" stands at index 260, behind the 255 bytes that are read, so the word counts as one
// without a slash. The warning still quotes it whole.
const std::string kSlashPast255 = std::string(260, 'n') + "/abc";

// The switched-on options are those whose letters occur anywhere in the word: 'tapes/gmae.lvt'
// holds an a and an l, hence A, L. Unknown letters are listed once, in the order typed: t, p, e,
// g, m for 'tape/game'. A path warning takes the place of the unknown-letter warning, so
// 'tapes/gm' says nothing of its t or p. In the last case "/A" and 253 more letters fill the 255
// bytes exactly, which leaves xyz unread and unreported.
const WarningCase kWarningCases[] = {
    // Nothing to say.
    {"NoArgument", {}, {}},
    {"TapeAlone", {"game.lvt"}, {}},
    {"PathToAFile", {"tapes/game.lvt"}, {}},
    {"OptionWordAlone", {"/ABCLW"}, {}},
    {"LettersAroundTheSlash", {"a/bc"}, {}},
    {"TapeAndOptionWord", {"game.lvt", "/lw"}, {}},
    {"SlashAndNoLetters", {"game.lvt", "/"}, {}},
    {"SlashAloneIsNoPathToTheRoot", {"/"}, {}},
    {"DigitsAndSignsAreNoLetters", {"game.lvt", "/A-1,C"}, {}},
    {"LongNameWithoutSlash", {std::string(300, 'x')}, {}},
    // A second argument without "/".
    {"DashedLetters", {"game.lvt", "-ABC"}, {"'-ABC' ignored: an option word needs a \"/\", as in /ABC"}},
    {"PlainLetters", {"game.lvt", "ABC"}, {"'ABC' ignored: an option word needs a \"/\", as in /ABC"}},
    {"LowerCaseLetters", {"game.lvt", "--lw"}, {"'--lw' ignored: an option word needs a \"/\", as in /lw"}},
    {"NotOnlyOptionLetters", {"game.lvt", "-help"}, {"'-help' ignored: an option word needs a \"/\", as in /ABC"}},
    {"AnotherTape", {"game.lvt", "other.lvt"}, {"'other.lvt' ignored: an option word needs a \"/\", as in /ABC"}},
    {"DashesAlone", {"game.lvt", "--"}, {"'--' ignored: an option word needs a \"/\", as in /ABC"}},
    {"Empty", {"game.lvt", ""}, {"'' ignored: an option word needs a \"/\", as in /ABC"}},
    {"SlashPastTheReadPart", {"game.lvt", kSlashPast255},
     {"'" + kSlashPast255 + "' ignored: an option word needs a \"/\", as in /ABC"}},
    {"ControlBytesShownAsQuestionMarks", {"game.lvt", "a\nb"}, {"'a?b' ignored: an option word needs a \"/\", as in /ABC"}},
    // Three or more.
    {"ThreeArguments", {"game.lvt", "/abc", "x"},
     {"3 arguments given, all ignored: _res.LVT is read without options (give at most a tape and an option word)"}},
    {"FiveArguments", {"a", "b", "c", "d", "e"},
     {"5 arguments given, all ignored: _res.LVT is read without options (give at most a tape and an option word)"}},
    // A word with "/" that looks like a path.
    {"MistypedFileName", {"tapes/gmae.lvt"},
     {"'tapes/gmae.lvt' names no regular file, so it is taken as the option word (switching on A, L) and _res.LVT is read"}},
    {"FileInAMissingFolder", {"tape/gm.lvt"},
     {"'tape/gm.lvt' names no regular file, so it is taken as the option word (switching on A, L) and _res.LVT is read"}},
    {"NameInAFolderThatExists", {"tapes/gm"},
     {"'tapes/gm' names no regular file, so it is taken as the option word (switching on A) and _res.LVT is read"}},
    {"AbsolutePath", {"/home/gm"},
     {"'/home/gm' names no regular file, so it is taken as the option word (switching on no option) and _res.LVT is read"}},
    {"Directory", {"tapes/"},
     {"'tapes/' is a directory, so it is taken as the option word (switching on A) and _res.LVT is read"}},
    {"InnerDirectory", {"tapes/old"},
     {"'tapes/old' is a directory, so it is taken as the option word (switching on A, L) and _res.LVT is read"}},
    {"SecondLooksLikeAPath", {"game.lvt", "tapes/game.lvt"},
     {"'tapes/game.lvt' looks like a file name but is taken as the option word (switching on A, L)"}},
    // Letters that name no option.
    {"HelpWord", {"/help"},
     {"'/help': h, e, p name no option and are ignored; the word switches on L" + kOptions}},
    {"OneUnknownLetter", {"game.lvt", "/ABx"},
     {"'/ABx': x names no option and is ignored; the word switches on A, B" + kOptions}},
    {"NameWithoutDotInAMissingFolder", {"tape/game"},
     {"'tape/game': t, p, e, g, m name no option and are ignored; the word switches on A" + kOptions}},
    {"EachLetterOnceAsFirstTyped", {"game.lvt", "/zZyz"},
     {"'/zZyz': z, y name no option and are ignored; the word switches on no option" + kOptions}},
    {"OnlyTheReadPartCounts", {"game.lvt", "/A" + std::string(253, 'a') + "xyz"}, {}},
};

class ArgumentWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(ArgumentWarnings, SayExactlyWhatIsIgnoredOrReadOtherwise) {
    const WarningCase& c = GetParam();
    std::vector<std::string> expected;
    for (const std::string& warning : c.warnings) expected.push_back("tapelist-std: warning: " + warning);
    // Comparing whole vectors makes a surplus, missing or reordered warning fail, and the cases
    // with an empty list prove silence.
    EXPECT_EQ(warningsAbout("tapelist-std", c.arguments), expected);
}

INSTANTIATE_TEST_SUITE_P(Arguments, ArgumentWarnings, ::testing::ValuesIn(kWarningCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ArgumentWarnings, NameTheProgram) {
    // The table uses one program name throughout, so this case shows that the prefix follows the
    // name passed in. The hint is built from the typed letter: 'L' gives /L, not the general /ABC.
    EXPECT_EQ(warningsAbout("tapelist-alg", {"game.lvt", "L"}),
              std::vector<std::string>{"tapelist-alg: warning: 'L' ignored: an option word needs a \"/\", as in /L"});
}

// The warnings' list of letters is the parse's: each letter switches on an
// option exactly when the list holds it.
TEST(ArgumentWarnings, KnowTheLettersTheOptionWordReads) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // The sum is an int, and the cast brings it back to char so that both list elements have
        // one type. For 'C' it is 67 - 65 + 97 = 99, which is 'c'.
        for (char typed : {letter, static_cast<char>(letter - 'A' + 'a')}) {
            // Must be fresh for each letter: parseOptionWord sets flags and does not clear them,
            // so a shared object would keep reporting the first option found.
            RunOptions options;
            parseOptionWord(std::string("/") + typed, options);
            // An option added to RunOptions needs its flag here as well, or its letter will look
            // like one that switches nothing on.
            const bool switches = options.showAddress || options.showBytes || options.showXref ||
                                  options.labelSuffix || options.wordSuffix;
            EXPECT_EQ(switches, kOptionLetters.find(letter) != std::string_view::npos) << typed;
        }
    }
}

}  // namespace
}  // namespace tapelist
