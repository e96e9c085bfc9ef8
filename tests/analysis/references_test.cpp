// Who refers to each label: small programs, each with the exact list of
// references the analysis keeps for every address that carries a label
// (and for a few that do not, such as a patched instruction).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pipeline.h"
#include "program_builder.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// 8080 opcodes under their mnemonics, so that the programs below read like assembly. A new case
// that needs another instruction adds its opcode here.
enum : std::uint8_t {
    NOP = 0x00, LXI_B = 0x01, STAX_B = 0x02, LDAX_B = 0x0A, LXI_D = 0x11, STAX_D = 0x12, LDAX_D = 0x1A,
    LXI_H = 0x21, SHLD = 0x22, INX_H = 0x23, LHLD = 0x2A, STA = 0x32, LDA = 0x3A, DAD_B = 0x09, DAD_D = 0x19,
    MVI_A = 0x3E, XRA_A = 0xAF, MOV_D_M = 0x56, MOV_E_M = 0x5E, JNZ = 0xC2, JMP = 0xC3, JZ = 0xCA, CZ = 0xCC,
    CALL = 0xCD, RET = 0xC9, PCHL = 0xE9, XCHG = 0xEB, RST1 = 0xCF,
};

// One program and what the analysis must answer for it. The lists are compared element by element,
// so each must be written in the order References gives: by from address, then by kind.
struct ReferenceCase {
    const char* name;
    bool deep;
    std::string control;  // control text, empty for none
    std::function<ProgramBuilder()> program;
    // For each address (a label of the program), its references as
    // "kind from" with from a label of the program or hex; every address
    // that carries a label in the analysis must be here.
    std::map<std::string, std::vector<std::string>> references;
};

