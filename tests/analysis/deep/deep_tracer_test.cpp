// The rules of the deep analysis on small programs: what each finds, and
// the cases each must leave alone because the bytes are data.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pipeline.h"
#include "program_builder.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

// Opcodes of the 8080 by their byte values. The enum is unscoped with a byte as its base, so the
// names can stand among plain numbers in op and data lists. RST n is 0xC7 + 8n, which gives 0xCF
// for RST1 and 0xFF for RST7.
enum : std::uint8_t {
    NOP = 0x00, LXI_B = 0x01, LXI_D = 0x11, LXI_H = 0x21, SHLD = 0x22, INX_H = 0x23, DAD_B = 0x09,
    DAD_D = 0x19, DAD_H = 0x29, MVI_A = 0x3E, MOV_D_M = 0x56, MOV_E_M = 0x5E, MOV_H_M = 0x66,
    MOV_L_A = 0x6F, MOV_A_M = 0x7E, JZ = 0xCA, JMP = 0xC3, CALL = 0xCD, RET = 0xC9, PCHL = 0xE9,
    XCHG = 0xEB, RST1 = 0xCF, RST7 = 0xFF, MVI_B = 0x06, STA = 0x32, XRA_A = 0xAF, SUB_A = 0x97, INR_A = 0x3C,
    JNZ = 0xC2,
};

// One small program with what the deep analysis must make of it. Labels stand for addresses, so a
// program can change without its expectations being recalculated.
struct RuleCase {
    const char* name;
    std::function<ProgramBuilder()> program;
    // Only the byte at the label itself is checked, not the whole instruction or block behind it.
    std::vector<std::string> code;      // labels the deep analysis must list as code
    std::vector<std::string> notCode;   // labels that must stay data
    // Either empty, which demands that no word table is found at all, or two entries that resolve
    // reads, such as "words" and "message-1".
    std::vector<std::string> wordTable; // the first and last byte of a table of code addresses
};

// The tests that use this leave the start in TapeSpec alone, so 0x4000 has to be the address a
// default tape loads at.
ProgramBuilder at4000() { return ProgramBuilder(0x4000); }

