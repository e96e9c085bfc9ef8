/*
 * Follows addresses and table reads through the 8080 registers, so that a PCHL or SHLD can be
 * recognised as a dispatch or a stored address. A pair is recorded either as a whole in pairs_ or
 * as two halves in bytes_: a pair write clears the halves, and a write to one of B to L clears the
 * pair. applyAt looks at a pair through pairValue, which consults both records, and changes it
 * through writePair or writeByte. Values carry the step they were born at, and pairValue and
 * constantInA ignore those older than kTrackedSteps.
 */
#include "analysis/deep/register_tracking.h"

#include <utility>

namespace tapelist {
namespace {

// With kTrackedSteps at 16, a value born at step 10 still counts at step 26 but not at step 27.
// Stale records stay in place until overwritten, so a reader has to ask here first.
bool fresh(const Tracked& value, std::int32_t step) {
    return value.holding != Holding::unknown && step - value.born <= kTrackedSteps;
}

bool pointsIntoTape(const Tracked& value) {
    return value.holding == Holding::address || value.holding == Holding::indexed ||
           value.holding == Holding::stepped;
}

// Where an entry of a table starts: the address itself or an entry chosen
// by an index, not a byte further on.
bool startsEntry(const Tracked& value) {
    return value.holding == Holding::address || value.holding == Holding::indexed;
}

}  // namespace

// A pair holds a word read from a table when its high register holds the
// byte after the low register's, both read from the same table.
Tracked RegisterState::pairValue(int pair) const {
    // After LXI H,T, MOV E,M, INX H and MOV D,M from step 0, E is low (born 1) and D is high (born
    // 3), so DE is a word of table T born at 1: it expires with its older half. single comes from
    // the low byte, because INX has already turned the address into stepped when the high byte is
    // read.
    const std::int32_t step = step_;
    const Tracked& whole = pairs_[static_cast<std::size_t>(pair)];
    if (fresh(whole, step)) return whole;
    const Tracked& high = bytes_[static_cast<std::size_t>(2 * pair)];
    const Tracked& low = bytes_[static_cast<std::size_t>(2 * pair + 1)];
    if (fresh(high, step) && fresh(low, step) && high.holding == Holding::high &&
        low.holding == Holding::low && high.table == low.table)
        return {Holding::word, low.single, low.table, low.born < high.born ? low.born : high.born};
    return {};
}

std::optional<std::uint8_t> RegisterState::constantInA() const {
    const Tracked& a = bytes_[kRegisterA];
    if (!fresh(a, step_) || a.holding != Holding::constant) return std::nullopt;
    return static_cast<std::uint8_t>(a.table);
}

// An indexed or stepped value no longer equals its table field, so LXI D,X followed by INX D gives
// nothing here.
std::optional<Address> RegisterState::addressIn(int pair) const {
    const Tracked value = pairValue(pair);
    if (value.holding != Holding::address) return std::nullopt;
    return value.table;
}

void RegisterState::writeByte(int reg, Tracked value) {
    // A MOV copy keeps its source's birth step, which may be older than the newest value, so these
    // marks only ever rise. Writing an unknown leaves them alone: empty() may report a value that
    // has since been overwritten, but does not miss one still held.
    if (value.holding != Holding::unknown && value.born > lastMade_) lastMade_ = value.born;
    if (value.holding != Holding::unknown && value.holding != Holding::constant && value.born > lastAddress_)
        lastAddress_ = value.born;
    bytes_[static_cast<std::size_t>(reg)] = value;
    noteHeld(reg, value);
    // The pair goes because one half changed, while the other half's record stays, which lets two
    // MOVs build up a word. A belongs to no pair. For D, register 2, the bit cleared is 9, that of
    // DE.
    if (reg < kMemory) {
        pairs_[static_cast<std::size_t>(reg / 2)] = {};
        noteHeld(8 + reg / 2, {});
    }
}

RegisterOutcome RegisterState::applyAt(std::uint8_t opcode, Address operand, std::int32_t step, LabelRange range) {
    const RegisterEffect effect = kRegisterEffects[opcode];
    RegisterOutcome outcome;
    switch (effect.op) {
        case RegisterOp::move:
            if (effect.source == kMemory) {
                const Tracked hl = pairValue(kPairHL);
                // The first byte of an entry goes to a low register or A, the
                // second, read after INX H, to a high register.
                const bool highRegister = effect.reg < kMemory && effect.reg % 2 == 0;
                // The byte read is born at this step, so reading an entry renews the age that DAD
                // and INX leave unchanged.
                if (highRegister ? pointsIntoTape(hl) : startsEntry(hl))
                    writeByte(effect.reg, {highRegister ? Holding::high : Holding::low,
                                           hl.holding == Holding::address, hl.table, step});
                else
                    writeByte(effect.reg, {});
            } else {
                // The copy takes over the source's birth step, so moving a value about does not
                // extend its life.
                writeByte(effect.reg, bytes_[effect.source]);
            }
            break;
        case RegisterOp::loadByte:
        case RegisterOp::clearA:
        case RegisterOp::changeByte: writeByte(effect.reg, setByte(effect.op, effect.reg, operand, step)); break;
        case RegisterOp::loadPair:
            loadPair(effect.pair, operand, step, range);
            break;
        case RegisterOp::addPair: {  // the table is whichever side holds its start
            const Tracked hl = pairValue(kPairHL);
            const Tracked other = effect.pair != kPairSP && effect.pair != kPairHL ? pairValue(effect.pair) : Tracked{};
            // HL wins when both sides hold a start, and DAD H, which doubles the address, leaves
            // no base. An indexed HL still counts as a start, so LXI H,T with DAD B twice, as for
            // two-byte entries, remains an index into T.
            const Tracked* base = startsEntry(hl) && effect.pair != kPairHL ? &hl
                                  : startsEntry(other)                     ? &other
                                                                           : nullptr;
            if (base != nullptr)
                writePair(kPairHL, {Holding::indexed, false, base->table, base->born});
            else
                killPair(kPairHL);
            break;
        }
        case RegisterOp::stepPair: {  // INX, DCX: the next or previous byte of the same table
            const Tracked value = pairValue(effect.pair);
            if (pointsIntoTape(value))
                writePair(effect.pair, {Holding::stepped, false, value.table, value.born});
            else
                killPair(effect.pair);
            break;
        }
        case RegisterOp::storeHl: {
            const Tracked hl = pairValue(kPairHL);
            if (hl.holding == Holding::address) outcome = {RegisterEvent::storeAddress, hl.table, operand};
            break;
        }
        case RegisterOp::loseHl:
        case RegisterOp::popPair: killPair(effect.pair); break;
        case RegisterOp::exchange:
            // Both records are swapped, since a value may sit in either. Birth steps do not
            // change, so lastMade_ and lastAddress_ stand, but the bits of held_ go by position
            // and are set anew.
            std::swap(pairs_[kPairDE], pairs_[kPairHL]);
            std::swap(bytes_[2], bytes_[kRegisterH]);
            std::swap(bytes_[3], bytes_[kRegisterL]);
            for (const int part : {8 + kPairDE, 8 + kPairHL, 2, int{kRegisterH}, 3, int{kRegisterL}})
                noteHeld(part, part >= 8 ? pairs_[static_cast<std::size_t>(part - 8)] : bytes_[static_cast<std::size_t>(part)]);
            break;
        case RegisterOp::jumpHl: {
            const Tracked hl = pairValue(kPairHL);
            // A stepped HL makes no event, as it no longer points at the start of an entry.
            if (hl.holding == Holding::address) outcome = {RegisterEvent::jumpToAddress, hl.table, 0};
            if (hl.holding == Holding::indexed) outcome = {RegisterEvent::jumpThroughJumps, hl.table, 0};
            if (hl.holding == Holding::word) outcome = {RegisterEvent::jumpThroughWords, hl.table, 0, hl.single};
            break;
        }
        // Moving step_ on by 17 makes everything recorded stale at once, though the bits in held_
        // stay set.
        case RegisterOp::call: forget(); break;
        case RegisterOp::none: break;
    }
    return outcome;
}

}  // namespace tapelist
