// The macro file generator: what it refuses to teach FASM, and that it
// covers every opcode of both dialects in every spelling it takes.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "listing/dialects.h"
#include "macro_cases.h"
#include "macro_file.h"
#include "spellings.h"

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
    const FixedLineTexts texts = makeFixedLineTexts(dialect);
    dialect.fixed = &texts;
    try {
        macrogen::writeMacroFile("test", collectMacroCases(dialect));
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
    // Other spellings are macro names too: "Db" would also be "DB" and "db".
    for (const char* name : {"Db", "Org", "Label", "Err", "Start", "l4000"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(refusal(0x00, name).find("cannot be a macro name"), std::string::npos);
    }
    EXPECT_EQ(refusal(0x00, "Dbx"), "");
}

TEST(MacroGenerator, RefusesNamesThatShareASpelling) {
    // "MOV" is the upper case of "Mov"; "b" the lower case of the register B;
    // "Jmp" the capital spelling of "JMP".
    EXPECT_NE(refusal(0x00, "MOV").find("would spell both the macro name 'Mov' and the macro name 'MOV'"),
              std::string::npos)
        << refusal(0x00, "MOV");
    EXPECT_EQ(refusal(0x00, "b"), "'B' would spell both the operand word 'B' and the macro name 'b'");
    EXPECT_NE(refusal(0x00, "Jmp").find("would spell both"), std::string::npos);
    EXPECT_NE(refusal(0x00, "Sp").find("would spell both"), std::string::npos);
}

TEST(MacroGenerator, SpellsInLowerUpperAndCapitalCase) {
    struct Case {
        const char* name;
        std::vector<std::string> spellings;
    };
    const Case cases[] = {
        {"Mov", {"mov", "MOV"}},
        {"JMP", {"jmp", "Jmp"}},
        {"rlc", {"RLC", "Rlc"}},
        {"GOTO__l", {"goto__l", "GOTO__L", "Goto__l"}},
        {"GotoUnNot0", {"gotounnot0", "GOTOUNNOT0", "Gotounnot0"}},
        {"_l", {"_L"}},
        {"SP", {"sp", "Sp"}},
        {"0", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(macrogen::otherSpellings(c.name), c.spellings) << c.name;
}

// Every macro name and every operand word of both dialects gets each of its
// other spellings, and each spelling stands for that one name.
TEST(MacroGenerator, SpellsEveryNameOfBothDialects) {
    for (const ListingDialect* dialect : {&kKr580Dialect, &kMadlDialect}) {
        const std::vector<MacroCase> cases = collectMacroCases(*dialect);
        const macrogen::Spellings spellings = macrogen::collectSpellings(cases);
        std::map<std::string, std::string> listedOf;
        for (const auto* list : {&spellings.macroNames, &spellings.operandWords})
            for (const macrogen::Spelling& s : *list) EXPECT_TRUE(listedOf.emplace(s.text, s.listed).second) << s.text;
        std::set<std::string> words;
        for (const MacroCase& c : cases) {
            words.insert(c.macroName);
            for (const macrogen::PatternToken& t : c.pattern)
                if (!t.isOperand && t.text != "," && t.text != "(" && t.text != ")") words.insert(t.text);
        }
        for (const std::string& word : words)
            for (const std::string& spelling : macrogen::otherSpellings(word)) EXPECT_EQ(listedOf[spelling], word);
        std::size_t expected = 0;
        for (const std::string& word : words) expected += macrogen::otherSpellings(word).size();
        EXPECT_EQ(listedOf.size(), expected);
    }
    const macrogen::Spellings kr580 = macrogen::collectSpellings(collectMacroCases(kKr580Dialect));
    const macrogen::Spellings madl = macrogen::collectSpellings(collectMacroCases(kMadlDialect));
    EXPECT_EQ(kr580.operandWords.size(), 14u) << "b c d e h l m a sp Sp psw Psw _L _W";
    EXPECT_TRUE(madl.operandWords.empty()) << "MADL names hold their registers";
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
    const FixedLineTexts texts = makeFixedLineTexts(dialect);
    dialect.fixed = &texts;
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