// The list is a static inside a function because the suite below asks for its size while static
// objects are still being set up. It is then built on first use, whatever the order.
const std::vector<RuleCase>& ruleCases() {
    static const std::vector<RuleCase> cases = {
        {"JmpTableIndexedByDad",
         [] {
             // The table starts at 0x4007 with JMPs at 0x4007 and 0x400A. The byte at tail, 0x00,
             // is no JMP and ends it. Nothing falls through PCHL, so afterPchl stays data.
             auto p = at4000();
             p.opTo(LXI_H, "table").op(DAD_B).op(PCHL);
             p.label("afterPchl").data({MVI_A, 0x00});
             p.label("table").label("e0").opTo(JMP, "a").label("e1").opTo(JMP, "b");
             p.label("tail").data({0x00, 0x3E});
             p.label("a").op(RET).label("b").op(RET);
             return p;
         },
         {"e0", "e1", "a", "b"}, {"afterPchl", "tail"}, {}},
        {"JmpTableEndsAtAnEntryLeadingOutOfTheTape",
         [] {
             // The second entry has a JMP opcode, but 0x9000 is not on this tape, so the table
             // must end before it.
             auto p = at4000();
             p.opTo(LXI_H, "table").op(DAD_B).op(PCHL);
             p.label("table").opTo(JMP, "a").label("outside").opWord(JMP, 0x9000);
             p.label("a").op(RET);
             return p;
         },
         {"table", "a"}, {"outside"}, {}},
        {"CallBetweenLoadAndJumpForgetsTheTable",
         [] {
             // The called routine may change HL, so the address loaded before the CALL can't be
             // relied on after it. The routine is still traced as a plain call target.
             auto p = at4000();
             p.opTo(LXI_H, "table").opTo(CALL, "sub").op(DAD_B).op(PCHL);
             p.label("sub").op(RET);
             p.label("table").opTo(JMP, "a").label("a").op(RET);
             return p;
         },
         {"sub"}, {"table", "a"}, {}},
        {"DadHDoublesTheAddressAway",
         [] {
             // DAD H adds HL to itself: 0x4005 becomes 0x800A, which no longer has anything to do
             // with the table.
             auto p = at4000();
             p.opTo(LXI_H, "table").op(DAD_H).op(PCHL);
             p.label("table").opTo(JMP, "a").label("a").op(RET);
             return p;
         },
         {}, {"table", "a"}, {}},
        {"AddressLoadedTooLongBeforeIsForgotten",
         [] {
             auto p = at4000();
             p.opTo(LXI_H, "table");
             // With these the DAD B is the eighteenth instruction after the load, further than the
             // tracer may remember an address.
             for (int i = 0; i < 17; ++i) p.op(NOP);
             p.op(DAD_B).op(PCHL);
             p.label("table").opTo(JMP, "a").label("a").op(RET);
             return p;
         },
         {}, {"table", "a"}, {}},
        {"AddressMovedOnByInxIsNoTable",
         [] {
             // HL becomes 0x4006, the operand of the JMP at 0x4005, so PCHL does not go to the
             // start of an entry.
             auto p = at4000();
             p.opTo(LXI_H, "table").op(INX_H).op(PCHL);
             p.label("table").opTo(JMP, "a").label("a").op(RET);
             return p;
         },
         {}, {"table", "a"}, {}},
        {"WordReadPastTheStartOfAnEntryIsNoTable",
         [] {
             // The first INX H moves the read to 0x400A. The word there joins the high byte of a's
             // address, 0x40, to the low byte of b's, 0x0E, and gives 0x0E40, not an entry.
             auto p = at4000();
             p.opTo(LXI_H, "record").op(INX_H).op(MOV_E_M).op(INX_H).op(MOV_D_M).op(XCHG).op(PCHL);
             p.label("record").addressTable({"a", "b"});
             p.label("a").op(RET).label("b").op(RET);
             return p;
         },
         {}, {"record", "a", "b"}, {}},
        {"PchlToAnAddressLoadedIntoHl",
         [] {
             // Without an index the loaded address is itself the target. If the walk went on after
             // PCHL, the 0x3E would swallow the RET at there as its operand.
             auto p = at4000();
             p.opTo(LXI_H, "there").op(PCHL).label("afterPchl").data({0x3E});
             p.label("there").op(RET);
             return p;
         },
         {"there"}, {"afterPchl"}, {}},
        {"WordTableReadThroughDeXchg",
         [] {
             // The word at message is a valid code address and would pass as a third entry. The
             // table stops at 0x400F only because this load makes message, at 0x4010, a label.
             auto p = at4000();
             p.opTo(LXI_D, "message");  // labels the text after the table
             p.opTo(LXI_H, "words").op(DAD_B).op(MOV_E_M).op(INX_H).op(MOV_D_M).op(XCHG).op(PCHL);
             p.label("words").addressTable({"a", "b"});
             p.label("message").addressTable({"c"});
             p.label("a").op(RET).label("b").op(RET).label("c").op(RET);
             return p;
         },
         {"a", "b"}, {"words", "message", "c"}, {"words", "message-1"}},
        {"WordTableReadThroughAIntoHl",
         [] {
             // The low byte waits in A because loading L straight away would spoil the pointer
             // still needed for the high byte. The word order in memory is the same as in the DE
             // form.
             auto p = at4000();
             p.opTo(LXI_H, "words").op(DAD_D).op(MOV_A_M).op(INX_H).op(MOV_H_M).op(MOV_L_A).op(PCHL);
             p.label("words").addressTable({"a", "b"});
             p.label("tail").addressTable({"words"});  // points into the table: not an entry
             p.label("a").op(RET).label("b").op(RET);
             return p;
         },
         {"a", "b"}, {"words", "tail"}, {"words", "tail-1"}},
        {"WordTableEndsAtTheCodeOfAnEntry",
         [] {
             // The entries at 0x4009 and 0x400B name 0x400D and 0x400E. Code starts at 0x400D,
             // right behind the second one, so the table must end at 0x400C although a word inside
             // that code, 0x4001, also lies on the tape.
             auto p = at4000();
             p.opTo(LXI_H, "words").op(DAD_D).op(MOV_E_M).op(INX_H).op(MOV_D_M).op(XCHG).op(PCHL);
             p.label("words").addressTable({"a", "b"});
             p.label("a").op(LXI_H).label("b").data({0x01, 0x40}).op(RET);  // a's operand also reads as a word
             return p;
         },
         {"a"}, {"words"}, {"words", "a-1"}},
        {"OneVectorReadWithoutAnIndex",
         [] {
             // With no DAD the read can reach only the word at vector, so next must not be taken
             // as a second entry even though it holds a good address.
             auto p = at4000();
             p.opTo(LXI_H, "vector").op(MOV_E_M).op(INX_H).op(MOV_D_M).op(XCHG).op(PCHL);
             p.label("vector").addressTable({"a"});
             p.label("next").addressTable({"c"});
             p.label("a").op(RET).label("c").op(RET);
             return p;
         },
         {"a"}, {"vector", "next", "c"}, {"vector", "next-1"}},
        {"AddressStoredIntoACallOperand",
         [] {
             // The offset 1 aims the store at the operand of the CALL. Both the address already
             // there and the one stored are possible targets, so idle and callback are both code.
             auto p = at4000();
             p.opTo(LXI_H, "callback").opTo(SHLD, "hook", 1);
             p.label("hook").opTo(CALL, "idle").op(RET);
             p.label("idle").op(RET).label("callback").op(RET);
             return p;
         },
         {"hook", "idle", "callback"}, {}, {}},
        {"AddressStoredAfterItsCallIsDecoded",  // the walks run from the last pending address
         [] {
             // The first walk passes the CALL and follows the JMP to hook, so the CALL there is
             // already decoded when setup is walked and its store is seen.
             auto p = at4000();
             p.opTo(CALL, "setup").opTo(JMP, "hook");
             p.label("setup").opTo(LXI_H, "callback").opTo(SHLD, "hook", 1).op(RET);
             p.label("hook").opTo(CALL, "idle").op(RET);
             p.label("idle").op(RET).label("callback").op(RET);
             return p;
         },
         {"callback"}, {}, {}},
        {"AddressStoredBeforeItsCallIsDecoded",
         [] {
             // setup is the last pending address and is walked before hook. The store is therefore
             // seen while its target is still undecoded, and it must take effect once the CALL is
             // decoded.
             auto p = at4000();
             p.opTo(CALL, "hook").opTo(CALL, "setup").op(RET);
             p.label("setup").opTo(LXI_H, "callback").opTo(SHLD, "hook", 1).op(RET);
             p.label("hook").opTo(CALL, "idle").op(RET);
             p.label("idle").op(RET).label("callback").op(RET);
             return p;
         },
         {"callback"}, {}, {}},
        {"AddressStoredIntoDataStaysData",
         [] {
             // The byte at variable looks like a CALL, but no walk reaches it. Storing an address
             // behind such a byte must not turn anything into code.
             auto p = at4000();
             p.opTo(LXI_H, "callback").opTo(SHLD, "variable", 1).op(RET);
             p.label("variable").data({CALL, 0x00, 0x00});
             p.label("callback").op(RET);
             return p;
         },
         {}, {"variable", "callback"}, {}},
        {"AddressStoredIntoAJmpOperand",
         [] {
             auto p = at4000();
             p.opTo(LXI_H, "second").opTo(SHLD, "state", 1);
             p.label("state").opTo(JMP, "first");
             p.label("first").op(RET).label("second").op(RET);
             return p;
         },
         {"first", "second"}, {}, {}},
        // Routines passed in HL to a routine that stores HL into a JMP or CALL.
        {"RoutinePassedToAStoreIntoAJmp",
         [] {
             // The operand 0x0000 is not on this tape, so callback can be found only by linking
             // the caller's HL to the store at the start of take.
             auto p = at4000();
             p.opTo(LXI_H, "callback").opTo(CALL, "take").op(RET);
             p.label("take").opTo(SHLD, "slot", 1).label("slot").opWord(JMP, 0x0000);
             p.label("callback").op(RET);
             return p;
         },
         {"callback"}, {}, {}},
        {"RoutinePassedByJmp",
         [] {
             // The JMP leaves HL alone just as a CALL does, so take receives callback in the same
             // way.
             auto p = at4000();
             p.opTo(LXI_H, "callback").opTo(JMP, "take");
             p.label("take").opTo(SHLD, "slot", 1).label("slot").opWord(CALL, 0x0000).op(RET);
             p.label("callback").op(RET);
             return p;
         },
         {"callback"}, {}, {}},
        {"RoutineCarriedThroughARelayThatKeepsHl",
         [] {
             // MVI B changes only B, so HL still holds callback at the inner CALL and the address
             // has to be followed through two routines.
             auto p = at4000();
             p.opTo(LXI_H, "callback").opTo(CALL, "relay").op(RET);
             p.label("relay").op(MVI_B, 3).opTo(CALL, "take").op(RET);
             p.label("take").opTo(SHLD, "slot", 1).label("slot").opWord(JMP, 0x0000);
             p.label("callback").op(RET);
             return p;
         },
         {"callback"}, {}, {}},
        {"StoreIntoAJmpDecodedLater",  // the walks run from the last pending address
         [] {
             // take is pending after runner and is walked first, so its store is seen before the
             // CALL at slot has been decoded.
             auto p = at4000();
             p.opTo(CALL, "runner").opTo(LXI_H, "callback").opTo(CALL, "take").op(RET);
             p.label("take").opTo(SHLD, "slot", 1).op(RET);
             p.label("runner").label("slot").opWord(CALL, 0x0000).op(RET);
             p.label("callback").op(RET);
             return p;
         },
         {"callback"}, {}, {}},
        {"RelayThatChangesHlPassesNothing",
         [] {
             // After INX H the value that reaches take is callback + 1, not the address the caller
             // loaded.
             auto p = at4000();
             p.opTo(LXI_H, "callback").opTo(CALL, "relay").op(RET);
             p.label("relay").op(INX_H).opTo(CALL, "take").op(RET);
             p.label("take").opTo(SHLD, "slot", 1).label("slot").opWord(JMP, 0x0000);
             p.label("callback").data({MVI_A});
             return p;
         },
         {"take"}, {"callback"}, {}},
        {"StoreAfterABranchTakesNothing",
         [] {
             // The store runs on only one side of the JZ, so entering take does not mean that HL
             // is stored.
             auto p = at4000();
             p.opTo(LXI_H, "callback").opTo(CALL, "take").op(RET);
             p.label("take").opTo(JZ, "out").opTo(SHLD, "slot", 1).label("slot").opWord(JMP, 0x0000);
             p.label("out").op(RET).label("callback").data({MVI_A});
             return p;
         },
         {"slot"}, {"callback"}, {}},
        {"StoreIntoADataWordTakesNothing",
         [] {
             // The bytes at variable read as a JMP, but they are never decoded, so the routine
             // counts as one that stores into data.
             auto p = at4000();
             p.opTo(LXI_H, "callback").opTo(CALL, "take").op(RET);
             p.label("take").opTo(SHLD, "variable", 1).op(RET);
             p.label("variable").data({JMP, 0x00, 0x00});
             p.label("callback").data({MVI_A});
             return p;
         },
         {"take"}, {"variable", "callback"}, {}},
        // A RET patched into a one-byte opcode: the bytes after it are code.
        {"RetPatchedByXraA",
         [] {
             // XRA A leaves 0 in A, the opcode of NOP. Once the STA has written it over the RET,
             // running ret goes on into after.
             auto p = at4000();
             p.op(XRA_A).opTo(STA, "ret").opTo(CALL, "ret").op(RET);
             p.label("ret").op(RET).label("after").op(MVI_A, 1).op(RET);
             return p;
         },
         {"ret", "after"}, {}, {}},
        {"RetPatchedBySubAAfterItIsDecoded",
         [] {
             // ret is the last pending address, so it is decoded as a RET before the STA in patch
             // is seen. The patch has to reopen a walk that already ended there.
             auto p = at4000();
             p.opTo(CALL, "patch").opTo(CALL, "ret").op(RET);
             p.label("patch").op(SUB_A).opTo(STA, "ret").op(RET);
             p.label("ret").op(RET).label("after").op(MVI_A, 1).op(RET);
             return p;
         },
         {"after"}, {}, {}},
        {"JmpPatchedByMviANop",
         [] {
             // Only the opcode at 0x4008 is replaced. The operand bytes left behind are 00 00,
             // also NOPs, so execution runs on to after at 0x400B.
             auto p = at4000();
             p.op(MVI_A, NOP).opTo(STA, "jump").opTo(JMP, "jump");
             p.label("jump").opWord(JMP, 0x0000).label("after").op(RET);
             return p;
         },
         {"after"}, {}, {}},
        {"OpcodeOfALongerInstructionOpensNothing",
         [] {
             // The stored 0x3E is MVI A, which takes the next byte as its operand. The byte at
             // after would therefore not start an instruction.
             auto p = at4000();
             p.op(MVI_A, MVI_A).opTo(STA, "ret").opTo(CALL, "ret").op(RET);
             p.label("ret").op(RET).label("after").data({MVI_A, 1, RET});
             return p;
         },
         {"ret"}, {"after"}, {}},
        {"RetPutBackOpensNothing",
         [] {
             // The stored byte is the RET that is already there, so the routine still ends at it.
             auto p = at4000();
             p.op(MVI_A, RET).opTo(STA, "ret").opTo(CALL, "ret").op(RET);
             p.label("ret").op(RET).label("after").data({MVI_A, 1, RET});
             return p;
         },
         {"ret"}, {"after"}, {}},
        {"AChangedBeforeTheStoreOpensNothing",
         [] {
             // INR A makes the zero a 1, so the NOP expected from XRA A is not what gets stored.
             auto p = at4000();
             p.op(XRA_A).op(INR_A).opTo(STA, "ret").opTo(CALL, "ret").op(RET);
             p.label("ret").op(RET).label("after").data({MVI_A, 1, RET});
             return p;
         },
         {"ret"}, {"after"}, {}},
        {"StoreOverAnInstructionThatGoesOnOpensNothing",
         [] {
             // MOV L,A goes on to the JMP with or without the patch, so the store opens no new
             // path, and after lies behind that JMP.
             auto p = at4000();
             p.op(XRA_A).opTo(STA, "move").opTo(CALL, "move").op(RET);
             p.label("move").op(MOV_L_A).opTo(JMP, "out").label("after").data({MVI_A, 1, RET});
             p.label("out").op(RET);
             return p;
         },
         {"move"}, {"after"}, {}},
    };
    return cases;
}

