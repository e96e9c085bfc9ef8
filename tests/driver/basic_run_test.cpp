// --basic by the real programs: the listings of the BASIC fixtures against
// golden files in both dialects, the warnings for programs that stop
// making sense, and what stays as it was: BASIC tapes refused without the
// option, machine-code tapes listed the same with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "basic_tapes.h"
#include "run_checks.h"

namespace tapelist::testing {
namespace {

struct BasicListingCase {
    // Names the tape in the test data and in the temporary directory, and begins the test's name.
    const char* fixture;
    bool alg;
    std::vector<std::string> options;  // before --basic and the tape
    const char* golden;
};

class BasicListing : public ::testing::TestWithParam<BasicListingCase> {};

TEST_P(BasicListing, MatchesGoldenFile) {
    const BasicListingCase& c = GetParam();
    TempDir dir;
    const std::string tape = std::string(c.fixture) + ".lvt";
    // The tape keeps its own name because the listing contains it, and the golden file was made
    // with that name.
    writeBytes(dir.file(tape), readBytes(testData("basic/" + tape)));
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(), {"--basic", tape});
    const RunResult result = runProgram(c.alg ? algProgram() : stdProgram(), arguments, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    // The broken fixture lists successfully but its standard error is left out of this comparison.
    // The wording of such warnings is checked in WarnsWhereTheProgramStopsMakingSense.
    if (std::string(c.fixture) != "broken_links") {
        std::string expected;
        // The expected text names both switches whatever the case passes, so a case with other
        // options would need its own wording here. Without options the expected text stays empty,
        // which demands a silent run.
        if (!c.options.empty()) {
            expected = c.alg ? "tapelist-alg" : "tapelist-std";
            expected += ": warning: --deep and --text do not change the listing of a BASIC tape\n";
        }
        EXPECT_EQ(result.standardError, expected);
    }
    EXPECT_TRUE(matchesGolden(fileText(dir.file("Project.asm")), c.golden));
}

// The last case reuses the golden file of the plain strings case, which is what proves that the
// switches leave the listing alone.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BasicListing,
    ::testing::Values(BasicListingCase{"every_token", false, {}, "basic/every_token-std.golden"},
                      BasicListingCase{"every_token", true, {}, "basic/every_token-alg.golden"},
                      BasicListingCase{"strings", false, {}, "basic/strings-std.golden"},
                      BasicListingCase{"strings", true, {}, "basic/strings-alg.golden"},
                      BasicListingCase{"rem_data", false, {}, "basic/rem_data-std.golden"},
                      BasicListingCase{"broken_links", false, {}, "basic/broken_links-std.golden"},
                      BasicListingCase{"broken_links", true, {}, "basic/broken_links-alg.golden"},
                      BasicListingCase{"text", false, {}, "basic/text-std.golden"},
                      BasicListingCase{"text", true, {}, "basic/text-alg.golden"},
                      // The option word and the analysis switches do not change a BASIC listing.
                      BasicListingCase{"strings", false, {"--deep", "--text"}, "basic/strings-std.golden"}),
    [](const auto& info) {
        // The suffix keeps names apart, since GoogleTest rejects duplicates: the strings fixture
        // gives strings_std, strings_alg and, with switches, strings_std_switches.
        return std::string(info.param.fixture) + (info.param.alg ? "_alg" : "_std") +
               (info.param.options.empty() ? "" : "_switches");
    });

TEST(BasicRun, TheOptionWordDoesNotChangeTheListing) {
    TempDir dir;
    writeBytes(dir.file("strings.lvt"), readBytes(testData("basic/strings.lvt")));
    // All five option letters are given at once and the golden file is still the one made without
    // an option word.
    const RunResult result = runProgram(stdProgram(), {"--basic", "strings.lvt", "/ABCLW"}, dir.path());
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_TRUE(matchesGolden(fileText(dir.file("Project.asm")), "basic/strings-std.golden"));
    EXPECT_EQ(result.standardError,
              "tapelist-std: warning: the option word does not change the listing of a BASIC tape\n");
}

// What a machine-code listing takes and a BASIC one does not is named in one warning.
TEST(BasicRun, NamesTheOptionsThatDoNotChangeIt) {
    // The second field carries the verb, because it has to agree with the number of things named:
    // "--read does" but "--read, --bytes and --koi7 do". The value 16 after --bytes is not named,
    // and a single -c already reads as "the control files do".
    const struct {
        std::vector<std::string> options;
        const char* unused;
    } cases[] = {
        {{"--read"}, "--read does"},
        {{"--read", "--bytes", "16", "--koi7"}, "--read, --bytes and --koi7 do"},
        {{"--xref", "-c", "notes.ctl"}, "--xref and the control files do"},
        {{"-c", "notes.ctl"}, "the control files do"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeBytes(dir.file("strings.lvt"), readBytes(testData("basic/strings.lvt")));
        // Written for every case to keep the loop simple, though it is needed just where -c names
        // it.
        writeText(dir.file("notes.ctl"), "l 1723 Begin\n");
        std::vector<std::string> arguments = c.options;
        arguments.push_back("--basic");
        arguments.push_back("strings.lvt");
        const RunResult result = runProgram(stdProgram(), arguments, dir.path());
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        std::string expected = "tapelist-std: warning: ";
        expected += c.unused;
        expected += " not change the listing of a BASIC tape\n";
        EXPECT_EQ(result.standardError, expected);
        EXPECT_TRUE(matchesGolden(fileText(dir.file("Project.asm")), "basic/strings-std.golden"));
    }
}

TEST(BasicRun, WarnsWhereTheProgramStopsMakingSense) {
    // The cases share one test, so the trace label is what tells which of them failed.
    for (const BadBasicCase& c : badBasicCases()) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        writeBytes(dir.file("prog.lvt"), c.tape);
        const RunResult result = runProgram(stdProgram(), {"--basic", "prog.lvt"}, dir.path());
        EXPECT_EQ(result.exitStatus, 0);
        std::string expected;
        // These lines name the tape and lack the word "warning:", unlike the ones about unused
        // options. Their order counts, since the whole of standard error is compared.
        for (const std::string& warning : c.warnings) expected += "tapelist-std: 'prog.lvt': " + warning + "\n";
        EXPECT_EQ(result.standardError, expected);
        // A program that stops making sense still exits with 0 and leaves a listing; the warnings
        // do not replace the output.
        EXPECT_FALSE(fileText(dir.file("Project.asm")).empty());
    }
}

// A file longer than the run reads is listed as far as it is read, and the
// warning says so.
TEST(BasicRun, SaysWhenTheFileIsLongerThanWhatIsListed) {
    TempDir dir;
    // The two zero bytes are the ones that close the program in LinksOnlyLinesThatExist; here no
    // line comes before them, so the length is the one thing to warn about.
    std::vector<std::uint8_t> tape = basicTape({0x00, 0x00});
    // The file is 99 bytes longer than the 100001 the message names, enough to pass the limit
    // without depending on the exact edge.
    tape.resize(100'100, 0x00);
    writeBytes(dir.file("prog.lvt"), tape);
    const RunResult result = runProgram(stdProgram(), {"--basic", "prog.lvt"}, dir.path());
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardError, "tapelist-std: 'prog.lvt': only its first 100001 bytes are listed\n");
}

TEST(BasicRun, WithoutTheOptionBasicTapesAreRefusedAsBefore) {
    const struct {
        const char* fixture;
        const char* what;
    } cases[] = {{"strings", "a BASIC program (type D3)"}, {"text", "a BASIC program saved as text (type EA)"}};
    for (const auto& c : cases)
        for (const ProgramUnderTest& program : kBothPrograms) {
            TempDir dir;
            writeBytes(dir.file("prog.lvt"), readBytes(testData(std::string("basic/") + c.fixture + ".lvt")));
            const RunResult result = runProgram(program.path(), {"prog.lvt"}, dir.path());
            EXPECT_EQ(result.exitStatus, 2);
            // The two streams are joined before comparing, so the test fixes the text and its
            // order but not which stream carries which part.
            EXPECT_EQ(result.standardOutput + result.standardError,
                      kFormatMessage + program.name + ": 'prog.lvt' is " + c.what +
                          "; only machine-code tapes (type D0) are listed, BASIC tapes with --basic\n");
            // The tape being the sole entry shows that the refusal comes before any listing is
            // created.
            EXPECT_EQ(dir.entries(), std::vector<std::string>{"prog.lvt"});
        }
}

TEST(BasicRun, RefusesToWriteAControlFile) {
    // The refusal is the same for a BASIC fixture and for the sample demo tape, so it depends on
    // the two options together and not on what the tape holds.
    for (const ProgramUnderTest& program : kBothPrograms)
        for (const char* tape : {"basic/strings.lvt", "../../samples/demo.lvt"}) {
            TempDir dir;
            writeBytes(dir.file("prog.lvt"), readBytes(testData(tape)));
            const RunResult result =
                runProgram(program.path(), {"--basic", "--write-control", "prog.ctl", "prog.lvt"}, dir.path());
            EXPECT_EQ(result.exitStatus, 2);
            EXPECT_EQ(result.standardError, failureLine(program, "--write-control cannot be used with --basic: a "
                                                                 "control file describes machine code, not BASIC lines"));
            // Neither prog.ctl nor Project.asm may appear.
            EXPECT_EQ(dir.entries(), std::vector<std::string>{"prog.lvt"});
        }
}

// A machine-code tape lists with --basic exactly as without it.
TEST(BasicRun, MachineCodeTapesListAsWithoutTheOption) {
    for (const ProgramUnderTest& program : kBothPrograms)
        for (const std::string word : {"", "/ABC", "/LW"}) {
            TempDir dir;
            writeBytes(dir.file("demo.lvt"), demoTape());
            // The plain run is sent to plain.asm because both runs share a directory, and the
            // second would otherwise overwrite the Project.asm of the first.
            std::vector<std::string> plain{"-o", "plain.asm", "demo.lvt"}, basic{"--basic", "demo.lvt"};
            // The comma operator puts both additions under the one condition. An empty word must
            // not be added, as it would reach the program as an extra, empty argument.
            if (!word.empty()) plain.push_back(word), basic.push_back(word);
            ASSERT_EQ(runProgram(program.path(), plain, dir.path()).exitStatus, 0);
            ASSERT_EQ(runProgram(program.path(), basic, dir.path()).exitStatus, 0);
            EXPECT_TRUE(sameText(fileText(dir.file("Project.asm")), fileText(dir.file("plain.asm"))))
                << program.name << " " << word;
        }
}

TEST(BasicRun, WritesToStandardOutput) {
    TempDir dir;
    writeBytes(dir.file("strings.lvt"), readBytes(testData("basic/strings.lvt")));
    const RunResult result = runProgram(stdProgram(), {"--basic", "-o", "-", "strings.lvt"}, dir.path());
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(sameText(result.standardOutput, fileText(testData("basic/strings-std.golden"))));
    // With "-" as the output name the listing goes to standard output, and no file is created
    // beside the tape.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"strings.lvt"});
}

// The fixture that uses every token holds each keyword's code, and its
// listing names each constant of the token file.
TEST(BasicRun, EveryTokenFixtureUsesEveryKeyword) {
    const std::string tokenFile = fileText(std::string(TAPELIST_SOURCE_MACROS) + "/BasicPK01.asm");
    const std::string listing = fileText(testData("basic/every_token-std.golden"));
    std::size_t constants = 0;
    // The newline in the pattern limits the search to names at the start of a line, so a mention
    // further along a line is not counted. Going on from at + 1 steps past the match just handled.
    for (std::size_t at = tokenFile.find("\ntk"); at != std::string::npos; at = tokenFile.find("\ntk", at + 1)) {
        // Cuts the name between the newline and the next space. With the newline at 10 and the
        // space at 16 it takes 16 - 10 - 1 = 5 characters from 11 on.
        const std::string name = tokenFile.substr(at + 1, tokenFile.find(' ', at) - at - 1);
        ++constants;
        // A name counts as used when a space stands before it and a comma or line end after it.
        // This stops a name that is the beginning of a longer one from being taken as found.
        const bool item = listing.find(" " + name + ",") != std::string::npos ||
                          listing.find(" " + name + "\r\n") != std::string::npos;
        EXPECT_TRUE(item) << name;
    }
    // The fixed count also guards the loop itself: if the token file came back empty or laid out
    // differently, the loop would check nothing and pass.
    EXPECT_EQ(constants, 100u);
}

}  // namespace
}  // namespace tapelist::testing

