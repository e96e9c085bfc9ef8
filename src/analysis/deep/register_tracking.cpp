#include "analysis/deep/register_tracking.h"

#include <utility>

namespace tapelist {
namespace {

constexpr int kRegisterA = 7;
constexpr int kMemory = 6;
constexpr int kPairHL = 2;
constexpr int kPairDE = 1;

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

// The pair (0 BC, 1 DE, 2 HL, 3 SP) named by bits 4-5 of the opcode.
int pairOf(std::uint8_t opcode) { return (opcode >> 4) & 3; }

}  // namespace

// A pair holds a word read from a table when its high register holds the
// byte after the low register's, both read from the same table.
Tracked RegisterState::pairValue(int pair) const {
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

std::optional<Address> RegisterState::addressIn(int pair) const {
    const Tracked value = pairValue(pair);
    if (value.holding != Holding::address) return std::nullopt;
    return value.table;
}

void RegisterState::writeByte(int reg, Tracked value) {
    if (value.holding != Holding::unknown && value.born > lastMade_) lastMade_ = value.born;
    bytes_[static_cast<std::size_t>(reg)] = value;
    if (reg < kMemory) pairs_[static_cast<std::size_t>(reg / 2)] = {};
}

void RegisterState::writePair(int pair, Tracked value) {
    if (value.holding != Holding::unknown && value.born > lastMade_) lastMade_ = value.born;
    pairs_[static_cast<std::size_t>(pair)] = value;
    bytes_[static_cast<std::size_t>(2 * pair)] = {};
    bytes_[static_cast<std::size_t>(2 * pair + 1)] = {};
}

void RegisterState::killPair(int pair) { writePair(pair, {}); }

RegisterOutcome RegisterState::applyAt(const DecodedInstruction& instruction, std::int32_t step,
                                       LabelRange range) {
    const std::uint8_t op = instruction.opcode;
    RegisterOutcome outcome;

    if (op >= 0x40 && op <= 0x7F && op != 0x76) {  // MOV d,s
        const int to = (op >> 3) & 7;
        const int from = op & 7;
        if (to == kMemory) return outcome;
        if (from == kMemory) {
            const Tracked hl = pairValue(kPairHL);
            // The first byte of an entry goes to a low register or A, the
            // second, read after INX H, to a high register.
            const bool highRegister = to < kMemory && to % 2 == 0;
            if (highRegister ? pointsIntoTape(hl) : startsEntry(hl))
                writeByte(to, {highRegister ? Holding::high : Holding::low, hl.holding == Holding::address,
                               hl.table, step});
            else
                writeByte(to, {});
        } else {
            writeByte(to, bytes_[static_cast<std::size_t>(from)]);
        }
        return outcome;
    }
    if (op < 0x40) {
        const int reg = (op >> 3) & 7;
        const int pair = pairOf(op);
        switch (op & 0x0F) {
            case 0x01:  // LXI
                if (pair < 3) {
                    if (range.contains(instruction.operand))
                        writePair(pair, {Holding::address, false, static_cast<std::uint16_t>(instruction.operand), step});
                    else
                        killPair(pair);
                }
                return outcome;
            case 0x09: {  // DAD: the table is whichever side holds its start
                const Tracked hl = pairValue(kPairHL);
                const Tracked other = pair < 3 && pair != kPairHL ? pairValue(pair) : Tracked{};
                const Tracked* base = startsEntry(hl) && pair != kPairHL ? &hl
                                      : startsEntry(other)             ? &other
                                                                       : nullptr;
                if (base != nullptr)
                    writePair(kPairHL, {Holding::indexed, false, base->table, base->born});
                else
                    killPair(kPairHL);
                return outcome;
            }
            case 0x03:
            case 0x0B:  // INX, DCX: the next or previous byte of the same table
                if (pair < 3) {
                    const Tracked value = pairValue(pair);
                    if (pointsIntoTape(value))
                        writePair(pair, {Holding::stepped, false, value.table, value.born});
                    else
                        killPair(pair);
                }
                return outcome;
            default: break;
        }
        if ((op & 0xC7) == 0x06 || (op & 0xC6) == 0x04) {  // MVI, INR, DCR
            if (reg != kMemory) writeByte(reg, {});
            return outcome;
        }
        switch (op) {
            case 0x2A: killPair(kPairHL); break;  // LHLD
            case 0x22: {                          // SHLD
                const Tracked hl = pairValue(kPairHL);
                if (hl.holding == Holding::address)
                    outcome = {RegisterEvent::storeAddress, hl.table, instruction.operand};
                break;
            }
            case 0x0A: case 0x1A: case 0x3A:                        // LDAX, LDA
            case 0x07: case 0x0F: case 0x17: case 0x1F: case 0x27: case 0x2F:  // rotates, DAA, CMA
                writeByte(kRegisterA, {});
                break;
            default: break;
        }
        return outcome;
    }
    if (op >= 0x80 && op <= 0xBF) {  // arithmetic into A; CMP changes only the flags
        if ((op & 0xF8) != 0xB8) writeByte(kRegisterA, {});
        return outcome;
    }
    switch (op) {
        case 0xC6: case 0xCE: case 0xD6: case 0xDE: case 0xE6: case 0xEE: case 0xF6: case 0xDB:
            writeByte(kRegisterA, {});
            break;
        case 0xC1: case 0xD1: case 0xE1: killPair(pairOf(op)); break;  // POP
        case 0xF1: writeByte(kRegisterA, {}); break;                     // POP PSW
        case 0xE3: killPair(kPairHL); break;                             // XTHL
        case 0xEB:                                                       // XCHG
            std::swap(pairs_[kPairDE], pairs_[kPairHL]);
            std::swap(bytes_[2], bytes_[4]);
            std::swap(bytes_[3], bytes_[5]);
            break;
        case 0xE9: {  // PCHL
            const Tracked hl = pairValue(kPairHL);
            if (hl.holding == Holding::address) outcome = {RegisterEvent::jumpToAddress, hl.table, 0};
            if (hl.holding == Holding::indexed) outcome = {RegisterEvent::jumpThroughJumps, hl.table, 0};
            if (hl.holding == Holding::word)
                outcome = {RegisterEvent::jumpThroughWords, hl.table, 0, hl.single};
            break;
        }
        // A CALL or RST runs code that may change any register.
        case 0xCD: case 0xDD: case 0xED: case 0xFD: forget(); break;
        default:
            if ((op & 0xC7) == 0xC7) forget();
            break;
    }
    return outcome;
}

}  // namespace tapelist
