// Reading the command line in process: which argument is the input, which is
// the option word, which flags it sets, and when the default input is tested.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "driver/command_line.h"

namespace tapelist {
namespace {

// The files that exist for one case, and what the reader asked about them.
struct FakeDirectory {
    std::set<std::string> regularFiles;
    bool defaultOpens = true;
    std::vector<std::string> askedIsFile;
    int openTests = 0;
};
FakeDirectory fake;

bool fakeIsFile(const std::string& name) {
    fake.askedIsFile.push_back(name);
    return fake.regularFiles.count(name) != 0;
}

bool fakeCanOpen(const std::string& name) {
    EXPECT_EQ(name, kDefaultInputName);
    ++fake.openTests;
    return fake.defaultOpens;
}

// The five flags as letters, "" when none is set: "AC" for A and C.
std::string flagLetters(const RunOptions& o) {
    std::string letters;
    if (o.showAddress == 1) letters += 'A';
    if (o.showBytes == 1) letters += 'B';
    if (o.showXref == 1) letters += 'C';
    if (o.labelSuffix == 1) letters += 'L';
    if (o.wordSuffix == 1) letters += 'W';
    return letters;
}

const std::string kLongName = std::string(300, 'n');                      // no "/" at all
const std::string kSlashPast255 = std::string(280, 'n') + "/abc";         // "/" after the cut
const std::string kLetterPast255 = "/" + std::string(254, 'x') + "ABCLW"; // letters after the cut

struct LineCase {
    const char* label;
    std::vector<std::string> arguments;
    std::set<std::string> regularFiles;
    bool defaultOpens;
    std::string inputFileName;
    std::string flags;
    bool missingDefaultInput;
    int openTests;  // how often the default input is opened as a test
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.label; }

const LineCase kLineCases[] = {
    // No argument: the default input, tested by opening it; no options.
    {"NoneDefaultOpens", {}, {}, true, "_res.LVT", "", false, 1},
    {"NoneDefaultMissing", {}, {}, false, "_res.LVT", "", true, 1},
    // One argument with "/": the option word; the default is not tested.
    {"OneOptionWordAbc", {"/abc"}, {}, false, "_res.LVT", "ABC", false, 0},
    {"OneRepeatedAndUnknownLetters", {"/AAz"}, {}, false, "_res.LVT", "A", false, 0},
    {"OneLettersBeforeAndAfterSlash", {"x/yac"}, {}, false, "_res.LVT", "AC", false, 0},
    {"OneSlashAlone", {"/"}, {}, false, "_res.LVT", "", false, 0},
    {"OneOnlyUnknownLetters", {"/xyz"}, {}, false, "_res.LVT", "", false, 0},
    {"OneAllFiveBothCases", {"/aBcLw"}, {}, false, "_res.LVT", "ABCLW", false, 0},
    {"OneLettersPastTheCutAreNotRead", {kLetterPast255}, {}, false, "_res.LVT", "", false, 0},
    // One argument without "/": the input file, by its whole name.
    {"OnePlainName", {"game.lvt"}, {}, false, "game.lvt", "", false, 0},
    {"OnePlainNameNotExisting", {"absent.lvt"}, {}, false, "absent.lvt", "", false, 0},
    {"OneLongNameKeptWhole", {kLongName}, {}, false, kLongName, "", false, 0},
    {"OneSlashOnlyPastTheCutIsAName", {kSlashPast255}, {}, false, kSlashPast255, "", false, 0},
    // One argument with "/" that names a regular file: the input file.
    {"OnePathToAFile", {"tapes/game.lvt"}, {"tapes/game.lvt"}, false, "tapes/game.lvt", "", false, 0},
    {"OnePathToNoFileIsAnOptionWord", {"x/yac"}, {"yac"}, false, "_res.LVT", "AC", false, 0},
    {"OneDirectoryPathIsAnOptionWord", {"tapes/"}, {"tapes/game.lvt"}, false, "_res.LVT", "A", false, 0},
    // Two arguments: the input, then the option word if it has "/".
    {"TwoSecondWithoutSlashIgnored", {"game.lvt", "ABC"}, {}, false, "game.lvt", "", false, 0},
    {"TwoSecondOptionWord", {"game.lvt", "/ab"}, {}, false, "game.lvt", "AB", false, 0},
    {"TwoSecondLettersAroundSlash", {"game.lvt", "w/L"}, {}, false, "game.lvt", "LW", false, 0},
    {"TwoFirstIsInputEvenWithSlash", {"x/abc", "/c"}, {}, false, "x/abc", "C", false, 0},
    {"TwoLongInputKeptWhole", {kLongName, "/"}, {}, false, kLongName, "", false, 0},
    // Three or more: all ignored, no test of the default.
    {"ThreeIgnored", {"game.lvt", "/abc", "/lw"}, {"game.lvt"}, false, "_res.LVT", "", false, 0},
    {"FourIgnored", {"a", "b", "c", "/abc"}, {}, false, "_res.LVT", "", false, 0},
};

class ReadCommandLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadCommandLine, TakesTheInputAndOptionsFromTheArguments) {
    const LineCase& c = GetParam();
    fake = FakeDirectory{c.regularFiles, c.defaultOpens, {}, 0};
    const CommandLine line = readCommandLine(c.arguments, fakeIsFile, fakeCanOpen);
    EXPECT_EQ(line.inputFileName, c.inputFileName);
    EXPECT_EQ(flagLetters(line.options), c.flags);
    EXPECT_EQ(line.missingDefaultInput, c.missingDefaultInput);
    EXPECT_EQ(fake.openTests, c.openTests);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadCommandLine, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CommandLineLookUp, AsksWhetherAFileExistsOnlyForASingleArgumentWithSlash) {
    // Looking a name up is only needed to tell a path from an option word.
    const std::vector<std::vector<std::string>> noLookUp = {
        {}, {"game.lvt"}, {"game.lvt", "/abc"}, {"a/b", "c/d"}, {"a/b", "c/d", "e/f"}};
    for (const auto& arguments : noLookUp) {
        fake = FakeDirectory{};
        readCommandLine(arguments, fakeIsFile, fakeCanOpen);
        EXPECT_TRUE(fake.askedIsFile.empty()) << arguments.size() << " arguments";
    }
    fake = FakeDirectory{};
    readCommandLine({"tapes/game.lvt"}, fakeIsFile, fakeCanOpen);
    EXPECT_EQ(fake.askedIsFile, std::vector<std::string>{"tapes/game.lvt"});
}

TEST(ParseOptionWord, NeverClearsAFlagThatIsSet) {
    RunOptions options;
    parseOptionWord("/AC", options);
    parseOptionWord("/xyz", options);
    parseOptionWord("", options);
    EXPECT_EQ(flagLetters(options), "AC");
}

TEST(ParseOptionWord, LooksAtEveryByteOfTheWord) {
    // A letter after a zero byte or among high bytes still counts.
    RunOptions options;
    parseOptionWord(std::string("/\0\xC0\xE0w", 5), options);
    EXPECT_EQ(flagLetters(options), "W");
}

}  // namespace
}  // namespace tapelist