namespace tapelist::testing {
namespace {

// --html with --basic: the site's page, and the listing as without it.
RunResult listWithSite(const std::vector<std::uint8_t>& tape, const TempDir& dir) {
    // The tape gets the name prog.lvt whatever fixture it came from, which matters when its
    // listing is compared with a golden file. The caller owns the directory and reads Project.asm
    // and the site from it afterwards.
    writeBytes(dir.file("prog.lvt"), tape);
    return runProgram(stdProgram(), {"--basic", "--html", "site", "prog.lvt"}, dir.path());
}

TEST(BasicSite, ShowsTheProgramAsItsLines) {
    TempDir dir;
    const RunResult result = listWithSite(readBytes(testData("basic/strings.lvt")), dir);
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("site")))
        files.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no specified order, so they are sorted before the
    // comparison.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"index.html", "style.css"}));
    EXPECT_TRUE(matchesGolden(fileText(dir.file("site/index.html")), "basic/strings-site.golden"));
    // The listing is the one without --html.
    std::string listing = fileText(dir.file("Project.asm"));
    const std::string golden = fileText(testData("basic/strings-std.golden"));
    // The golden file was made from a tape called strings.lvt, so the name in the listing is
    // changed first; 8 is the length of "prog.lvt". If the name were absent, replace would throw
    // std::out_of_range and the test would fail.
    listing.replace(listing.find("prog.lvt"), 8, "strings.lvt");
    EXPECT_TRUE(sameText(listing, golden));
}

