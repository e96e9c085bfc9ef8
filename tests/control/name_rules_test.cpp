// Which names a control file may give: FASM identifiers that neither FASM
// nor the macro files of either dialect read as anything else.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "control/name_rules.h"

namespace tapelist {
namespace {

struct NameCase {
    std::string name;
    std::string problem;  // "" when the name is allowed
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << "'" << c.name << "'"; }

class NameRules : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRules, AllowOrSayWhy) {
    const std::optional<std::string> problem = nameProblem(GetParam().name);
    EXPECT_EQ(problem.value_or(""), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameRules,
    ::testing::Values(
        NameCase{"PUTCH", ""}, NameCase{"draw_board2", ""}, NameCase{"_x", ""}, NameCase{"Lives", ""},
        NameCase{"L40000", ""}, NameCase{"LG000", ""}, NameCase{std::string(64, 'n'), ""},
        NameCase{"Start2", ""}, NameCase{"begin", ""},
        NameCase{"", "is empty"},
        NameCase{std::string(65, 'n'), "is longer than 64 characters"},
        NameCase{"2nd", "starts with a digit"},
        NameCase{"a.b", "is not a name (letters, digits and _ only)"},
        NameCase{"x@", "is not a name (letters, digits and _ only)"},
        NameCase{"Ім'я", "is not a name (letters, digits and _ only)"},
        // Mnemonics and macros of both dialects, in any case.
        NameCase{"Mvi", "is a mnemonic"}, NameCase{"MVI", "is a mnemonic"}, NameCase{"call", "is a mnemonic"},
        NameCase{"JMP_l", "is a mnemonic"}, NameCase{"lxi_W", "is a mnemonic"}, NameCase{"GOTO_", "is a mnemonic"},
        NameCase{"HLr", "is a mnemonic"}, NameCase{"labelp1", "is a mnemonic"}, NameCase{"LxiBC", "is a mnemonic"},
        // Words of the assembler that are mnemonics as well: the mnemonic is said.
        NameCase{"ax", "is a mnemonic"}, NameCase{"DI", "is a mnemonic"}, NameCase{"rp", "is a mnemonic"},
        // FASM's own words and the registers.
        NameCase{"db", "is a word of the assembler"}, NameCase{"ORG", "is a word of the assembler"},
        NameCase{"Macro", "is a word of the assembler"}, NameCase{"equ", "is a word of the assembler"},
        NameCase{"shl", "is a word of the assembler"}, NameCase{"eax", "is a word of the assembler"},
        NameCase{"xmm15", "is a word of the assembler"}, NameCase{"r8d", "is a word of the assembler"},
        NameCase{"PSW", "is a word of the assembler"}, NameCase{"m", "is a word of the assembler"},
        NameCase{"cr0", "is a word of the assembler"}, NameCase{"DR7", "is a word of the assembler"},
        NameCase{"cr8", "is a word of the assembler"},
        // Every word FASM reserves: instructions, prefixes, sizes, registers and directives of
        // any x86, and its preprocessor's symbols.
        NameCase{"inc", "is a word of the assembler"}, NameCase{"Loop", "is a word of the assembler"},
        NameCase{"cpuid", "is a word of the assembler"}, NameCase{"REPNE", "is a word of the assembler"},
        NameCase{"fstp", "is a word of the assembler"}, NameCase{"cmovz", "is a word of the assembler"},
        NameCase{"dup", "is a word of the assembler"}, NameCase{"__FILE__", "is a word of the assembler"},
        NameCase{"__line__", "is a word of the assembler"}, NameCase{"zmm31", "is a word of the assembler"},
        NameCase{"fix", "is a word of the assembler"}, NameCase{"local", "is a word of the assembler"},
        // Numbered words that FASM does not read as registers.
        NameCase{"r7", ""}, NameCase{"xmm32", ""}, NameCase{"k8", ""}, NameCase{"st8", ""},
        // The listing's frame and its own labels.
        NameCase{"Begin_", "is a name the listing uses itself"}, NameCase{"END_", "is a name the listing uses itself"},
        NameCase{"START", "is a name the listing uses itself"}, NameCase{"start", "is a name the listing uses itself"},
        NameCase{"L4010", "has the form of the listing's own labels"},
        NameCase{"lfFfF", "has the form of the listing's own labels"}));

// The run of name characters: every byte value at every place of the first
// three blocks of sixteen, and a run cut where the readable bytes end.
TEST(NameCharacters, RunEndsAtTheFirstOtherByteOrWhereReadingMustStop) {
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const bool nameByte = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        EXPECT_EQ(isNameCharacter(c), nameByte) << byte;
        for (std::size_t place = 0; place < 48; ++place) {
            std::string text(48, 'Z');
            text[place] = c;
            EXPECT_EQ(nameCharactersFrom(text.data(), text.data() + text.size()), nameByte ? 48 : place)
                << "byte " << byte << " at " << place;
        }
    }
    const std::string run = "abcdefghijklmnopqrstuvwxyz_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (std::size_t readable = 0; readable <= run.size(); ++readable)
        EXPECT_EQ(nameCharactersFrom(run.data(), run.data() + readable), readable);
}

// Every macro the shipped macro files define is refused, whatever its case.
TEST(NameRules, RefuseEveryMacroOfTheShippedFiles) {
    int macros = 0;
    for (const char* file : {"MacroKR580.asm", "MacroMADL.asm"}) {
        std::ifstream in(std::string(TAPELIST_SOURCE_MACROS) + "/" + file);
        ASSERT_TRUE(in) << file;
        const std::regex definition("^macro ([A-Za-z0-9_]+) ");
        std::string line;
        while (std::getline(in, line)) {
            std::smatch found;
            if (!std::regex_search(line, found, definition)) continue;
            ++macros;
            std::string upper = found[1];
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            EXPECT_TRUE(nameProblem(found[1].str()).has_value()) << found[1];
            EXPECT_TRUE(nameProblem(upper).has_value()) << upper;
        }
    }
    EXPECT_GT(macros, 400);  // the files were read
}

}  // namespace
}  // namespace tapelist