// Reads "label" or "label-n", the latter as n bytes before the label. The first minus splits the
// text, so a label used here must not contain one.
std::int32_t resolve(const ProgramBuilder& program, const std::string& spec) {
    const auto minus = spec.find('-');
    if (minus == std::string::npos) return program.address(spec);
    return program.address(spec.substr(0, minus)) - std::stoi(spec.substr(minus + 1));
}

// The parameter is an index into ruleCases, from which the test's name is also taken.
class DeepRule : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DeepRule, FindsTheCodeAndLeavesTheData) {
    const RuleCase& rule = ruleCases()[GetParam()];
    const ProgramBuilder program = rule.program();
    TapeSpec spec;
    spec.body = program.finish();
    auto pipeline = makePipeline();
    // The true switches the deep analysis on; a load without options runs the default one.
    pipeline->load(makeTape(spec), AnalysisOptions{true});
    // Stops the test here, since the marks checked below mean nothing for a tape that was not
    // accepted.
    ASSERT_TRUE(pipeline->accepted);
    for (const std::string& label : rule.code)
        EXPECT_EQ(pipeline->attributes.at(program.address(label)).isCode, 1) << label << " should be code";
    for (const std::string& label : rule.notCode)
        EXPECT_EQ(pipeline->attributes.at(program.address(label)).isCode, 0) << label << " should be data";
    std::vector<AddressSpan> wordTables;
    if (!rule.wordTable.empty())
        wordTables.push_back({resolve(program, rule.wordTable[0]), resolve(program, rule.wordTable[1])});
    // The whole lists are compared, so an extra table fails a case just as a missing one does.
    EXPECT_EQ(pipeline->findings().wordTables, wordTables);
}

