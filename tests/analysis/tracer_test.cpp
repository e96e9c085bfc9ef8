// The tracer on small tapes: where walks start, continue and end, and what
// the operands of each kind of instruction mark.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flag_names.h"
#include "pipeline.h"
#include "tape_builder.h"

namespace tapelist::testing {
namespace {

class Tracer : public ::testing::Test {
protected:
    // Loads and traces the tape as a run does.
    void trace(const TapeSpec& spec) {
        pipeline_->load(makeTape(spec));
        ASSERT_TRUE(pipeline_->accepted);
    }
    // A program from 0x4000 to its last byte, run from 0x4000.
    void traceBody(std::vector<std::uint8_t> body) {
        TapeSpec spec;
        spec.body = std::move(body);
        trace(spec);
    }
    std::string flags(Address a) const { return flagNames(pipeline_->attributes.at(a)); }
    // The decoded addresses of lo..hi.
    std::vector<Address> decodedIn(Address lo, Address hi) const {
        std::vector<Address> decoded;
        for (Address a = lo; a <= hi; ++a)
            if (pipeline_->attributes.at(a).isDecoded == 1) decoded.push_back(a);
        return decoded;
    }
    // How many addresses of the whole table carry any flag.
    int markedAddresses() const {
        int marked = 0;
        for (Address a = 0; a < kAddressSpace; ++a)
            marked += flagNames(pipeline_->attributes.at(a)).empty() ? 0 : 1;
        return marked;
    }

