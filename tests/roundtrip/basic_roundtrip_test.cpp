// BASIC tapes through the real FASM: the fixture sources assemble to the
// tapes checked in; every fixture and every bad program lists with --basic
// and assembles back to the very tape (by tapelist-verify --basic); and a
// listing edited as a user would (a longer string, an added line, a removed
// line) assembles to a tape whose links lead from line to line, as the
// test's own reader of the format follows them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "basic_tapes.h"
#include "golden.h"
#include "program_runner.h"
#include "reassembly.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// Also supplies the test name suffixes, so a fixture name may hold only letters, digits and
// underscores.
std::vector<std::string> fixtureNames() { return {std::begin(kBasicFixtures), std::end(kBasicFixtures)}; }

// Wraps text as one word for a POSIX shell. A single quote cannot stand inside single quotes, so
// each one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// tapelist-verify from the build tree, with the programs and fasm found there.
RunResult verifyBasic(const std::string& directory, const std::string& tape, bool alg) {
    // Exported so that processes the script starts see it too, and quoted so that a path with
    // spaces stays whole.
    const std::string prelude = "export FASM=" + quoted(fasmProgram()) + "\n";
    std::vector<std::string> arguments{"--basic", tape};
    // Put in front, giving --alg --basic and then the tape.
    if (alg) arguments.insert(arguments.begin(), "--alg");
    return runProgramAfter(prelude, buildTreeVerifyScript(), arguments, directory);
}

class BasicFixtureSource : public ::testing::TestWithParam<std::string> {};

TEST_P(BasicFixtureSource, AssemblesToTheCheckedInTape) {
    ASSERT_TRUE(fasmFound());
    const std::string name = GetParam();
    TempDir dir;
    copyFile(testData("basic/" + name + ".asm"), dir.file(name + ".asm"));
    copyFile(macroFile("BasicPK01.asm"), dir.file("BasicPK01.asm"));
    const Assembly assembly = assemble(dir.path(), name + ".asm");
    ASSERT_TRUE(assembly.succeeded) << assembly.messages;
    // Setting this variable, even to an empty value, makes the test rewrite the checked-in tape
    // instead of comparing with it. The assembly has succeeded by now, so a failed one cannot
    // overwrite a fixture.
    if (std::getenv("TAPELIST_UPDATE_BASIC_FIXTURES") != nullptr) {
        writeBytes(testData("basic/" + name + ".lvt"), assembly.bytes);
        GTEST_SKIP() << "wrote " << name << ".lvt";
    }
    EXPECT_TRUE(sameBytes(assembly.bytes, readBytes(testData("basic/" + name + ".lvt"))));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BasicFixtureSource, ::testing::ValuesIn(fixtureNames()),
                         [](const auto& info) { return info.param; });

class BasicRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(BasicRoundTrip, VerifiesIdenticalInBothPrograms) {
    ASSERT_TRUE(fasmFound());
    TempDir dir;
    writeBytes(dir.file("prog.lvt"), readBytes(testData("basic/" + GetParam() + ".lvt")));
    for (bool alg : {false, true}) {
        const RunResult result = verifyBasic(dir.path(), "prog.lvt", alg);
        EXPECT_EQ(result.exitStatus, 0) << result.standardOutput << result.standardError;
        // The whole output is compared, so an extra line, such as a note on bytes left uncompared,
        // fails the test as well.
        EXPECT_EQ(result.standardOutput, "identical\n") << (alg ? "alg" : "std");
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BasicRoundTrip, ::testing::ValuesIn(fixtureNames()),
                         [](const auto& info) { return info.param; });

// A machine-code tape is checked with --basic as without it: header and program bytes.
TEST(BasicRoundTrip, MachineCodeTapesVerifyAsWithoutTheOption) {
    ASSERT_TRUE(fasmFound());
    TempDir dir;
    std::vector<std::uint8_t> tape = readBytes(testData("../../samples/demo.lvt"));
    tape.push_back(0x99);  // a byte after the program, not compared
    writeBytes(dir.file("demo.lvt"), tape);
    for (bool alg : {false, true}) {
        const RunResult result = verifyBasic(dir.path(), "demo.lvt", alg);
        EXPECT_EQ(result.exitStatus, 0) << result.standardError;
        // The extra byte is reported ahead of the verdict and changes neither the verdict nor the
        // exit status.
        EXPECT_EQ(result.standardOutput, "1 byte after the program was not compared\nidentical\n");
    }
}

TEST(BasicBadProgram, VerifiesIdenticalInBothPrograms) {
    ASSERT_TRUE(fasmFound());
    for (const BadBasicCase& c : badBasicCases()) {
        // A new directory for each case, so that no file of one program is left for the next.
        TempDir dir;
        writeBytes(dir.file("prog.lvt"), c.tape);
        for (bool alg : {false, true}) {
            const RunResult result = verifyBasic(dir.path(), "prog.lvt", alg);
            EXPECT_EQ(result.standardOutput, "identical\n") << c.label << (alg ? " alg" : " std") << result.standardError;
        }
    }
}

// --- editing a listing ------------------------------------------------------

std::vector<std::string> linesOf(const std::string& text) {
    // Expects every line, the last included, to end in CR LF. Blank lines are kept as empty
    // strings, because blocksOf finds the end of a block by them.
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = text.find("\r\n", from);
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

// The reverse of linesOf: puts CR LF back after every line, the last one too.
std::string textOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A BASIC line's block in the listing: its label line, the DW after it, and
// the DB lines up to the empty line that ends it.
struct Block {
    // Like end, an index into the lines given to blocksOf; it goes stale once lines before it are
    // inserted or erased.
    std::size_t label;
    std::size_t end;  // the empty line after it
    std::string name;
};

// Gives the blocks in listing order, so that block b can be matched with line b of the decoded
// tape. The prefix test comes first, which keeps back() from being called on an empty line.
std::vector<Block> blocksOf(const std::vector<std::string>& lines) {
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("Line", 0) == 0 && lines[i].back() == ':') {
            std::size_t end = i;
            while (end < lines.size() && !lines[end].empty()) ++end;
            blocks.push_back({i, end, lines[i].substr(0, lines[i].size() - 1)});
        }
    return blocks;
}

// The label a block's DW links to: "DW Line20, 10" or "DW(Line20), (10);".
std::string linkOf(const std::string& dw) {
    // Skips any leading D, W, bracket or space, so one search serves both dialects, but the label
    // itself must not begin with D or W. In "DW(Line20), (10);" the label starts at 3 and the
    // closing bracket is at 9, which gives Line20.
    const std::size_t from = dw.find_first_not_of("DW( ");
    return dw.substr(from, dw.find_first_of("),", from) - from);
}

// Replaces just the label, leaving the punctuation of either dialect and the line number alone:
// "DW Line20, 10" relinked to Added becomes "DW Added, 10".
void relink(std::string& dw, const std::string& to) {
    const std::string from = linkOf(dw);
    dw.replace(dw.find(from), from.size(), to);
}

// editCaseName uses these values as indexes into its table of names, so the order must be the same
// in both.
enum class Edit { longerString, addedLine, removedLine };

// Makes one edit in the listing text. changedLine is set only for longerString, to the index of
// the block whose string grew; the other edits work at fixed places and leave it untouched.
std::string edited(const std::string& listing, Edit edit, bool alg, std::size_t& changedLine) {
    std::vector<std::string> lines = linesOf(listing);
    const std::vector<Block> blocks = blocksOf(lines);
    switch (edit) {
        case Edit::longerString:
            // Looks from label + 2, past the label and the DW, for the first quote in any block
            // and inserts right after it: '"NEW"' would become 'ZZ"NEW"'.
            for (std::size_t b = 0; b < blocks.size(); ++b)
                for (std::size_t i = blocks[b].label + 2; i < blocks[b].end; ++i)
                    if (const std::size_t quote = lines[i].find('\''); quote != std::string::npos) {
                        lines[i].insert(quote + 1, "ZZ");
                        changedLine = b;
                        return textOf(lines);
                    }
            break;
        case Edit::addedLine: {
            std::string& dw = lines[blocks[0].label + 1];
            // Read before the relinking, since the new line must lead to where the first line led
            // until now. The chain becomes first line, Added, old target.
            const std::string next = linkOf(dw);
            relink(dw, "Added");
            const std::vector<std::string> added =
                alg ? std::vector<std::string>{"", "Added:", "DW(" + next + "), (15);", "DB(tkPRINT), '\"NEW\"', ($00);"}
                    : std::vector<std::string>{"", "Added:", "DW " + next + ", 15", "DB tkPRINT, '\"NEW\"', $00"};
            // Goes in at the empty line that ends the first block. The added text brings its own
            // empty line in front, and the one already there then closes the new block.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(blocks[0].end), added.begin(), added.end());
            return textOf(lines);
        }
        case Edit::removedLine: {
            // The first line takes over the second line's link while that line still exists;
            // otherwise it would name a label that is erased next.
            relink(lines[blocks[0].label + 1], linkOf(lines[blocks[1].label + 1]));
            // Erases up to and including the empty line after the block, so one empty line remains
            // between its neighbours.
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(blocks[1].label),
                        lines.begin() + static_cast<std::ptrdiff_t>(blocks[1].end + 1));
            return textOf(lines);
        }
    }
    // Reached only when longerString finds no quote in any block; the other two edits return from
    // their cases.
    ADD_FAILURE() << "no string to make longer";
    return listing;
}