TEST(BasicSite, LinksTheLineNumbersOfJumpsToTheirLines) {
    TempDir dir;
    ASSERT_EQ(listWithSite(readBytes(testData("basic/every_token.lvt")), dir).exitStatus, 0);
    const std::string page = fileText(dir.file("site/index.html"));
    for (const std::string linked : {"THEN <a href=\"#l70\">70</a>", "GOSUB <a href=\"#l200\">200</a>:GOTO <a href=\"#l80\">80</a>",
                                     "ON I GOTO <a href=\"#l10\">10</a>,<a href=\"#l20\">20</a>", "<tr id=\"l200\">"})
        EXPECT_NE(page.find(linked), std::string::npos) << linked;
    // The fragments above hold five links: 70, 200, 80, 10 and 20. A total of five therefore means
    // that no other number on the page was made a link. The row's id does not match the pattern
    // and is not counted.
    std::size_t links = 0;
    for (std::size_t at = page.find("<a href=\"#l"); at != std::string::npos; at = page.find("<a href=\"#l", at + 1)) ++links;
    EXPECT_EQ(links, 5u);
}

TEST(BasicSite, LinksOnlyLinesThatExist) {
    // 10 GOTO 999: GOSUB 10,20  -- 999 and the 20 after GOSUB's comma are no lines of it.
    const std::vector<std::uint8_t> text = {0x88, '9', '9', '9', ':', 0x8C, '1', '0', ',', '2', '0', ':', 0x95, '1', '0'};
    // The first argument is the address of the following line: the program starts at 1723, and a
    // line takes 5 bytes besides its text, namely a two-byte link, a two-byte number and a closing
    // zero. With 15 bytes of text that is 1723 + 14 hex = 1737.
    const std::vector<std::uint8_t> line = basicLine(static_cast<std::uint16_t>(0x1723 + 5 + text.size()), 10, text);
    TempDir dir;
    std::vector<std::uint8_t> program = line;
    // Two zero bytes where the next line's link would stand end the program.
    program.insert(program.end(), {0, 0});
    ASSERT_EQ(listWithSite(basicTape(program), dir).exitStatus, 0);
    const std::string page = fileText(dir.file("site/index.html"));
    EXPECT_NE(page.find("<td>GOTO999:GOSUB<a href=\"#l10\">10</a>,20:PRINT10</td>"), std::string::npos) << page;
}

