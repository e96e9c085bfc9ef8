// --html on the real programs: the site replaces its folder whole or not at
// all, the folders it refuses, the listing it leaves unchanged, and g
// ranges, which list as the b ranges of the same row length.
#include <gtest/gtest.h>

#include <filesystem>

#include "run_checks.h"

namespace tapelist::testing {
namespace {

namespace fs = std::filesystem;

// A tape "SPRITE" at 4000..400C: LXI H,4008 / CALL 4007 / RET, then eight
// bytes of a sprite, two a row, and a last odd byte.
std::vector<std::uint8_t> spriteTape() {
    TapeSpec spec;
    spec.name = "SPRITE";
    spec.body = {0x21, 0x08, 0x40, 0xCD, 0x07, 0x40, 0x00, 0xC9,
                 0x35, 0xCA, 0x0F, 0xF0, 0xFF, 0x00, 0x55, 0xAA, 0x6A};
    return makeTape(spec);
}

class SiteRun : public ::testing::TestWithParam<int> {
protected:
    const ProgramUnderTest& program() const { return kBothPrograms[GetParam()]; }
};

// The listing with --html is the listing without it, byte for byte, under
// every kind of option word.
TEST_P(SiteRun, LeavesTheListingAsItIs) {
    for (const char* word : {"", "/ABC", "/LW"}) {
        TempDir dir;
        writeBytes(dir.file("game.lvt"), gameTape());
        writeText(dir.file("game.ctl"), "l 4000 Main\n; 4000 The start.\nb 4009-4009 1\n");
        std::vector<std::string> plain = {"-c", "game.ctl", "game.lvt"};
        if (*word != '\0') plain.push_back(word);
        ASSERT_EQ(runProgram(program().path(), plain, dir.path()).exitStatus, 0);
        const std::string without = fileText(dir.file("Project.asm"));
        std::vector<std::string> withSite = {"--html", "site"};
        withSite.insert(withSite.end(), plain.begin(), plain.end());
        const RunResult result = runProgram(program().path(), withSite, dir.path());
        ASSERT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardError, "");
        EXPECT_EQ(fileText(dir.file("Project.asm")), without) << word;
        EXPECT_TRUE(fs::is_regular_file(dir.file("site/index.html")));
        EXPECT_TRUE(fs::is_regular_file(dir.file("site/code-4000.html")));
    }
}

// An earlier site goes as a whole: nothing of it is left, and no folder is
// left beside it.
TEST_P(SiteRun, ReplacesTheOldSiteWhole) {
    TempDir dir;
    writeBytes(dir.file("game.lvt"), gameTape());
    fs::create_directory(dir.file("site"));
    writeText(dir.file("site/stale.html"), "old");
    const RunResult result = runProgram(program().path(), {"--html", "site", "game.lvt"}, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_FALSE(fs::exists(dir.file("site/stale.html")));
    EXPECT_TRUE(fs::is_regular_file(dir.file("site/index.html")));
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"Project.asm", "game.lvt", "site"}));
}

// A run that fails keeps the old site as it was, and leaves nothing beside it.
TEST_P(SiteRun, KeepsTheOldSiteWhenTheRunFails) {
    struct Failure {
        const char* label;
        std::vector<std::string> arguments;
        int status;
    };
    for (const Failure& failure : {Failure{"NotATape", {"--html", "site", "notes.txt"}, 2},
                                   Failure{"BrokenControlFile", {"--html", "site", "-c", "bad.ctl", "game.lvt"}, 2},
                                   Failure{"ListingNotWritable", {"--html", "site", "-o", "no/such/P.asm", "game.lvt"}, 1}}) {
        TempDir dir;
        writeBytes(dir.file("game.lvt"), gameTape());
        writeText(dir.file("notes.txt"), "not a tape");
        writeText(dir.file("bad.ctl"), "x 4000\n");
        fs::create_directory(dir.file("site"));
        writeText(dir.file("site/index.html"), "old index");
        const std::vector<std::string> before = dir.entries();
        const RunResult result = runProgram(program().path(), failure.arguments, dir.path());
        EXPECT_EQ(result.exitStatus, failure.status) << failure.label;
        EXPECT_NE(result.standardError, "") << failure.label;
        EXPECT_EQ(fileText(dir.file("site/index.html")), "old index") << failure.label;
        EXPECT_EQ(dir.entries(), before) << failure.label;
        std::size_t inSite = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.file("site"))) ++inSite;
        EXPECT_EQ(inSite, 1u) << failure.label;
    }
}

struct RefusedCase {
    const char* label;
    std::vector<std::string> arguments;  // game.lvt is the tape, game.ctl a control file
    std::string message;                 // after "tapelist-xxx: "
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.label; }

class RefusedSiteFolder : public ::testing::TestWithParam<std::tuple<RefusedCase, int>> {};