struct EditCase {
    std::string fixture;
    Edit edit;
    bool alg;
};

class BasicEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(BasicEdit, GivesATapeWhoseLinksLeadFromLineToLine) {
    ASSERT_TRUE(fasmFound());
    const EditCase& c = GetParam();
    const std::vector<std::uint8_t> tape = readBytes(testData("basic/" + c.fixture + ".lvt"));
    const DecodedProgram original = decodeBasicTape(tape);
    // The edits reach into the first two blocks, so a shorter program could not be used.
    ASSERT_GE(original.lines.size(), 2u);

    TempDir dir;
    writeBytes(dir.file("prog.lvt"), tape);
    const RunResult listed = runProgram(c.alg ? algProgram() : stdProgram(), {"--basic", "prog.lvt"}, dir.path());
    ASSERT_EQ(listed.exitStatus, 0) << listed.standardError;
    std::size_t changedLine = 0;
    writeText(dir.file("Project.asm"), edited(readText(dir.file("Project.asm")), c.edit, c.alg, changedLine));
    copyFile(macroFile("BasicPK01.asm"), dir.file("BasicPK01.asm"));
    const Assembly assembly = assemble(dir.path(), "Project.asm");
    ASSERT_TRUE(assembly.succeeded) << assembly.messages;

    const DecodedProgram result = decodeBasicTape(assembly.bytes);
    // A program that stopped making sense stops again where its bytes begin.
    EXPECT_EQ(result.fault.empty(), original.fault.empty()) << result.fault;
    // The expected program comes from the original tape, not from the listing: the same edit is
    // applied to its decoded lines and the result compared with what the assembled tape decodes
    // to.
    std::vector<DecodedLine> expected = original.lines;
    switch (c.edit) {
        case Edit::longerString: {
            std::vector<std::uint8_t>& text = expected[changedLine].text;
            // at() throws if the new tape decodes to too few lines, which fails the test instead
            // of reading past the end.
            const std::vector<std::uint8_t>& got = result.lines.at(changedLine).text;
            // Must hold before std::mismatch, which reads as many bytes from got as text has.
            ASSERT_EQ(got.size(), text.size() + 2);
            // Finds where the two texts part, which is where the added letters show. They are then
            // inserted into the expected text at that offset, so the final comparison still checks
            // every byte around them.
            const auto mismatch = std::mismatch(text.begin(), text.end(), got.begin()).second;
            EXPECT_EQ(std::string(mismatch, mismatch + 2), "ZZ");
            text.insert(text.begin() + (mismatch - got.begin()), {'Z', 'Z'});
            break;
        }
        case Edit::addedLine:
            // The decoded form of the line edited() adds: number 15, 0x95 for tkPRINT, then the
            // quoted word. The closing $00 of the DB line is not part of a decoded text.
            expected.insert(expected.begin() + 1, DecodedLine{15, {0x95, '"', 'N', 'E', 'W', '"'}});
            break;
        case Edit::removedLine:
            expected.erase(expected.begin() + 1);
            break;
    }
    EXPECT_EQ(result.lines, expected);
}

// Six cases for each fixture that is kept: three edits, each with both programs.
std::vector<EditCase> editCases() {
    std::vector<EditCase> cases;
    for (const char* fixture : kBasicFixtures) {
        if (std::string(fixture) == "text") continue;  // text lines have no links
        for (Edit edit : {Edit::longerString, Edit::addedLine, Edit::removedLine})
            for (bool alg : {false, true}) cases.push_back({fixture, edit, alg});
    }
    return cases;
}

// Builds names such as fixture_added_line_alg; fixture, edit and program together keep them
// unique, as GoogleTest requires.
std::string editCaseName(const ::testing::TestParamInfo<EditCase>& info) {
    static const char* const kEdits[] = {"longer_string", "added_line", "removed_line"};
    return info.param.fixture + "_" + kEdits[static_cast<int>(info.param.edit)] + (info.param.alg ? "_alg" : "_std");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BasicEdit, ::testing::ValuesIn(editCases()), editCaseName);

}  // namespace
}  // namespace tapelist::testing
