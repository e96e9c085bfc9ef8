// The macro file generator: what it refuses to teach FASM, and that it
// covers every opcode of both dialects.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

#include "listing/dialects.h"
#include "macro_cases.h"
#include "macro_file.h"

namespace tapelist::testing {
namespace {

using macrogen::Action;
using macrogen::collectMacroCases;
using macrogen::MacroCase;

// The KR580 dialect with the mnemonic of one opcode replaced.
int gReplacedOpcode = -1;
const char* gReplacement = "";

void replacedMnemonic(std::int32_t opcode, std::uint8_t* dest) {
    if (opcode != gReplacedOpcode) {
        kKr580Dialect.mnemonic(opcode, dest);
        return;
    }
    dest[0] = static_cast<std::uint8_t>(std::strlen(gReplacement));
    std::memcpy(dest + 1, gReplacement, dest[0]);
}

std::string refusal(int opcode, const char* mnemonic) {
    gReplacedOpcode = opcode;
    gReplacement = mnemonic;
    ListingDialect dialect = kKr580Dialect;
    dialect.mnemonic = replacedMnemonic;
    try {
        collectMacroCases(dialect);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(MacroGenerator, RefusesNamesThatCannotBeMacros) {
    // Preprocessor directives in any case, the listing's own words, and
    // names of the listing's labels.
    for (const char* name : {"include", "Match", "REPT", "irps", "define", "equ", "struc", "common",
                             "forward", "reverse", "local", "purge", "restore", "fix", "postpone",
                             "DB", "db", "dw", "org", "use16", "label", "START", "L4000"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(refusal(0x00, name).find("cannot be a macro name"), std::string::npos);
    }
    EXPECT_NE(refusal(0x41, "define B,C").find("'define'"), std::string::npos) << "the first word is the name";
    EXPECT_EQ(refusal(0x41, "Db"), "") << "macro names are case-sensitive: Db is not DB";
}

TEST(MacroGenerator, RefusesTwoOpcodesWithTheSameText) {
    EXPECT_NE(refusal(0x41, "Mov B,B").find("would assemble alike"), std::string::npos);
    EXPECT_NE(refusal(0xC3, "JZ").find("would assemble alike"), std::string::npos);
    EXPECT_NE(refusal(0x06, "Mvi C,").find("would assemble alike"), std::string::npos);
}

TEST(MacroGenerator, RefusesTextsWithTheMacroFilesOwnNames) {
    gReplacedOpcode = 0x41;
    gReplacement = "Mov operand@,C";
    ListingDialect dialect = kKr580Dialect;
    dialect.mnemonic = replacedMnemonic;
    const std::vector<MacroCase> cases = collectMacroCases(dialect);
    EXPECT_THROW(macrogen::writeMacroFile("test", cases), std::runtime_error);
}

// Each opcode with the action its length asks for, in both dialects; the
// three-byte ones in three macro names (plain, _l, _w) or in one name with
// three patterns.
TEST(MacroGenerator, CoversEveryOpcodeOfBothDialects) {
    for (const ListingDialect* dialect : {&kKr580Dialect, &kMadlDialect}) {
        std::set<int> oneByte, twoByte, threeByte;
        int threeByteCases = 0, markers = 0;
        for (const MacroCase& c : collectMacroCases(*dialect)) {
            switch (c.action) {
                case Action::opcodeOnly: oneByte.insert(c.opcode); break;
                case Action::opcodeAndByte: twoByte.insert(c.opcode); break;
                case Action::opcodeAndWord: threeByte.insert(c.opcode); ++threeByteCases; break;
                case Action::labelPlusOne:
                case Action::labelPlusTwo: ++markers; break;
            }
        }
        EXPECT_EQ(oneByte.size(), 208u);
        EXPECT_EQ(twoByte.size(), 18u);
        EXPECT_EQ(threeByte.size(), 30u);
        EXPECT_EQ(threeByteCases, 90);
        EXPECT_EQ(markers, 2);
    }
}

}  // namespace
}  // namespace tapelist::testing
