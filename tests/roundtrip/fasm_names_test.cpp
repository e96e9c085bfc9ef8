// Names against FASM itself. The candidates are every word of the fasm
// program's own tables and every part of one, the numbered registers and
// FASM's preprocessor symbols (tests/data/names/fasm-candidates.txt, from
// tools/derive-fasm-words), and the words the issue of reserved names
// listed. Every candidate the name rules accept is given to an address in
// a control file and the listing assembles back into the tape, in both
// dialects and under each option word for assembling; every candidate
// refused as a word of the assembler is one that fasm refuses as a label
// or a constant, or one of the few it reads as a directive in some places.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>

#include "control/name_rules.h"
#include "corpus.h"
#include "golden.h"
#include "program_runner.h"
#include "reassembly.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

std::vector<std::string> candidates() {
    std::vector<std::string> names{"inc", "dec", "lea", "loop", "int", "test", "iret", "cpuid", "enter", "leave",
                                   "bswap", "jecxz", "xlatb", "cmpsb", "stosw", "lodsb", "movsb", "rep", "repne",
                                   "lock", "wait", "fwait", "fld", "fstp", "ud2", "syscall", "rdtsc", "sete",
                                   "cmovz", "pushad", "popfd", "dup", "__FILE__", "__LINE__", "Inc", "EAX"};
    std::ifstream in(testData("names/fasm-candidates.txt"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) names.push_back(line);
    return names;
}

std::vector<std::string> accepted() {
    std::vector<std::string> names;
    for (const std::string& name : candidates())
        if (!nameProblem(name)) names.push_back(name);
    return names;
}

std::vector<std::string> refusedAsAssemblerWords() {
    std::vector<std::string> names;
    for (const std::string& name : candidates())
        if (nameProblem(name).value_or("") == "is a word of the assembler") names.push_back(name);
    return names;
}

constexpr std::size_t kNamesPerTape = 8000;
constexpr std::size_t kTapes = 3;

std::string hex4(int value) {
    char text[5];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
    return text;
}

struct NamedTape {
    std::vector<std::uint8_t> tape;
    std::string control;
};

// The names from `first` on: half of them name the addresses of a chain of
// CALLs at 0100, each calling the next instruction, and a word table after
// the code that points at them (labels, call operands and DW items); the
// other half name addresses from 8000 on, outside the tape, loaded by LXI H
// between the calls (equates and word operands).
NamedTape namedTape(const std::vector<std::string>& names, std::size_t first) {
    const std::size_t count = std::min(kNamesPerTape, names.size() - first);
    NamedTape result;
    TapeSpec spec;
    spec.start = 0x0100;
    std::vector<int> inside;
    std::size_t outside = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int here = spec.start + static_cast<int>(spec.body.size());
        if (i % 2 == 0) {
            const int next = here + 3;
            spec.body.insert(spec.body.end(), {0xCD, static_cast<std::uint8_t>(next), static_cast<std::uint8_t>(next >> 8)});
            inside.push_back(next);
            result.control += "l " + hex4(next) + " " + names[first + i] + "\n";
        } else {
            const int target = 0x8000 + static_cast<int>(outside++);
            spec.body.insert(spec.body.end(), {0x21, static_cast<std::uint8_t>(target), static_cast<std::uint8_t>(target >> 8)});
            result.control += "l " + hex4(target) + " " + names[first + i] + "\n";
        }
    }
    spec.body.push_back(0xC9);
    const int table = spec.start + static_cast<int>(spec.body.size());
    for (int address : inside) spec.body.insert(spec.body.end(), {static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(address >> 8)});
    result.control += "w " + hex4(table) + "-" + hex4(table + 2 * static_cast<int>(inside.size()) - 1) + "\n";
    EXPECT_LT(spec.start + static_cast<int>(spec.body.size()), 0x8000);
    result.tape = makeTape(spec);
    return result;
}

class AcceptedNames : public ::testing::TestWithParam<std::tuple<int, std::size_t>> {};

TEST_P(AcceptedNames, AssembleInEveryPlaceTheListingWritesThem) {
    ASSERT_TRUE(fasmFound());
    static const std::vector<std::string> names = accepted();
    const std::size_t first = std::get<1>(GetParam()) * kNamesPerTape;
    ASSERT_LT(first, names.size());
    if (std::get<1>(GetParam()) + 1 == kTapes) {
        ASSERT_LE(names.size(), first + kNamesPerTape) << "more tapes needed";
    }
    const NamedTape named = namedTape(names, first);
    const ListingProgram& program = kListingPrograms[std::get<0>(GetParam())];
    for (const std::string word : {"", "/L", "/W", "/LW"}) {
        SCOPED_TRACE("option word '" + word + "'");
        TempDir dir;
        writeBytes(dir.file("tape.lvt"), named.tape);
        writeText(dir.file("names.ctl"), named.control);
        const ListedAssembly result = listAndAssemble(dir.path(), program, {"-c", "names.ctl"}, word);
        ASSERT_EQ(result.listed.exitStatus, 0) << result.listed.standardError;
        ASSERT_TRUE(result.assembly.succeeded) << result.assembly.messages;
        EXPECT_TRUE(sameBytes(result.assembly.bytes, named.tape));
    }
}

INSTANTIATE_TEST_SUITE_P(Candidates, AcceptedNames,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Range<std::size_t>(0, kTapes)),
                         [](const ::testing::TestParamInfo<AcceptedNames::ParamType>& info) {
                             return std::string(kListingPrograms[std::get<0>(info.param)].name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

// Whether fasm refuses the name as a label or as a constant, each used as a word.
bool fasmRefuses(const std::string& name, const TempDir& dir) {
    for (const std::string& definition : {name + ":", name + " = 1"}) {
        writeText(dir.file("name.asm"), "use16\norg 0\n" + definition + "\ndw " + name + "\n");
        if (!assemble(dir.path(), "name.asm").succeeded) return true;
    }
    return false;
}

// Words FASM reads as directives only in some places (preprocessing,
// macros, the PE format), and the 8080 registers of the macro files: the
// name rules refuse them though fasm takes them as labels elsewhere.
const std::set<std::string> kPlaceWords = {"equ",  "fix", "local", "forward", "reverse", "common",
                                           "import", "export", "resource", "a", "b", "c", "d", "e",
                                           "h", "l", "m", "psw"};

constexpr int kShards = 8;

class RefusedNames : public ::testing::TestWithParam<int> {};

TEST_P(RefusedNames, AreWordsFasmReserves) {
    ASSERT_TRUE(fasmFound());
    static const std::vector<std::string> names = refusedAsAssemblerWords();
    ASSERT_GT(names.size(), 2000u);  // the candidates were read
    TempDir dir;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < names.size(); i += kShards) {
        std::string lower = names[i];
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (kPlaceWords.count(lower) != 0) continue;
        EXPECT_TRUE(fasmRefuses(names[i], dir)) << "'" << names[i] << "' is refused, but fasm takes it";
    }
}

INSTANTIATE_TEST_SUITE_P(Candidates, RefusedNames, ::testing::Range(0, kShards));

}  // namespace
}  // namespace tapelist::testing
