// The round trip with the longest lines a control file can ask for, on the
// real tape: every width of a byte range from 1 to 64, word lines of four
// names of 64 characters and comments far past one line, in both dialects
// and under each option word for assembling. Every line of the listing
// stays within 255 bytes and ends in CR LF.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "corpus.h"
#include "golden.h"
#include "program_runner.h"
#include "reassembly.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

const char* const kAssemblingWords[] = {"", "/L", "/W", "/LW"};

const std::vector<std::uint8_t>& zmejka() {
    static const std::vector<std::uint8_t> tape = readBytes(testData("tapes/zmejka.lvt"));
    return tape;
}

// A failure naming the first line over 255 bytes or without its CR LF.
::testing::AssertionResult linesWhole(const std::string& listing) {
    std::size_t line = 1;
    for (std::size_t from = 0; from < listing.size(); ++line) {
        const std::size_t end = listing.find("\r\n", from);
        if (end == std::string::npos) return ::testing::AssertionFailure() << "line " << line << " has no CR LF";
        if (listing.find_first_of("\r\n", from) != end)
            return ::testing::AssertionFailure() << "line " << line << " holds a lone CR or LF";
        if (end + 2 - from > 255)
            return ::testing::AssertionFailure() << "line " << line << " has " << end + 2 - from << " bytes";
        from = end + 2;
    }
    return ::testing::AssertionSuccess();
}

// Lists zmejka under the control text with every assembling option word,
// assembles each listing and compares it with the tape.
void expectRoundTrip(const ListingProgram& program, const std::string& control) {
    ASSERT_TRUE(fasmFound());
    for (const std::string word : kAssemblingWords) {
        SCOPED_TRACE("option word '" + word + "'");
        TempDir dir;
        writeBytes(dir.file("tape.lvt"), zmejka());
        writeText(dir.file("game.ctl"), control);
        const ListedAssembly result = listAndAssemble(dir.path(), program, {"-c", "game.ctl"}, word);
        ASSERT_EQ(result.listed.exitStatus, 0) << result.listed.standardError;
        EXPECT_TRUE(linesWhole(readText(dir.file("Project.asm"))));
        ASSERT_TRUE(result.assembly.succeeded) << result.assembly.messages;
        EXPECT_TRUE(sameBytes(result.assembly.bytes, tapeImage(zmejka())));
    }
}

class ByteWidthRoundTrip : public ::testing::TestWithParam<std::tuple<int, int>> {};

// The data of zmejka from 04A6 to its end as a byte range of each width.
TEST_P(ByteWidthRoundTrip, AssemblesBackIntoTheTape) {
    const int width = std::get<1>(GetParam());
    expectRoundTrip(kListingPrograms[std::get<0>(GetParam())], "b 04A6-0C27 " + std::to_string(width) + "\n");
}

INSTANTIATE_TEST_SUITE_P(EveryWidth, ByteWidthRoundTrip,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Range(1, 65)),
                         [](const ::testing::TestParamInfo<ByteWidthRoundTrip::ParamType>& info) {
                             return std::string(kListingPrograms[std::get<0>(info.param)].name) + "_b" +
                                    std::to_string(std::get<1>(info.param));
                         });

std::string hex4(int value) {
    char text[5];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
    return text;
}

// A name of 64 characters for each address.
std::string longestName(int address) { return "Name_" + hex4(address) + std::string(55, 'x'); }

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

class LongestNamesAndComments : public ::testing::TestWithParam<int> {};

// The four words at 0103 as a word range, each value named with 64
// characters (inside the tape and outside it); the called routine at 0483
// named so too; comments of 252 and 253 characters, one of a thousand with
// spaces, and one of Cyrillic letters.
TEST_P(LongestNamesAndComments, AssembleBackIntoTheTape) {
    const std::vector<std::uint8_t>& tape = zmejka();
    std::string control = "w 0103-010A\nl 0483 " + longestName(0x0483) + "\n";
    std::vector<int> values;
    for (int i = 0; i < 4; ++i) {
        const std::size_t at = 22 + 3 + 2 * static_cast<std::size_t>(i);
        values.push_back(tape[at] | (tape[at + 1] << 8));
        control += "l " + hex4(values.back()) + " " + longestName(values.back()) + "\n";
    }
    ASSERT_EQ(std::set<int>(values.begin(), values.end()).size(), 4u);
    control += "; 0100 " + std::string(252, 'c') + "\n; 0103 " + std::string(253, 'd') + "\n";
    control += "; 0120 " + repeated("a comment of many words ", 42) + "\n";
    control += "; 0483 " + repeated("\xD0\x9A\xD0\xBE\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82 ", 40) + "\n";
    expectRoundTrip(kListingPrograms[GetParam()], control);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, LongestNamesAndComments, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kListingPrograms[info.param].name);
                         });

}  // namespace
}  // namespace tapelist::testing
