// The registers the deep analysis tracks: the shortcut for instructions
// that cannot matter leaves the state exactly as the full step does.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tapelist
