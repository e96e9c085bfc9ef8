// Hand-edited listings: every instruction of both dialects written in lower
// case, in upper case or with a capital first letter, registers and the
// _l/_w forms too, assembles to the very bytes of the listing as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "corpus.h"
#include "program_runner.h"
#include "reassembly.h"
#include "respelling.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// Every opcode in every operand form, the inner-label markers, and a real
// program.
const std::string kTapeNames[] = {"every_opcode_every_form", "labels_on_inner_bytes", "zmejka"};

const Respelling kRespellings[] = {
    {Spelling::lower, Spelling::lower},        // mov a,m
    {Spelling::upper, Spelling::upper},        // MOV A,M
    {Spelling::capital, Spelling::capital},    // Mov A,M  Jmp L4000  Sp  Psw
    {Spelling::upper, Spelling::lower},        // MOV a,m
    {Spelling::lower, Spelling::upper},        // mov A,M
    {Spelling::asListed, Spelling::lower},     // Mov a,m
};

const CorpusTape& corpusTape(const std::string& name) {
    static const std::vector<CorpusTape> tapes = roundTripCorpus();
    const auto found = std::find_if(tapes.begin(), tapes.end(), [&](const CorpusTape& t) { return t.name == name; });
    if (found == tapes.end()) throw std::runtime_error("no corpus tape " + name);
    return *found;
}

class EditedListing : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(EditedListing, AssemblesToTheBytesOfTheListingAsWritten) {
    ASSERT_TRUE(fasmFound());
    const CorpusTape& tape = corpusTape(std::get<0>(GetParam()));
    const ListingProgram& program = kListingPrograms[std::get<1>(GetParam())];
    for (const std::string word : {"", "/L", "/W", "/LW"}) {
        SCOPED_TRACE("option word '" + word + "'");
        TempDir dir;
        writeBytes(dir.file("tape.lvt"), tape.bytes);
        const ListedAssembly result = listAndAssemble(dir.path(), program, {}, word);
        ASSERT_EQ(result.listed.exitStatus, 0) << result.listed.standardError;
        const Assembly& original = result.assembly;
        ASSERT_TRUE(original.succeeded) << original.messages;
        ASSERT_TRUE(sameBytes(original.bytes, tapeImage(tape.bytes)));

        const std::string listing = readText(dir.file("Project.asm"));
        for (const Respelling& how : kRespellings) {
            SCOPED_TRACE("spelling " + respellingName(how));
            const std::string edited = respellListing(listing, how);
            ASSERT_NE(edited, listing);
            writeText(dir.file("Edited.asm"), edited);
            const Assembly assembly = assemble(dir.path(), "Edited.asm");
            ASSERT_TRUE(assembly.succeeded) << assembly.messages;
            EXPECT_TRUE(sameBytes(assembly.bytes, original.bytes));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, EditedListing,
                         ::testing::Combine(::testing::ValuesIn(kTapeNames), ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<EditedListing::ParamType>& info) {
                             return std::get<0>(info.param) + "_" +
                                    kListingPrograms[std::get<1>(info.param)].name;
                         });

// The respelling itself: each word of an instruction changes, the labels
// and the lines before the separator do not.
TEST(Respelling, ChangesEveryWordButTheLabels) {
    struct Case {
        const char* line;
        Respelling how;
        const char* expected;
    };
    const Case cases[] = {
        {"Mvi A, $2A", {Spelling::lower, Spelling::lower}, "mvi a, $2a"},
        {"Lxi SP,_l L4000", {Spelling::upper, Spelling::upper}, "LXI SP,_L L4000"},
        {"Lxi SP,_w $12AB", {Spelling::capital, Spelling::capital}, "Lxi Sp,_w $12ab"},
        {"JMP_l L4000", {Spelling::capital, Spelling::capital}, "Jmp_l L4000"},
        {"Push PSW", {Spelling::asListed, Spelling::lower}, "Push psw"},
        {"GOTO__l(L4000);", {Spelling::lower, Spelling::lower}, "goto__l(L4000);"},
        {"LABELp1(L4001);", {Spelling::upper, Spelling::upper}, "LABELP1(L4001);"},
        {"DB($FF);", {Spelling::capital, Spelling::capital}, "Db($ff);"},
        {"START = $4001", {Spelling::lower, Spelling::lower}, "START = $4001"},
        {"L4000:", {Spelling::lower, Spelling::lower}, "L4000:"},
        {"Begin_:", {Spelling::upper, Spelling::upper}, "Begin_:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string head = "org $4000\r\n;------\r\n";
        EXPECT_EQ(respellListing(head + c.line + "\r\n", c.how), head + c.expected + "\r\n");
    }
}

}  // namespace
}  // namespace tapelist::testing