// One line, exit status 1, nothing written: no listing, no site.
TEST_P(RefusedSiteFolder, EndsTheRunBeforeAnythingIsWritten) {
    const RefusedCase& c = std::get<0>(GetParam());
    const ProgramUnderTest& program = kBothPrograms[std::get<1>(GetParam())];
    TempDir dir;
    writeBytes(dir.file("game.lvt"), gameTape());
    writeText(dir.file("game.ctl"), "l 4000 Main\n");
    writeText(dir.file("notes.txt"), "notes");
    fs::create_directory(dir.file("tapes"));
    writeBytes(dir.file("tapes/game.lvt"), gameTape());
    fs::create_directory(dir.file("ctl"));
    writeText(dir.file("ctl/game.ctl"), "l 4000 Main\n");
    fs::create_directory(dir.file("out"));
    const std::vector<std::string> before = dir.entries();

    const RunResult result = runProgram(program.path(), c.arguments, dir.path());
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.standardError, failureLine(program, c.message));
    EXPECT_EQ(dir.entries(), before);
    EXPECT_EQ(fileText(dir.file("notes.txt")), "notes");
    EXPECT_TRUE(fs::is_empty(dir.file("out")));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RefusedSiteFolder,
    ::testing::Combine(
        ::testing::Values(
            RefusedCase{"TheTape", {"--html", "game.lvt", "game.lvt"},
                        "cannot write the site to 'game.lvt': it is the tape being listed"},
            RefusedCase{"AControlFile", {"--html", "game.ctl", "-c", "game.ctl", "game.lvt"},
                        "cannot write the site to 'game.ctl': it is a control file"},
            RefusedCase{"AFile", {"--html", "notes.txt", "game.lvt"},
                        "cannot write the site to 'notes.txt': it is a file, not a folder"},
            RefusedCase{"HoldsTheTape", {"--html", "tapes", "tapes/game.lvt"},
                        "cannot write the site to 'tapes': it holds the tape being listed"},
            RefusedCase{"TheCurrentFolder", {"--html", ".", "game.lvt"},
                        "cannot write the site to '.': it holds the tape being listed"},
            RefusedCase{"HoldsAControlFile", {"--html", "ctl/", "-c", "ctl/game.ctl", "tapes/game.lvt"},
                        "cannot write the site to 'ctl/': it holds the control file 'ctl/game.ctl'"},
            RefusedCase{"HoldsTheListing", {"--html", "out", "-o", "out/game.asm", "game.lvt"},
                        "cannot write the site to 'out': it holds 'out/game.asm', written by this run"},
            RefusedCase{"HoldsTheWrittenControlFile", {"--html", "out", "--write-control", "out/x.ctl", "game.lvt"},
                        "cannot write the site to 'out': it holds 'out/x.ctl', written by this run"},
            RefusedCase{"AParentFolder", {"--html", "..", "tapes/game.lvt"},
                        "cannot write the site to '..': it holds the tape being listed"}),
        ::testing::Values(0, 1)),
    [](const ::testing::TestParamInfo<std::tuple<RefusedCase, int>>& info) {
        return std::string(std::get<0>(info.param).label) + (std::get<1>(info.param) == 0 ? "_std" : "_alg");
    });

// A g range lists as the b range of the same row length; a control file
// written from it keeps the file with the g line, palette included, as an
// include line.
TEST_P(SiteRun, GraphicsListAsBytesAndAreWrittenBack) {
    TempDir dir;
    writeBytes(dir.file("game.lvt"), spriteTape());
    writeText(dir.file("b.ctl"), "b 4008-4010 2\n");
    writeText(dir.file("g.ctl"), "g 4008-4010 2 C8\n");
    ASSERT_EQ(runProgram(program().path(), {"-o", "b.asm", "-c", "b.ctl", "game.lvt"}, dir.path()).exitStatus, 0);
    const RunResult result = runProgram(program().path(), {"-o", "g.asm", "--write-control", "found.ctl", "-c",
                                                           "g.ctl", "--html", "site", "game.lvt"},
                                        dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(fileText(dir.file("g.asm")), fileText(dir.file("b.asm")));
    EXPECT_NE(fileText(dir.file("found.ctl")).find("\ninclude g.ctl\n"), std::string::npos)
        << fileText(dir.file("found.ctl"));
    EXPECT_TRUE(fs::is_regular_file(dir.file("site/gfx-4008.png")));
    // The written control file lists the same again.
    ASSERT_EQ(runProgram(program().path(), {"-o", "again.asm", "-c", "found.ctl", "game.lvt"}, dir.path()).exitStatus, 0);
    EXPECT_EQ(fileText(dir.file("again.asm")), fileText(dir.file("b.asm")));
}

INSTANTIATE_TEST_SUITE_P(Programs, SiteRun, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "std" : "alg"; });

}  // namespace
}  // namespace tapelist::testing