INSTANTIATE_TEST_SUITE_P(Rules, DeepRule, ::testing::Range<std::size_t>(0, ruleCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and each must be unique in the suite.
                             return std::string(ruleCases()[info.param].name);
                         });

// A walk that reaches the dispatch after another walk decoded its second
// half still sees the table, whichever of the two runs first.
TEST(DeepRuleOrder, DispatchFoundWhicheverHalfIsDecodedFirst) {
    for (const bool tailFirst : {false, true}) {
        auto p = at4000();
        // The last pending address is walked first, so the routine that is to be decoded first has
        // to be called second.
        if (tailFirst)
            p.opTo(CALL, "dispatch").opTo(CALL, "tail").op(RET);
        else
            p.opTo(CALL, "tail").opTo(CALL, "dispatch").op(RET);
        // dispatch runs into tail. A walk that starts at tail knows nothing of HL, and the walk
        // from dispatch then meets instructions already decoded, yet it must carry the table's
        // address through them.
        p.label("dispatch").opTo(LXI_H, "table").label("tail").op(DAD_B).op(PCHL);
        p.label("table").opTo(JMP, "a").label("a").op(RET);
        TapeSpec spec;
        spec.body = p.finish();
        auto pipeline = makePipeline();
        pipeline->load(makeTape(spec), AnalysisOptions{true});
        EXPECT_EQ(pipeline->attributes.at(p.address("a")).isCode, 1) << (tailFirst ? "tail first" : "dispatch first");
        EXPECT_EQ(pipeline->findings().jumpTables, (std::vector<AddressSpan>{{p.address("table"), p.address("a") - 1}}));
    }
}