// Built on the first call, because the suite below asks for the size while tests are being
// registered, before main runs. The test then looks its case up by index.
const std::vector<ReferenceCase>& referenceCases() {
    static const std::vector<ReferenceCase> cases = {
        {"CallsAndJumpsOfThePlainTrace", false, "",
         [] {
             // The conditional CZ counts as a plain call, while JZ and JNZ have a kind of their
             // own. The JMP stands behind the three bytes of the JZ at loop, hence loop+3.
             ProgramBuilder p(0x4000);
             p.label("start").opTo(CALL, "sub").label("second").opTo(CZ, "sub");
             p.label("loop").opTo(JZ, "done").opTo(JMP, "loop");
             p.label("done").opTo(JNZ, "loop").op(RET);
             p.label("sub").op(RET);
             return p;
         },
         {{"sub", {"call start", "call second"}},
          {"loop", {"jump loop+3", "conditional-jump done"}},
          {"done", {"conditional-jump loop"}}}},
        {"DataOperandsOfThePlainTrace", false, "",
         [] {
             // LXI only takes the address, so its reference is a value; LDA and LHLD read, STA and
             // SHLD write. The RET at 0x400F keeps the walk out of the data that begins at 0x4010.
             ProgramBuilder p(0x4000);
             p.label("a").opTo(LXI_H, "table").label("b").opTo(LDA, "flag").label("c").opTo(STA, "flag");
             p.label("d").opTo(LHLD, "word").label("e").opTo(SHLD, "word").op(RET);
             p.label("table").data({1, 2}).label("flag").data({0}).label("word").data({0, 0});
             return p;
         },
         {{"table", {"value a"}}, {"flag", {"read b", "write c"}}, {"word", {"read d", "write e"}}}},
        {"StoreIntoAnOperandPatchesTheInstruction", false, "",
         [] {
             // The CALL at hook stands at 0x4006 and SHLD stores into 0x4007, its operand: the
             // write is noted at hook+1, the patch at the start of the instruction. STA hits the
             // opcode of the RET itself, so both kinds meet at one address and from one place,
             // write before patch.
             ProgramBuilder p(0x4000);
             p.label("start").opTo(LXI_H, "other").label("store").opTo(SHLD, "hook", 1);
             p.label("hook").opTo(CALL, "idle").label("clear").op(XRA_A).label("patch").opTo(STA, "ret");
             p.label("ret").op(RET);
             p.label("idle").op(RET).label("other").op(RET);
             return p;
         },
         {{"other", {"value start"}},
          {"hook+1", {"write store"}},
          {"hook", {"patch store"}},
          {"idle", {"call hook"}},
          {"ret", {"write patch", "patch patch"}}}},
        {"RstOfThePlainTraceIsNoted", false, "",
         [] {
             // Three bytes of JMP and five of filler put handler at 0x0008, where RST 1 goes. No
             // label is named for the JMP at 0x0000, so its reference is spelled in hex.
             ProgramBuilder p(0x0000);
             p.opTo(JMP, "main").data({0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
             p.label("handler").op(RET);
             p.label("main").op(RST1).op(RET);
             return p;
         },
         {{"main", {"jump 0000"}}, {"handler", {"rst main"}}}},
        {"WordsAndPointersOfAControlFile", false, "w 4010-4013\np 4014-4015\n",
         [] {
             // LXI and RET take four bytes and the twelve NOPs fill up to 0x4010, where the
             // control text expects the words. Changing the code before them means changing the
             // padding or the control text.
             ProgramBuilder p(0x4000);
             p.label("start").opTo(LXI_H, "words").op(RET);
             for (int i = 0; i < 12; ++i) p.op(NOP);
             p.label("words").addressTable({"x", "y"}).label("pointers").addressTable({"z"});
             p.label("x").op(RET).label("y").op(RET).label("z").op(RET);
             return p;
         },
         {{"words", {"value start"}}, {"x", {"word words"}}, {"y", {"word words+2"}}, {"z", {"word pointers"}}}},
        {"JumpTableOfTheDeepTrace", true, "",
         [] {
             // The PCHL at dispatch refers to both JMP entries of the table, while a and b are
             // referred to by the entries themselves.
             ProgramBuilder p(0x4000);
             p.label("start").opTo(LXI_H, "table").op(DAD_B).label("dispatch").op(PCHL);
             p.label("table").opTo(JMP, "a").label("e1").opTo(JMP, "b");
             p.label("a").op(RET).label("b").op(RET);
             return p;
         },
         {{"table", {"value start", "table-jump dispatch"}},
          {"e1", {"table-jump dispatch"}},
          {"a", {"jump table"}},
          {"b", {"jump e1"}}}},
        {"WordTableOfTheDeepTrace", true, "",
         [] {
             // Loads a word through HL into DE and jumps to it. Unlike the table of JMPs, the
             // targets are referred to from the words that hold their addresses, words and
             // words+2, and not from the PCHL.
             ProgramBuilder p(0x4000);
             p.label("start").opTo(LXI_H, "words").op(DAD_D).op(MOV_E_M).op(INX_H).op(MOV_D_M).op(XCHG).op(PCHL);
             p.label("words").addressTable({"a", "b"});
             p.label("a").op(RET).label("b").op(RET);
             return p;
         },
         {{"words", {"value start"}}, {"a", {"word words"}}, {"b", {"word words+2"}}}},
        {"StaxAndLdaxAfterAKnownLxi", true, "",
         [] {
             // STAX and LDAX carry no address; the expected write and read rest on what the LXI
             // before each put into DE or BC.
             ProgramBuilder p(0x4000);
             p.label("start").opTo(LXI_D, "buffer").label("store").op(STAX_D);
             p.label("load").opTo(LXI_B, "flags").label("read").op(LDAX_B).op(RET);
             p.label("buffer").data({0}).label("flags").data({0});
             return p;
         },
         {{"buffer", {"value start", "write store"}}, {"flags", {"value load", "read read"}}}},
    };
    return cases;
}

// "name", "name+3" or "name-1": the address of a label of the program and an offset.
std::int32_t resolve(const ProgramBuilder& program, const std::string& spec) {
    // The first sign splits the text, so a label name must contain neither + nor -. The offset is
    // decimal: with loop at 0x4006, loop+3 is 0x4009.
    const auto sign = spec.find_first_of("+-");
    if (sign == std::string::npos) return program.address(spec);
    const int offset = std::stoi(spec.substr(sign + 1));
    return program.address(spec.substr(0, sign)) + (spec[sign] == '+' ? offset : -offset);
}

std::string kindName(ReferenceKind kind) {
    // Indexed by the number of the kind, so the names must stand in the order of ReferenceKind; a
    // kind added there needs its name at the same place here.
    static const char* const names[] = {"call", "jump", "conditional-jump", "rst", "table-jump",
                                        "word", "value", "read", "write", "patch"};
    return names[static_cast<std::size_t>(kind)];
}

// The spelling of the expected lists: the label at from when the case names
// one there, else four hex digits.
std::string fromName(const ReferenceCase& c, const ProgramBuilder& program, Address from) {
    for (const auto& [name, refs] : c.references)
        for (const std::string& ref : refs) {
            const std::string spec = ref.substr(ref.find(' ') + 1);
            // Text made only of digits and capitals A to F is taken as hex and not resolved, so a
            // label named like that would not be found. The first match wins: within a case, one
            // address must be spelled the same way in all lists.
            if (spec.find_first_not_of("0123456789ABCDEF") != std::string::npos && resolve(program, spec) == from)
                return spec;
        }
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(from));
    return hex;
}

class ReferenceTable : public ::testing::TestWithParam<std::size_t> {};

// Checks both ways: each listed address has exactly its references, and no label of the analysis
// is absent from the list. A listed address need not carry a label.
TEST_P(ReferenceTable, EachLabelHasItsExactReferences) {
    const ReferenceCase& c = referenceCases()[GetParam()];
    const ProgramBuilder program = c.program();
    TapeSpec spec;
    spec.start = program.origin();
    spec.body = program.finish();
    auto pipeline = makePipeline();
    pipeline->load(makeTape(spec), c.control, AnalysisOptions{c.deep});
    ASSERT_TRUE(pipeline->accepted);
    std::map<Address, std::string> expected;
    for (const auto& [name, refs] : c.references) {
        const Address target = resolve(program, name);
        expected[target] = name;
        std::vector<std::string> got;
        for (const Reference& ref : pipeline->references.to(target))
            got.push_back(kindName(ref.kind) + " " + fromName(c, program, ref.from));
        EXPECT_EQ(got, refs) << "references to " << name;
    }
    // Uses the bounds of the loaded header, so labels are looked for over the whole tape, both
    // ends included.
    for (Address a = pipeline->header.start; a <= pipeline->header.end; ++a) {
        if (pipeline->attributes.at(a).isLabel == 0) continue;
        EXPECT_TRUE(expected.count(a) == 1) << "the label at " << a << " is missing from the table";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ReferenceTable, ::testing::Range<std::size_t>(0, referenceCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // GoogleTest takes only letters, digits and underscores here and
                             // wants each name once, which binds the names of the cases.
                             return std::string(referenceCases()[info.param].name);
                         });

}  // namespace
}  // namespace tapelist::testing
