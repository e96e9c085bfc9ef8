// The real programs run end to end in a directory of their own: which file
// they list with which options, what they say, how they exit, what they leave.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/cp1251.h"
#include "pipeline.h"
#include "run_checks.h"

namespace tapelist::testing {
namespace {

// What "_res.LVT" is before the run.
enum class Default { Absent, Tape, Directory };
// What the run should leave in Project.asm.
enum class Listed { Nothing, DefaultTape, GameTape };
// What the run should say on standard error.
enum class Said { Nothing, NoInput, Format, DefaultIsDirectory };

struct ArgumentCase {
    const char* label;
    Default resLvt;
    bool gamePresent;  // "game.lvt" holds gameTape()
    std::vector<std::string> arguments;
    int exitStatus;
    Said said;
    Listed listed;
    const char* optionLetters;  // the options the listing shows
    const char* echoedName;
    // The lines after the first, each after "tapelist-std: ": why, and warnings.
    std::vector<std::string> then = {};
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.label; }

std::string expectedError(const ArgumentCase& c, const ProgramUnderTest& program) {
    std::string first;
    switch (c.said) {
        case Said::Nothing: break;
        case Said::NoInput: first = kNoInputMessage; break;
        case Said::Format: first = kFormatMessage; break;
        case Said::DefaultIsDirectory:
            first = failureLine(program, "cannot read '_res.LVT': Is a directory");
            break;
    }
    for (const std::string& line : c.then) first += failureLine(program, line);
    return first;
}

const std::string kDefaultMissing = "'_res.LVT': No such file or directory";
const std::string kGameMissing = "'game.lvt': No such file or directory";
const std::string kThreeIgnored =
    "warning: 3 arguments given, all ignored: _res.LVT is read without options (give at most a tape and an "
    "option word)";

const ArgumentCase kArgumentCases[] = {
    // No argument: "_res.LVT" must open for reading and writing.
    {"NoneDefaultValid", Default::Tape, true, {}, 0, Said::Nothing, Listed::DefaultTape, "", "_res.LVT"},
    {"NoneDefaultAbsent", Default::Absent, true, {}, 2, Said::NoInput, Listed::Nothing, "", "",
     {"no tape named and no _res.LVT here"}},
    {"NoneDefaultIsDirectory", Default::Directory, true, {}, 2, Said::NoInput, Listed::Nothing, "", "",
     {"no tape named and '_res.LVT' is a directory"}},
    // One option word: "_res.LVT" is read without the test.
    {"OneOptionWord", Default::Tape, false, {"/abc"}, 0, Said::Nothing, Listed::DefaultTape, "/ABC", "_res.LVT"},
    {"OneOptionWordDefaultAbsent", Default::Absent, true, {"/abc"}, 2, Said::Format, Listed::Nothing, "", "",
     {kDefaultMissing}},
    {"OneOptionWordDefaultIsDirectory", Default::Directory, false, {"/abc"}, 1, Said::DefaultIsDirectory,
     Listed::Nothing, "", ""},
    {"OneMistypedPath", Default::Tape, true, {"tapes/gmae.lvt"}, 0, Said::Nothing, Listed::DefaultTape, "/AL",
     "_res.LVT",
     {"warning: 'tapes/gmae.lvt' names no regular file, so it is taken as the option word (switching on A, L) and "
      "_res.LVT is read"}},
    {"OneMistypedPathDefaultAbsent", Default::Absent, true, {"tapes/gmae.lvt"}, 2, Said::Format, Listed::Nothing,
     "", "",
     {kDefaultMissing,
      "warning: 'tapes/gmae.lvt' names no regular file, so it is taken as the option word (switching on A, L) and "
      "_res.LVT is read"}},
    {"OneOptionWordWithUnknownLetters", Default::Tape, false, {"/help"}, 0, Said::Nothing, Listed::DefaultTape,
     "/L", "_res.LVT",
     {"warning: '/help': h, e, p name no option and are ignored; the word switches on L (the options are A, B, "
      "C, L, W)"}},
    // One plain name: that file, no options.
    {"OnePlainName", Default::Tape, true, {"game.lvt"}, 0, Said::Nothing, Listed::GameTape, "", "game.lvt"},
    {"OnePlainNameAbsent", Default::Tape, false, {"game.lvt"}, 2, Said::Format, Listed::Nothing, "", "",
     {kGameMissing}},
    {"OneDashedWordIsATapeName", Default::Tape, false, {"-h"}, 2, Said::Format, Listed::Nothing, "", "",
     {"'-h': No such file or directory"}},
    // Two: the input, then the option word if it has "/".
    {"TwoSecondWithoutSlashIgnored", Default::Tape, true, {"game.lvt", "ABC"}, 0, Said::Nothing,
     Listed::GameTape, "", "game.lvt", {"warning: 'ABC' ignored: an option word needs a \"/\", as in /ABC"}},
    {"TwoSecondDashedIgnored", Default::Tape, true, {"game.lvt", "-ABC"}, 0, Said::Nothing, Listed::GameTape, "",
     "game.lvt", {"warning: '-ABC' ignored: an option word needs a \"/\", as in /ABC"}},
    {"TwoSecondOptionWord", Default::Tape, true, {"game.lvt", "/abc"}, 0, Said::Nothing, Listed::GameTape,
     "/ABC", "game.lvt"},
    {"TwoInputAbsent", Default::Tape, false, {"game.lvt", "/abc"}, 2, Said::Format, Listed::Nothing, "", "",
     {kGameMissing}},
    {"TwoInputAbsentSecondIgnored", Default::Tape, false, {"game.lvt", "-ABC"}, 2, Said::Format, Listed::Nothing,
     "", "", {kGameMissing, "warning: '-ABC' ignored: an option word needs a \"/\", as in /ABC"}},
    // Three or more: as with none, but without the test of "_res.LVT".
    {"ThreeListDefaultWithoutOptions", Default::Tape, true, {"game.lvt", "/abc", "x"}, 0, Said::Nothing,
     Listed::DefaultTape, "", "_res.LVT", {kThreeIgnored}},
    {"ThreeDefaultAbsent", Default::Absent, true, {"game.lvt", "/abc", "x"}, 2, Said::Format, Listed::Nothing,
     "", "", {kDefaultMissing, kThreeIgnored}},
};

class ArgumentCount : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(ArgumentCount, ListsTheRightFileOrSaysWhyNot) {
    const ArgumentCase& c = GetParam();
    for (const ProgramUnderTest& program : kBothPrograms) {
        SCOPED_TRACE(program.name);
        TempDir dir;
        std::vector<std::string> before;
        if (c.resLvt == Default::Tape) writeBytes(dir.file("_res.LVT"), demoTape());
        if (c.resLvt == Default::Directory) std::filesystem::create_directory(dir.file("_res.LVT"));
        if (c.gamePresent) writeBytes(dir.file("game.lvt"), gameTape());
        before = dir.entries();

        RunResult result = runProgram(program.path(), c.arguments, dir.path());
        EXPECT_EQ(result.exitStatus, c.exitStatus);
        EXPECT_EQ(result.standardError, expectedError(c, program));
        EXPECT_EQ(result.standardOutput, "");

        std::vector<std::string> after = before;
        if (c.listed != Listed::Nothing) {
            after.push_back("Project.asm");
            std::sort(after.begin(), after.end());
            const auto tape = c.listed == Listed::GameTape ? gameTape() : demoTape();
            EXPECT_TRUE(sameText(fileText(dir.file("Project.asm")),
                                 listTape(tape, program.dialect, c.optionLetters, c.echoedName)));
        }
        EXPECT_EQ(dir.entries(), after);
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ArgumentCount, ::testing::ValuesIn(kArgumentCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Each option shows itself in the listing of gameTape() by tapelist-std.
struct OptionMarks {
    const char* label;
    std::vector<std::string> arguments;
    std::string flags;  // which of A, B, C, L, W must show
};

void PrintTo(const OptionMarks& c, std::ostream* os) { *os << c.label; }

const OptionMarks kOptionMarks[] = {
    {"NoOptions", {"game.lvt"}, ""},
    {"RepeatedAndUnknownLetters", {"game.lvt", "/AAz"}, "A"},
    {"LettersAroundTheSlash", {"game.lvt", "x/yac"}, "AC"},
    {"SlashAlone", {"game.lvt", "/"}, ""},
    {"OnlyUnknownLetters", {"game.lvt", "/xyz"}, ""},
    {"BytesOnly", {"game.lvt", "/b"}, "B"},
    {"Suffixes", {"game.lvt", "/lw"}, "LW"},
    {"AllFive", {"game.lvt", "/ABCLW"}, "ABCLW"},
    {"OneWordAlone", {"/ABCLW"}, "ABCLW"},
    {"OneWordOfUnknownLetters", {"/xyz"}, ""},
};

class OptionWord : public ::testing::TestWithParam<OptionMarks> {};

TEST_P(OptionWord, ShowsExactlyTheColumnsAndFormsItNames) {
    const OptionMarks& c = GetParam();
    // A mark of each option in the listing, as "Option"/"text that shows it".
    const std::pair<char, std::string> kMarks[] = {
        {'A', "{ $4000 / 16384 }"},  // address column
        {'B', "{ $21 / 033 }"},      // byte column
        {'C', "{J"},                 // reference column: 4000 is a jump target
        {'L', "Sta_l L4008"},        // label operand in the _l form
        {'W', "_w $1234"},           // plain word operand in the _w form
    };
    TempDir dir;
    writeBytes(dir.file("game.lvt"), gameTape());
    writeBytes(dir.file("_res.LVT"), gameTape());
    RunResult result = runProgram(stdProgram(), c.arguments, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    const std::string listing = fileText(dir.file("Project.asm"));
    for (const auto& [letter, mark] : kMarks) {
        const bool wanted = c.flags.find(letter) != std::string::npos;
        EXPECT_EQ(listing.find(mark) != std::string::npos, wanted) << letter << ": " << mark;
    }
}

INSTANTIATE_TEST_SUITE_P(Std, OptionWord, ::testing::ValuesIn(kOptionMarks),
                         [](const auto& info) { return std::string(info.param.label); });

// A single argument with "/" is the input when it names a regular file, and
// the option word otherwise.
struct PathCase {
    const char* label;
    std::string argument;
    Listed listed;
    const char* optionLetters;
    std::string warning = "";  // after "tapelist-std: warning: "
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.label; }

const PathCase kPathCases[] = {
    {"RelativePathToAFile", "tapes/game.lvt", Listed::GameTape, ""},
    {"DotSlashPathToAFile", "./tapes/game.lvt", Listed::GameTape, ""},
    {"PathToALink", "tapes/link.lvt", Listed::GameTape, ""},
    {"PathToNoFileIsAnOptionWord", "x/yac", Listed::DefaultTape, "/AC",
     "'x/yac': x, y name no option and are ignored; the word switches on A, C (the options are A, B, C, L, W)"},
    {"PathToAnAbsentFileIsAnOptionWord", "tapes/absent.lvt", Listed::DefaultTape, "/ABL",
     "'tapes/absent.lvt' names no regular file, so it is taken as the option word (switching on A, B, L) and _res.LVT "
     "is read"},
    {"PathToADeviceIsAnOptionWord", "/dev/null", Listed::DefaultTape, "/L",
     "'/dev/null' names no regular file, so it is taken as the option word (switching on L) and _res.LVT is read"},
    {"PathToADirectoryIsAnOptionWord", "tapes/", Listed::DefaultTape, "/A",
     "'tapes/' is a directory, so it is taken as the option word (switching on A) and _res.LVT is read"},
};

class SingleArgumentWithSlash : public ::testing::TestWithParam<PathCase> {};

TEST_P(SingleArgumentWithSlash, IsTheInputOnlyWhenItNamesAFile) {
    const PathCase& c = GetParam();
    for (const ProgramUnderTest& program : kBothPrograms) {
        SCOPED_TRACE(program.name);
        TempDir dir;
        std::filesystem::create_directory(dir.file("tapes"));
        writeBytes(dir.file("tapes/game.lvt"), gameTape());
        std::filesystem::create_symlink("game.lvt", dir.file("tapes/link.lvt"));
        writeBytes(dir.file("_res.LVT"), demoTape());

        RunResult result = runProgram(program.path(), {c.argument}, dir.path());
        ASSERT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardError, c.warning.empty() ? "" : failureLine(program, "warning: " + c.warning));
        const bool game = c.listed == Listed::GameTape;
        EXPECT_TRUE(sameText(fileText(dir.file("Project.asm")),
                             listTape(game ? gameTape() : demoTape(), program.dialect, c.optionLetters,
                                      game ? c.argument : "_res.LVT")));
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, SingleArgumentWithSlash, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SingleArgumentWithSlash, AnAbsolutePathToAFileIsTheInput) {
    // The absolute path of a temporary directory is full of option letters.
    TempDir tapes, dir;
    writeBytes(tapes.file("game.lvt"), gameTape());
    RunResult result = runProgram(stdProgram(), {tapes.file("game.lvt")}, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_TRUE(sameText(fileText(dir.file("Project.asm")),
                         listTape(gameTape(), kKr580Dialect, "", tapes.file("game.lvt"))));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Project.asm"});
}

// A new Project.asm gets what any newly created file gets, 0666 less the
// umask; one that replaces a file keeps that file's permission bits.
struct ModeCase {
    const char* umask;
    mode_t earlierMode;  // of the Project.asm there before; 0 for none
    mode_t mode;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.umask;
    if (c.earlierMode != 0) *os << " over " << std::oct << c.earlierMode;
}

class ListingPermissions : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ListingPermissions, AreThoseOfTheReplacedFileOrANewFile) {
    const ModeCase& c = GetParam();
    TempDir dir;
    writeBytes(dir.file("game.lvt"), gameTape());
    if (c.earlierMode != 0) {
        writeText(dir.file("Project.asm"), "old");
        ::chmod(dir.file("Project.asm").c_str(), c.earlierMode);
    }
    RunResult result = runProgramAfter(std::string("umask ") + c.umask, stdProgram(), {"game.lvt"}, dir.path());
    if (c.earlierMode != 0 && (c.earlierMode & 0200) == 0 && ::geteuid() != 0) {
        // Only root writes a write-protected file; the refusal is tested with the failures.
        EXPECT_EQ(result.exitStatus, 1);
        return;
    }
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("Project.asm").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode) << std::oct << (info.st_mode & 07777);
    EXPECT_TRUE(sameText(fileText(dir.file("Project.asm")), listTape(gameTape(), kKr580Dialect, "", "game.lvt")));
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Project.asm", "game.lvt"}));
}

INSTANTIATE_TEST_SUITE_P(Umasks, ListingPermissions,
                         ::testing::Values(ModeCase{"022", 0, 0644}, ModeCase{"077", 0, 0600},
                                           ModeCase{"002", 0, 0664}, ModeCase{"000", 0, 0666},
                                           ModeCase{"022", 0600, 0600}, ModeCase{"027", 0600, 0600},
                                           ModeCase{"077", 0664, 0664}, ModeCase{"000", 0640, 0640},
                                           ModeCase{"022", 0444, 0444}, ModeCase{"077", 0755, 0755}));

// Names are found by their whole bytes; the listing's first line echoes them,
// with control bytes shown as "?", UTF-8 in Windows-1251, cut so that the
// line, closing quote and CR LF included, stays within 255 bytes.
struct NameCase {
    const char* label;
    std::string name;     // relative to the directory; directories made as needed
    std::string echoed;   // the bytes between the quotes of the first line
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

// 300 bytes across three components, each within the 255-byte limit of one
// name; the "/" makes it an option word unless it is found as a file.
const std::string kLongPath = std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(98, 'c');

const NameCase kNameCases[] = {
    {"LineBreak", "line\nbreak.lvt", "line?break.lvt"},
    {"TabAndCarriageReturn", "tab\there\r.lvt", "tab?here?.lvt"},
    {"CyrillicUtf8", "гра.lvt", "\xE3\xF0\xE0.lvt"},
    {"CyrillicUkrainianLetters", "їжак-ґава.lvt", "\xBF\xE6\xE0\xEA-\xB4\xE0\xE2\xE0.lvt"},
    {"NotUtf8KeptAsBytes", "\xE3\xF0\xE0.lvt", "\xE3\xF0\xE0.lvt"},
    {"ThreeHundredBytePath", kLongPath, kLongPath},
};

class InputFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(InputFileName, IsFoundAndEchoedInTheFirstLine) {
    const NameCase& c = GetParam();
    const std::string prefix(cp1251::text<u8";{Декомпільований файл: '">);
    const std::string secondLine(cp1251::text<u8";{Формат LVT}\r\n">);
    // The first line is one short text of at most 255 bytes; the echo is cut
    // to make room for "'}\r\n".
    const std::string firstLine = prefix + c.echoed.substr(0, 255 - prefix.size() - 4) + "'}\r\n";
    for (const ProgramUnderTest& program : kBothPrograms) {
        for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"/a"}}) {
            SCOPED_TRACE(std::string(program.name) + (options.empty() ? "" : " /a"));
            TempDir dir;
            std::filesystem::create_directories(std::filesystem::path(dir.file(c.name)).parent_path());
            writeBytes(dir.file(c.name), gameTape());
            std::vector<std::string> arguments{c.name};
            arguments.insert(arguments.end(), options.begin(), options.end());

            RunResult result = runProgram(program.path(), arguments, dir.path());
            ASSERT_EQ(result.exitStatus, 0) << result.standardError;
            EXPECT_EQ(result.standardError, "");
            const std::string listing = fileText(dir.file("Project.asm"));
            EXPECT_TRUE(sameText(listing.substr(0, firstLine.size() + secondLine.size()), firstLine + secondLine));
            EXPECT_TRUE(sameText(listing, listTape(gameTape(), program.dialect, options.empty() ? "" : "/A", c.name)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, InputFileName, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tapelist::testing