// RST n leads to 8n when the tape holds it, and nowhere otherwise.
TEST(DeepRst, HandlerInsideTheTapeIsACallTarget) {
    ProgramBuilder p(0x0000);
    // Three bytes of JMP and five of filler put handler exactly at 0x0008, where RST 1 leads.
    p.opTo(JMP, "main").data({0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    p.label("handler").op(RET).data({0x3E, 0x3E});
    // main starts at 0x000B and the tape ends at 0x000D.
    p.label("main").op(RST1).op(RST7).op(RET);  // 0x38 lies past this tape's end
    TapeSpec spec;
    spec.start = 0x0000;
    spec.body = p.finish();
    auto pipeline = makePipeline();
    pipeline->load(makeTape(spec), AnalysisOptions{true});
    EXPECT_EQ(pipeline->attributes.at(0x0008).callTarget, 1);
    EXPECT_EQ(pipeline->attributes.at(0x0008).isDecoded, 1);
    EXPECT_EQ(pipeline->attributes.at(0x0038).isCode, 0);
    EXPECT_EQ(pipeline->findings().rstHandlers, std::vector<Address>{0x0008});

    pipeline->load(makeTape(spec));  // the default analysis does not follow RST
    EXPECT_EQ(pipeline->attributes.at(0x0008).isCode, 0);

    spec.start = 0x4000;  // 8 is outside this tape
    pipeline->load(makeTape(spec), AnalysisOptions{true});
    EXPECT_EQ(pipeline->attributes.at(0x0008).isCode, 0);
    EXPECT_TRUE(pipeline->findings().rstHandlers.empty());
}

// The word stored at the run address is no seed for the deep analysis.
TEST(DeepSeed, RunAddressWordIsNotACallTarget) {
    // The first two bytes, 3E 40, read as a word give 0x403E.
    auto p = at4000();
    p.op(MVI_A, 0x40).op(RET).label("graphics").data({0x3C, 0x7E, 0xFF, 0xDB, 0xFF, 0x66, 0x3C, 0x18});
    TapeSpec spec;
    spec.body = p.finish();  // the seed word is 0x403E, inside the graphics
    // The tape must reach 0x403F, or the seed word would point outside it and the default analysis
    // would have nothing to mark.
    spec.body.resize(0x40, 0x3C);
    auto pipeline = makePipeline();
    pipeline->load(makeTape(spec));
    EXPECT_EQ(pipeline->attributes.at(0x403E).callTarget, 1);
    // Loads into the same pipeline, so the call target left by the default analysis must be gone
    // before the deep one marks its own.
    pipeline->load(makeTape(spec), AnalysisOptions{true});
    EXPECT_EQ(pipeline->attributes.at(0x403E).isCode, 0);
    // Shows that the analysis did run from the start address, so the check above does not pass
    // merely because nothing was traced.
    EXPECT_EQ(pipeline->attributes.at(0x4000).isDecoded, 1);
}

}  // namespace
}  // namespace tapelist::testing

