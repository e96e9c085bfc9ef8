// BASIC tapes at their worst, listed with --basic in process: the bad
// programs every suite checks, every cut of every fixture and every
// changed byte of one. Each listing must assemble back to the tape, by the
// test's own assembler of the BASIC listing (the round-trip suite does the
// same through FASM for the fixtures and the bad programs).
#include <gtest/gtest.h>

#include <span>

#include "basic_assembler.h"
#include "basic_input.h"
#include "basic_tapes.h"
#include "golden.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

std::span<const std::uint8_t> afterType(const std::vector<std::uint8_t>& tape) {
    return std::span<const std::uint8_t>(tape).subspan(10);
}

bool isTextTape(const std::vector<std::uint8_t>& tape) { return tape[9] == 0xEA; }

TEST(BasicHostileInput, BadProgramsListAndAssembleBack) {
    for (const BadBasicCase& c : badBasicCases())
        for (bool madl : {false, true})
            EXPECT_EQ(checkBasicInput(joinBasicInput(madl, false, afterType(c.tape))), "") << c.label << madl;
}

TEST(BasicHostileInput, EveryCutOfEveryFixtureAssemblesBack) {
    for (const char* fixture : kBasicFixtures) {
        const std::vector<std::uint8_t> tape = readBytes(testData(std::string("basic/") + fixture + ".lvt"));
        for (std::size_t length = 10; length <= tape.size(); ++length) {
            const std::vector<std::uint8_t> cut(tape.begin(), tape.begin() + static_cast<std::ptrdiff_t>(length));
            for (bool madl : {false, true})
                ASSERT_EQ(checkBasicInput(joinBasicInput(madl, isTextTape(tape), afterType(cut))), "")
                    << fixture << " cut to " << length << (madl ? ", MADL" : "");
        }
    }
}

TEST(BasicHostileInput, EveryChangedByteOfAFixtureAssemblesBack) {
    const std::vector<std::uint8_t> tape = readBytes(testData("basic/every_token.lvt"));
    for (std::size_t at = 10; at < tape.size(); ++at)
        for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0xFF}, static_cast<std::uint8_t>(tape[at] ^ 0x80),
                                   static_cast<std::uint8_t>(tape[at] + 1)}) {
            std::vector<std::uint8_t> changed = tape;
            changed[at] = value;
            ASSERT_EQ(checkBasicInput(joinBasicInput(at % 2 == 0, false, afterType(changed))), "")
                << "byte " << at << " set to " << int(value);
        }
}

TEST(BasicHostileInput, TheFuzzInputsStandForTheirTapes) {
    const std::vector<std::uint8_t> named = basicInputTape(std::vector<std::uint8_t>{0x03, 0x1A});
    EXPECT_EQ(std::string(named.begin(), named.end()), "LVOV/2.0/\xEA" "FUZZ  \x1A");
    const std::vector<std::uint8_t> tape = basicTape({0x00, 0x00});
    EXPECT_EQ(basicInputTape(joinBasicInput(true, false, afterType(tape))), tape);
    EXPECT_EQ(basicInputTape({}), (std::vector<std::uint8_t>{'L', 'V', 'O', 'V', '/', '2', '.', '0', '/', 0xD3, 'F',
                                                             'U', 'Z', 'Z', ' ', ' '}));
}

// The checks' own assembler takes what the listings write and refuses what
// FASM would read otherwise, so that a wrong listing cannot pass.
TEST(BasicListingAssembler, TakesTheListingFormsAndRefusesOthers) {
    const auto& constants = shippedTokenConstants();
    ASSERT_EQ(constants.at("tkPRINT"), 0x95);
    ASSERT_EQ(constants.at("tkSTR$"), 0xE1);
    struct Case {
        const char* source;
        std::vector<std::uint8_t> bytes;  // when it assembles
        bool assembles;
    };
    const Case cases[] = {
        {"DB 'AB', $D3 ; c\r\norg $1723\r\nL:\r\nDW L, 10\r\n", {'A', 'B', 0xD3, 0x23, 0x17, 10, 0}, true},
        {"org $10\r\nDW(Next), (2);\r\nNext:\r\nDB(tkPRINT), 'It''s;', ($00);\r\n",
         {0x14, 0, 2, 0, 0x95, 'I', 't', '\'', 's', ';', 0}, true},
        {"include 'BasicPK01.asm'\r\nDB tkSTR$\r\n", {0xE1}, true},
        {"DB Unknown\r\n", {}, false},
        {"DB 256\r\n", {}, false},
        {"DB 'A'\n", {}, false},
        {"DB ''\r\n", {}, false},
        {"L:\r\nL:\r\n", {}, false},
        {"Mvi A, $2A\r\n", {}, false},
        {"DB 'A\r\n", {}, false},
        {"DB 'A'\r\nDB \x1A\r\n", {}, false},
    };
    for (const Case& c : cases) {
        const BasicAssembly assembly = assembleBasicListing(c.source, constants);
        EXPECT_EQ(assembly.error.empty(), c.assembles) << c.source << assembly.error;
        if (c.assembles) {
            EXPECT_EQ(assembly.bytes, c.bytes) << c.source;
        }
    }
}

}  // namespace
}  // namespace tapelist::testing