TEST(BasicSite, ShowsBytesThatAreNoLinesAndTextTapes) {
    {
        TempDir dir;
        ASSERT_EQ(listWithSite(readBytes(testData("basic/broken_links.lvt")), dir).exitStatus, 0);
        const std::string page = fileText(dir.file("site/index.html"));
        // The bytes at 1736 begin with the link 1723, low byte first, which leads back to the
        // start of the program instead of onward. From there the rest is shown as bytes, even the
        // part at 173E whose own link, 1744, does fit its length.
        EXPECT_NE(page.find("<h2>Bytes that are no lines</h2>\n<table class=\"code\">\n<tr><td class=\"by\">1736</td>"
                            "<td>$23 $17 $1E $00 $88 $31 $30 $00 $44 $17 $28 $00 $80 $00 $00 $00</td></tr>"),
                  std::string::npos)
            << page;
    }
    TempDir dir;
    ASSERT_EQ(listWithSite(readBytes(testData("basic/text.lvt")), dir).exitStatus, 0);
    const std::string page = fileText(dir.file("site/index.html"));
    // A line of a text tape fills a single cell, with its quotation marks escaped for HTML and its
    // Cyrillic letters readable.
    EXPECT_NE(page.find("<tr><td>20 PRINT&quot;ПРИВЕТ, МИР!&quot;</td></tr>"), std::string::npos) << page;
    // Bytes that follow the text get a heading of their own instead of being dropped.
    EXPECT_NE(page.find("<h2>After the text</h2>"), std::string::npos);
}

TEST(BasicSite, IsRefusedWhereItWouldReplaceTheTape) {
    TempDir dir;
    writeBytes(dir.file("prog.lvt"), readBytes(testData("basic/strings.lvt")));
    // Naming "." makes the site's directory the one that holds the tape.
    const RunResult result = runProgram(stdProgram(), {"--basic", "--html", ".", "prog.lvt"}, dir.path());
    // The status here is 1, while the refusals of a tape type or of an option pair in the tests
    // above give 2.
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.standardError.find("tapelist-std: "), std::string::npos);
    // Neither the pages nor Project.asm may be left behind, so the check has to come before the
    // first file is written or clean up after itself.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prog.lvt"});
}

}  // namespace
}  // namespace tapelist::testing