namespace tapelist::testing {
namespace {

// A STA over a RET that a control file's b range holds opens nothing: the
// RET is data, never decoded.
TEST(DeepUnderAControlFile, PatchedRetInADataRangeOpensNothing) {
    auto p = at4000();
    p.op(XRA_A).opTo(STA, "ret").opTo(JNZ, "ret").op(RET);
    p.label("ret").op(RET).label("after").data({MVI_A, 1, RET});
    TapeSpec spec;
    spec.body = p.finish();
    char line[32];
    // The range covers the single byte of the RET, giving "b 4008-4008" for this program.
    std::snprintf(line, sizeof line, "b %04X-%04X\n", static_cast<unsigned>(p.address("ret")),
                  static_cast<unsigned>(p.address("ret")));
    auto pipeline = makePipeline();
    pipeline->load(makeTape(spec), std::string(line), AnalysisOptions{true});
    EXPECT_EQ(pipeline->attributes.at(p.address("ret")).isDecoded, 0);
    // The store's value, 0, would open the bytes after a decoded RET, as in RetPatchedByXraA. Here
    // the RET is never decoded, so there is no ended walk to continue.
    EXPECT_EQ(pipeline->attributes.at(p.address("after")).isCode, 0);
}

// Code that only a control file's c line leads to is traced with the deep
// rules too, and a range the control file gives wins over a table the deep
// analysis found.
TEST(DeepUnderAControlFile, TracesTheGuidesCodeWithTheDeepRules) {
    auto p = at4000();
    // The program returns at once from 0x4000, so nothing but the c line can lead to dispatch.
    p.op(RET).label("a").op(RET).label("b").op(RET);
    p.label("dispatch").opTo(LXI_H, "words").op(DAD_B).op(MOV_E_M).op(INX_H).op(MOV_D_M).op(XCHG).op(PCHL);
    p.label("words").addressTable({"a", "b"});
    p.label("tail").data({0x00});
    TapeSpec spec;
    spec.body = p.finish();
    const auto tape = makeTape(spec);
    char line[32];
    std::snprintf(line, sizeof line, "c %04X\n", static_cast<unsigned>(p.address("dispatch")));
    auto pipeline = makePipeline();

    // By default the walk from the c line ends at PCHL, so a is not reached. This proves that the
    // next load finds it through the deep rules.
    pipeline->load(tape, std::string(line));
    EXPECT_EQ(pipeline->attributes.at(p.address("a")).isCode, 0);

    pipeline->load(tape, std::string(line), AnalysisOptions{true});
    EXPECT_EQ(pipeline->attributes.at(p.address("a")).isCode, 1);
    EXPECT_EQ(pipeline->attributes.at(p.address("b")).isCode, 1);
    // The table's entries are printed as words with label names, a text that the last check relies
    // on being absent.
    EXPECT_NE(pipeline->list(kKr580Dialect, "").find("DW L"), std::string::npos);

    char bytes[32];
    // The range runs from words to the byte before tail, 0x400C to 0x400F, which is the whole
    // table.
    std::snprintf(bytes, sizeof bytes, "b %04X-%04X\n", static_cast<unsigned>(p.address("words")),
                  static_cast<unsigned>(p.address("tail") - 1));
    // Each control line ends in its own line break, so the two can simply be joined into one
    // control text.
    pipeline->load(tape, std::string(line) + bytes, AnalysisOptions{true});
    const std::string listing = pipeline->list(kKr580Dialect, "");
    EXPECT_EQ(listing.find("DW L"), std::string::npos) << "the control file's b range lists the table as bytes";
}

}  // namespace
}  // namespace tapelist::testing