    std::unique_ptr<Pipeline> pipeline_ = makePipeline();
};

using Addresses = std::vector<Address>;

std::string opcodeName(std::uint8_t opcode) {
    const char* digits = "0123456789ABCDEF";
    return std::string("op") + digits[opcode >> 4] + digits[opcode & 15];
}

TEST_F(Tracer, RunOutsideTheRangeLeadsInOnlyThroughTheSeed) {
    // JMP 0x4005 at start, but the run address lies past the tape, where
    // memory is zero: the seed word is 0, and nothing in the range is code.
    TapeSpec spec;
    spec.body = {0xC3, 0x05, 0x40, 0x00, 0x00, 0x00};
    spec.run = 0x5000;
    trace(spec);
    EXPECT_EQ(decodedIn(0x4000, 0x4005), Addresses{});
    EXPECT_EQ(flags(0x5000), "code");
    EXPECT_EQ(flags(0x0000), "code call");
    EXPECT_EQ(markedAddresses(), 2);

    // Run at end + 1, which holds the byte the copy took after the program
    // (0x05): the seed word 0x0005 lies in the range and is walked.
    spec.start = 0x0000;
    spec.end = 0x0007;
    spec.body = {0x00, 0x00, 0x00, 0x00, 0x00, 0x3E, 0x01, 0xC9, 0x05};
    spec.run = 0x0008;
    trace(spec);
    EXPECT_EQ(flags(0x0005), "label code decoded call");
    EXPECT_EQ(decodedIn(0x0000, 0x0010), (Addresses{0x0005, 0x0007}));
    EXPECT_EQ(flags(0x0008), "code");
}

TEST_F(Tracer, StartPastEndIsWalkedForOneInstruction) {
    // end = start - 1 copies one byte, an LDA, to start; its operand and
    // the high byte of the seed word come from the zeros after it.
    TapeSpec spec;
    spec.end = 0x3FFF;
    spec.body = {0x3A, 0x10, 0x40};
    trace(spec);
    EXPECT_EQ(decodedIn(0x0000, 0xFFFF), Addresses{0x4000});
    EXPECT_EQ(flags(0x0000), "lda");
    EXPECT_EQ(flags(0x003A), "code call");
    EXPECT_EQ(markedAddresses(), 3);
}

struct SeedCase {
    const char* label;
    Address start;
    Address end;
    const char* seedFlags;  // of word(run) = 0x10C3
};

class SeedOfJump : public Tracer, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(SeedOfJump, SeedIsTheWordAtRunThenTheJumpIsWalked) {
    const SeedCase& c = GetParam();
    // At 0x4000: JMP 0x4010; at 0x4010: MVI A,7; RET.
    TapeSpec spec;
    spec.start = c.start;
    spec.end = c.end;
    spec.run = 0x4000;
    spec.body.assign(static_cast<std::size_t>(c.end - c.start + 1), 0x00);
    const std::vector<std::uint8_t> program = {0xC3, 0x10, 0x40};
    std::copy(program.begin(), program.end(), spec.body.begin() + (0x4000 - c.start));
    const std::vector<std::uint8_t> target = {0x3E, 0x07, 0xC9};
    std::copy(target.begin(), target.end(), spec.body.begin() + (0x4010 - c.start));
    // A RET at the seed word's address, when it lies in the tape.
    if (c.start <= 0x10C3) spec.body[0x10C3 - c.start] = 0xC9;
    trace(spec);
    EXPECT_EQ(flags(0x10C3), c.seedFlags);
    EXPECT_EQ(flags(0x4000), "code decoded");
    EXPECT_EQ(flags(0x4003), "") << "the walk ends after the JMP";
    EXPECT_EQ(flags(0x4010), "label code decoded jump");
    EXPECT_EQ(decodedIn(0x4000, 0x4020), (Addresses{0x4000, 0x4010, 0x4012}));
}

INSTANTIATE_TEST_SUITE_P(
    Tapes, SeedOfJump,
    ::testing::Values(SeedCase{"seedOutsideRange", 0x4000, 0x4012, "code call"},
                      SeedCase{"seedInRange", 0x1000, 0x4012, "label code decoded call"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Tracer, DataAfterACallIsTakenForCode) {
    // CALL 0x4010; "HI", 0; RET
    traceBody({0xCD, 0x10, 0x40, 0x48, 0x49, 0x00, 0xC9});
    EXPECT_EQ(decodedIn(0x4000, 0x4007), (Addresses{0x4000, 0x4003, 0x4004, 0x4005, 0x4006}));
    EXPECT_EQ(flags(0x4010), "code call") << "past end: no label, not walked";
}

TEST_F(Tracer, ConditionalJumpBackwardsIsWalkedInALaterPass) {
    // NOP; loop: DCR A; JNZ loop; RET. Run at the JNZ.
    TapeSpec spec;
    spec.body = {0x00, 0x3D, 0xC2, 0x01, 0x40, 0xC9};
    spec.run = 0x4002;
    trace(spec);
    EXPECT_EQ(flags(0x4001), "label code decoded jump");
    EXPECT_EQ(decodedIn(0x4000, 0x4006), (Addresses{0x4001, 0x4002, 0x4005}));
}

TEST_F(Tracer, JumpIntoTheMiddleOfAnInstructionDecodesItThere) {
    // MVI A,0C9h; JNZ 0x4001 (the immediate byte, a RET); RET
    traceBody({0x3E, 0xC9, 0xC2, 0x01, 0x40, 0xC9});
    EXPECT_EQ(flags(0x4000), "code decoded");
    EXPECT_EQ(flags(0x4001), "label code decoded jump");
    EXPECT_EQ(decodedIn(0x4000, 0x4006), (Addresses{0x4000, 0x4001, 0x4002, 0x4005}));
}

struct LastOpcodeCase {
    std::uint8_t opcode;
    const char* operandFlags;  // of the operand word 0x0042 past the range
    Addresses decoded;
};

class ThreeByteOpcodeAtEnd : public Tracer, public ::testing::WithParamInterface<LastOpcodeCase> {};

TEST_P(ThreeByteOpcodeAtEnd, OperandComesFromPastEnd) {
    const LastOpcodeCase& c = GetParam();
    // The opcode is the last program byte; the copy takes 0x42 after it,
    // and 0x4004 stays zero.
    TapeSpec spec;
    spec.end = 0x4002;
    spec.body = {0x00, 0x00, c.opcode, 0x42, 0x99};
    trace(spec);
    EXPECT_EQ(flags(0x0042), c.operandFlags);
    EXPECT_EQ(decodedIn(0x4000, 0x4010), c.decoded);
}

// A walk goes on after an instruction that starts at end: one more is
// decoded at end + 3, then the walk ends. After JMP it ends at once.
INSTANTIATE_TEST_SUITE_P(
    Opcodes, ThreeByteOpcodeAtEnd,
    ::testing::Values(LastOpcodeCase{0xCD, "code call", {0x4000, 0x4001, 0x4002, 0x4005}},
                      LastOpcodeCase{0xC2, "code jump", {0x4000, 0x4001, 0x4002, 0x4005}},
                      LastOpcodeCase{0x21, "lxi", {0x4000, 0x4001, 0x4002, 0x4005}},
                      LastOpcodeCase{0x3A, "lda", {0x4000, 0x4001, 0x4002, 0x4005}},
                      LastOpcodeCase{0xC3, "code jump", {0x4000, 0x4001, 0x4002}},
                      LastOpcodeCase{0xCB, "code jump", {0x4000, 0x4001, 0x4002}}),
    [](const auto& info) { return opcodeName(info.param.opcode); });

TEST_F(Tracer, InstructionStartingAfterEndIsDecodedAndMarks) {
    // NOP at end; the copy takes the CALL opcode after it, whose operand
    // then reads from the zeros past the tape.
    TapeSpec spec;
    spec.end = 0x4000;
    spec.body = {0x00, 0xCD};
    trace(spec);
    EXPECT_EQ(decodedIn(0x4000, 0x4010), (Addresses{0x4000, 0x4001}));
    EXPECT_EQ(flags(0x0000), "code call");
}

struct WalkEndCase {
    std::uint8_t opcode;
    bool endsWalk;
};

class OneByteOpcode : public Tracer, public ::testing::WithParamInterface<WalkEndCase> {};

TEST_P(OneByteOpcode, OnlyTheTwoReturnsEndAWalk) {
    traceBody({GetParam().opcode, 0x00, 0xC9});
    const Addresses walkedOn{0x4000, 0x4001, 0x4002};
    EXPECT_EQ(decodedIn(0x4000, 0x4003), GetParam().endsWalk ? Addresses{0x4000} : walkedOn);
}

INSTANTIATE_TEST_SUITE_P(
    Opcodes, OneByteOpcode,
    ::testing::Values(WalkEndCase{0xC9, true}, WalkEndCase{0xD9, true},
                      WalkEndCase{0xC0, false}, WalkEndCase{0xC8, false}, WalkEndCase{0xD0, false},
                      WalkEndCase{0xD8, false}, WalkEndCase{0xE0, false}, WalkEndCase{0xE8, false},
                      WalkEndCase{0xF0, false}, WalkEndCase{0xF8, false}, WalkEndCase{0xE9, false},
                      WalkEndCase{0x76, false}, WalkEndCase{0xC7, false}, WalkEndCase{0xCF, false},
                      WalkEndCase{0xD7, false}, WalkEndCase{0xDF, false}, WalkEndCase{0xE7, false},
                      WalkEndCase{0xEF, false}, WalkEndCase{0xF7, false}, WalkEndCase{0xFF, false}),
    [](const auto& info) { return opcodeName(info.param.opcode); });

class ControlTransfer : public Tracer, public ::testing::WithParamInterface<WalkEndCase> {};

TEST_P(ControlTransfer, OnlyTheTwoJmpsEndAWalk) {
    // The transfer goes past the tape, so only the walk from start runs.
    traceBody({GetParam().opcode, 0x00, 0x50, 0x00, 0xC9});
    const Addresses walkedOn{0x4000, 0x4003, 0x4004};
    EXPECT_EQ(decodedIn(0x4000, 0x4005), GetParam().endsWalk ? Addresses{0x4000} : walkedOn);
    EXPECT_EQ(flags(0x5000).substr(0, 4), "code");
}

INSTANTIATE_TEST_SUITE_P(
    Opcodes, ControlTransfer,
    ::testing::Values(WalkEndCase{0xC3, true}, WalkEndCase{0xCB, true}, WalkEndCase{0xC2, false},
                      WalkEndCase{0xCA, false}, WalkEndCase{0xD2, false}, WalkEndCase{0xDA, false},
                      WalkEndCase{0xE2, false}, WalkEndCase{0xEA, false}, WalkEndCase{0xF2, false},
                      WalkEndCase{0xFA, false}, WalkEndCase{0xCD, false}, WalkEndCase{0xDD, false},
                      WalkEndCase{0xED, false}, WalkEndCase{0xFD, false}, WalkEndCase{0xC4, false},
                      WalkEndCase{0xFC, false}),
    [](const auto& info) { return opcodeName(info.param.opcode); });

TEST_F(Tracer, TargetsOutsideTheRangeAreCodeButNeitherLabelsNorWalked) {
    // JZ start - 1; JNZ end + 1; CALL 0x5000; RET   (start..end = 0x4000..0x400A)
    traceBody({0xCA, 0xFF, 0x3F, 0xC2, 0x0B, 0x40, 0xCD, 0x00, 0x50, 0xC9, 0x00});
    EXPECT_EQ(flags(0x3FFF), "code jump");
    EXPECT_EQ(flags(0x400B), "code jump");
    EXPECT_EQ(flags(0x5000), "code call");
    EXPECT_EQ(decodedIn(0x3F00, 0x5100), (Addresses{0x4000, 0x4003, 0x4006, 0x4009}));
}

struct DataAccessCase {
    std::uint8_t opcode;
    const char* kind;
};

class DataAccess : public Tracer, public ::testing::WithParamInterface<DataAccessCase> {};

TEST_P(DataAccess, OperandIsALabelOfItsKindButNotCode) {
    // op 0x4007 (in range); op 0x6000 (past it); RET; a data byte at 0x4007.
    traceBody({GetParam().opcode, 0x07, 0x40, GetParam().opcode, 0x00, 0x60, 0xC9, 0x55});
    EXPECT_EQ(flags(0x4007), std::string("label ") + GetParam().kind);
    EXPECT_EQ(flags(0x6000), GetParam().kind);
    EXPECT_EQ(decodedIn(0x4000, 0x4008), (Addresses{0x4000, 0x4003, 0x4006}));
}

INSTANTIATE_TEST_SUITE_P(
    Opcodes, DataAccess,
    ::testing::Values(DataAccessCase{0x01, "lxi"}, DataAccessCase{0x11, "lxi"},
                      DataAccessCase{0x21, "lxi"}, DataAccessCase{0x31, "lxi"},
                      DataAccessCase{0x22, "shld"}, DataAccessCase{0x2A, "lhld"},
                      DataAccessCase{0x32, "sta"}, DataAccessCase{0x3A, "lda"}),
    [](const auto& info) { return opcodeName(info.param.opcode); });

TEST_F(Tracer, OneAddressCarriesEveryKindThatRefersToIt) {
    // LXI H,T; SHLD T; LHLD T; STA T; LDA T; CALL T; JNZ T; RET; T: RET
    const std::vector<std::uint8_t> refer = {0x21, 0x22, 0x2A, 0x32, 0x3A, 0xCD, 0xC2};
    std::vector<std::uint8_t> body;
    for (std::uint8_t op : refer) body.insert(body.end(), {op, 0x16, 0x40});
    body.push_back(0xC9);
    body.push_back(0xC9);
    ASSERT_EQ(body.size(), 0x17u);
    traceBody(body);
    EXPECT_EQ(flags(0x4016), "label code decoded jump call lxi shld lhld sta lda");
}

TEST_F(Tracer, NothingIsReadOrMarkedPastTheTopOfMemory) {
    // end = run = 0xFFFF holding LXI B: its operand bytes lie past the
    // memory and read 0, as does the high byte of the seed word.
    TapeSpec spec;
    spec.start = 0xFFF0;
    spec.end = 0xFFFF;
    spec.run = 0xFFFF;
    spec.body.assign(16, 0x00);
    spec.body.back() = 0x01;
    trace(spec);
    EXPECT_EQ(flags(0xFFFF), "code decoded");
    EXPECT_EQ(flags(0x0000), "lxi");
    EXPECT_EQ(flags(0x0001), "code call");
    EXPECT_EQ(markedAddresses(), 3);
    EXPECT_EQ(flagNames(pipeline_->attributes.at(0x10000)), "");
}

struct TopCase {
    Address end;
    Addresses decoded;  // from 0xFFF0 up
};

class CallAtEndNearTheTop : public Tracer, public ::testing::WithParamInterface<TopCase> {};

TEST_P(CallAtEndNearTheTop, WalkEndsWhereTheNextAddressWouldPassTheTop) {
    // NOPs from 0xFFF0, the last program byte a CALL: its successor at
    // end + 3 is decoded only while it lies in memory.
    const Address end = GetParam().end;
    TapeSpec spec;
    spec.start = 0xFFF0;
    spec.end = end;
    Addresses decoded;
    for (Address a = 0xFFF0; a < end; ++a) {
        spec.body.push_back(0x00);
        decoded.push_back(a);
    }
    spec.body.push_back(0xCD);
    trace(spec);
    decoded.insert(decoded.end(), GetParam().decoded.begin(), GetParam().decoded.end());
    EXPECT_EQ(decodedIn(0xFFF0, 0xFFFF), decoded);
    EXPECT_EQ(flags(0x0000), "code call");
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CallAtEndNearTheTop,
    ::testing::Values(TopCase{0xFFFB, {0xFFFB, 0xFFFE}}, TopCase{0xFFFC, {0xFFFC, 0xFFFF}},
                      TopCase{0xFFFD, {0xFFFD}}, TopCase{0xFFFE, {0xFFFE}},
                      TopCase{0xFFFF, {0xFFFF}}),
    [](const auto& info) { return "end" + std::to_string(info.param.end); });

}  // namespace
}  // namespace tapelist::testing
