// The registers the deep analysis tracks: the shortcut for instructions
// that cannot matter leaves the state exactly as the full step does.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "analysis/deep/register_tracking.h"

namespace tapelist {
namespace {

DecodedInstruction instruction(std::uint8_t opcode, std::int32_t operand = 0) {
    DecodedInstruction d;
    d.opcode = opcode;
    d.kind = kOpcodeClasses[opcode];
    d.operand = operand;
    return d;
}

// Every register holds something: addresses in BC and HL, a word read from
// a table in DE, a byte read from it in A.
RegisterState busyState(LabelRange tape) {
    RegisterState state;
    for (const DecodedInstruction& step :
         {instruction(0x21, 0x4010), instruction(0x19), instruction(0x7E), instruction(0x5E), instruction(0x23),
          instruction(0x56), instruction(0x01, 0x4020), instruction(0x21, 0x4030)})
        state.applyFully(step, tape);
    return state;
}

TEST(RegisterTracking, InstructionsThatCannotMatterChangeNothing) {
    const LabelRange tape{0x4000, 0x40FF};
    for (int op = 0; op < 256; ++op) {
        if (!kLeavesRegisters[static_cast<std::size_t>(op)]) continue;
        RegisterState quick = busyState(tape);
        RegisterState full = quick;
        const DecodedInstruction step = instruction(static_cast<std::uint8_t>(op), 0x4040);
        EXPECT_EQ(quick.apply(step, tape).event, RegisterEvent::none) << "opcode " << op;
        EXPECT_EQ(full.applyFully(step, tape).event, RegisterEvent::none) << "opcode " << op;
        EXPECT_TRUE(quick == full) << "opcode " << op;
    }
}

TEST(RegisterTracking, InstructionsThatMatterAreNotSkipped) {
    // Each changes the busy state when applied in full, but a MOV of a
    // register to itself.
    const LabelRange tape{0x4000, 0x40FF};
    for (int op = 0; op < 256; ++op) {
        const bool moveToItself = op >= 0x40 && op < 0x80 && ((op >> 3) & 7) == (op & 7);
        if (kLeavesRegisters[static_cast<std::size_t>(op)] || moveToItself) continue;
        RegisterState before = busyState(tape);
        RegisterState after = before;
        const RegisterOutcome outcome = after.applyFully(instruction(static_cast<std::uint8_t>(op), 0x4040), tape);
        before.applyFully(instruction(0x00), tape);  // the same step on, nothing changed
        EXPECT_TRUE(!(before == after) || outcome.event != RegisterEvent::none) << "opcode " << op;
    }
}

// States in which some registers hold something and others nothing: from
// each, every opcode the shortcut takes (kLeavesRegisters aside) must leave
// the state and the outcome exactly as the full step does, and the
// shortcut must be taken for an arithmetic result written over nothing.
TEST(RegisterTracking, WritingNothingOverNothingChangesOnlyTheStep) {
    const LabelRange tape{0x4000, 0x40FF};
    const std::vector<std::vector<DecodedInstruction>> starts = {
        {instruction(0x21, 0x4010)},                                        // LXI H: HL only
        {instruction(0x3E, 0xC9)},                                          // MVI A: a constant in A
        {instruction(0x11, 0x4020), instruction(0x1A)},                     // LXI D, LDAX D
        {instruction(0x21, 0x4010), instruction(0x7E), instruction(0x23)},  // LXI H, MOV A,M, INX H
        {instruction(0x21, 0x4010), instruction(0x5E), instruction(0x23), instruction(0x56)},  // a word in DE
        {instruction(0x01, 0x4030), instruction(0x60)},                     // LXI B, MOV H,B: BC, and H over HL
        {instruction(0x11, 0x4020), instruction(0xEB)},                     // LXI D, XCHG: the address moved to HL
        {instruction(0x21, 0x4010), instruction(0x5E), instruction(0xEB)},  // a byte read into E, moved to L
    };
    bool tookShortcut = false;
    for (std::size_t s = 0; s < starts.size(); ++s) {
        for (int op = 0; op < 256; ++op) {
            RegisterState quick;
            for (const DecodedInstruction& step : starts[s]) quick.applyFully(step, tape);
            RegisterState full = quick;
            RegisterState unchanged = quick;
            const DecodedInstruction step = instruction(static_cast<std::uint8_t>(op), 0x4040);
            const RegisterOutcome byQuick = quick.apply(step, tape);
            const RegisterOutcome byFull = full.applyFully(step, tape);
            EXPECT_EQ(byQuick.event, byFull.event) << "start " << s << ", opcode " << op;
            EXPECT_EQ(byQuick.table, byFull.table) << "start " << s << ", opcode " << op;
            EXPECT_TRUE(quick == full) << "start " << s << ", opcode " << op;
            unchanged.applyFully(instruction(0x00), tape);  // the step on, nothing else
            if (!kLeavesRegisters[static_cast<std::size_t>(op)] && unchanged == full) tookShortcut = true;
        }
    }
    EXPECT_TRUE(tookShortcut);
}

}  // namespace
}  // namespace tapelist

namespace tapelist {
namespace {

// The effects read from the opcodes' bit fields say which instructions
// change HL: exactly those after which an address LXI H loaded is no longer
// held as it was.
TEST(RegisterEffects, ChangesHlExactlyWhenTheTrackedHlChanges) {
    const LabelRange tape{0x4000, 0x40FF};
    for (int op = 0; op < 256; ++op) {
        RegisterState state;
        state.applyFully(instruction(0x21, 0x4010), tape);  // LXI H, 4010
        ASSERT_EQ(state.addressIn(kPairHL), std::optional<Address>(0x4010));
        state.applyFully(instruction(static_cast<std::uint8_t>(op), 0x4040), tape);
        const bool changed = state.addressIn(kPairHL) != std::optional<Address>(0x4010);
        EXPECT_EQ(changesHl(kRegisterEffects[static_cast<std::size_t>(op)]), changed) << "opcode " << op;
    }
}

// A that XRA A, SUB A or MVI A set is known until something writes A.
TEST(RegisterEffects, AKnowsTheConstantUntilItChanges) {
    const LabelRange tape{0x4000, 0x40FF};
    struct Case {
        std::vector<DecodedInstruction> steps;
        std::optional<std::uint8_t> a;
    };
    const Case cases[] = {
        {{instruction(0xAF)}, 0x00},                       // XRA A
        {{instruction(0x97)}, 0x00},                       // SUB A
        {{instruction(0x3E, 0xC9)}, 0xC9},                 // MVI A, C9
        {{instruction(0x3E, 0x00), instruction(0x47)}, 0x00},  // MOV B,A leaves A
        {{instruction(0xAF), instruction(0x3C)}, std::nullopt},  // INR A
        {{instruction(0xAF), instruction(0x78)}, std::nullopt},  // MOV A,B
        {{instruction(0xAF), instruction(0xCD, 0x4000)}, std::nullopt},  // CALL
        {{instruction(0xA8)}, std::nullopt},               // XRA B
    };
    for (const Case& c : cases) {
        RegisterState state;
        for (const DecodedInstruction& step : c.steps) state.applyFully(step, tape);
        EXPECT_EQ(state.constantInA(), c.a) << "after opcode " << int(c.steps.back().opcode);
    }
}

}  // namespace
}  // namespace tapelist
