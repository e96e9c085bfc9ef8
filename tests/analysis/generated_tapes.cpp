#include "generated_tapes.h"

#include <algorithm>
#include <utility>

#include "tables/opcode_classes.h"

namespace tapelist::tapegen {
namespace {

constexpr Address kTop = 0xFFFF;

// Everyday one-byte instructions that neither jump nor return.
constexpr std::uint8_t kPlainOneByte[] = {
    0x00, 0x02, 0x03, 0x04, 0x05, 0x07, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0F, 0x12, 0x13,
    0x17, 0x19, 0x1A, 0x1B, 0x1F, 0x23, 0x27, 0x29, 0x2B, 0x2F, 0x33, 0x34, 0x35, 0x37,
    0x39, 0x3B, 0x3C, 0x3D, 0x3F, 0x47, 0x4F, 0x57, 0x5F, 0x67, 0x6F, 0x77, 0x78, 0x7E,
    0x80, 0x86, 0x91, 0xA7, 0xAF, 0xB0, 0xB6, 0xBE, 0xC1, 0xC5, 0xD1, 0xD5, 0xE1, 0xE5,
    0xEB, 0xF1, 0xF5, 0xE3, 0xF3, 0xFB};
constexpr std::uint8_t kTwoByte[] = {0x06, 0x0E, 0x16, 0x1E, 0x26, 0x2E, 0x36, 0x3E, 0xC6,
                                     0xCE, 0xD3, 0xD6, 0xDB, 0xDE, 0xE6, 0xEE, 0xF6, 0xFE};
constexpr std::uint8_t kLxi[] = {0x01, 0x11, 0x21, 0x31};
constexpr std::uint8_t kDataAccess[] = {0x22, 0x2A, 0x32, 0x3A};
constexpr std::uint8_t kBranches[] = {0xC2, 0xCA, 0xD2, 0xDA, 0xE2, 0xEA, 0xF2, 0xFA};
// The undocumented DD, ED and FD call like CD.
constexpr std::uint8_t kCalls[] = {0xCD, 0xCD, 0xCD, 0xCD, 0xC4, 0xCC, 0xD4, 0xDC,
                                   0xE4, 0xEC, 0xF4, 0xFC, 0xDD, 0xED, 0xFD};
constexpr std::uint8_t kConditionalReturns[] = {0xC0, 0xC8, 0xD0, 0xD8, 0xE0, 0xE8, 0xF0, 0xF8};
constexpr std::uint8_t kRestarts[] = {0xC7, 0xCF, 0xD7, 0xDF, 0xE7, 0xEF, 0xF7, 0xFF};

template <std::size_t N>
std::uint8_t pickFrom(Random& random, const std::uint8_t (&choices)[N]) {
    return choices[random.below(N)];
}

class ProgramBuilder {
public:
    ProgramBuilder(Random& random, Address start, std::int32_t size)
        : random_(random), start_(start), size_(size),
          plannedProcedures_(static_cast<std::uint32_t>(std::max(1, size / 40))) {}

    std::vector<std::uint8_t> build() {
        while (static_cast<std::int32_t>(bytes_.size()) < size_) {
            if (procedures_.empty() || !random_.oneIn(4))
                procedure();
            else
                dataBlock();
        }
        resolveProcedureFixups();
        bytes_.resize(static_cast<std::size_t>(size_));
        return std::move(bytes_);
    }

private:
    // An operand word that is to name a procedure.
    struct ProcedureFixup {
        std::size_t at;
        std::uint32_t procedure;
    };

    Address here() const { return start_ + static_cast<Address>(bytes_.size()); }
    Address lastAddress() const { return std::min(start_ + size_ - 1, kTop); }
    void emit(std::uint8_t b) { bytes_.push_back(b); }
    void emitWord(Address w) {
        emit(static_cast<std::uint8_t>(w & 0xFF));
        emit(static_cast<std::uint8_t>((w >> 8) & 0xFF));
    }
    void patchWord(std::size_t at, Address w) {
        bytes_[at] = static_cast<std::uint8_t>(w & 0xFF);
        bytes_[at + 1] = static_cast<std::uint8_t>((w >> 8) & 0xFF);
    }
    void emitToProcedure(std::uint8_t op) {
        emit(op);
        fixups_.push_back({bytes_.size(), random_.below(plannedProcedures_)});
        emitWord(0);
    }

    Address inside() { return random_.between(start_, lastAddress()); }
    // An address outside the program, or any when the program fills memory.
    Address outside() {
        for (int attempt = 0; attempt < 64; ++attempt) {
            const Address a = random_.between(0, kTop);
            if (a < start_ || a > lastAddress()) return a;
        }
        return random_.between(0, kTop);
    }
    Address dataAddress() { return random_.oneIn(4) ? outside() : inside(); }

    void procedure() {
        procedures_.push_back(here());
        std::vector<Address> points;
        std::vector<std::size_t> forward;
        const int statements = random_.between(3, 24);
        for (int i = 0; i < statements; ++i) {
            points.push_back(here());
            statement(points, forward);
        }
        points.push_back(here());
        for (std::size_t at : forward) patchWord(at, pointAfter(points, at));
        ending();
    }

    // A statement boundary of the procedure after the operand at `at`.
    Address pointAfter(const std::vector<Address>& points, std::size_t at) {
        const Address operand = start_ + static_cast<Address>(at);
        auto first = std::upper_bound(points.begin(), points.end(), operand);
        const auto choices = static_cast<std::uint32_t>(points.end() - first);
        return choices == 0 ? points.back() : first[random_.below(choices)];
    }

    void statement(const std::vector<Address>& points, std::vector<std::size_t>& forward) {
        switch (random_.below(24)) {
            case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
                emit(pickFrom(random_, kPlainOneByte));
                break;
            case 8: case 9: case 10:
                emit(pickFrom(random_, kTwoByte));
                emit(random_.byte());
                break;
            case 11: case 12:
                if (random_.oneIn(5)) {
                    emitToProcedure(pickFrom(random_, kLxi));
                } else {
                    emit(pickFrom(random_, kLxi));
                    emitWord(dataAddress());
                }
                break;
            case 13: case 14:
                emit(pickFrom(random_, kDataAccess));
                emitWord(dataAddress());
                break;
            case 15: case 16:
                emitToProcedure(pickFrom(random_, kCalls));
                break;
            case 17:  // a call whose routine reads the bytes after it
                emitToProcedure(0xCD);
                for (int n = random_.between(1, 4); n > 0; --n) emit(random_.byte());
                break;
            case 18: case 19:  // a loop back to an earlier statement
                emit(pickFrom(random_, kBranches));
                emitWord(points[random_.below(static_cast<std::uint32_t>(points.size()))]);
                break;
            case 20: case 21:  // a branch forward, patched when the procedure ends
                emit(pickFrom(random_, kBranches));
                forward.push_back(bytes_.size());
                emitWord(0);
                break;
            case 22:
                emit(pickFrom(random_, kConditionalReturns));
                break;
            default:
                oddity(points);
                break;
        }
    }

    // The rarer things real tapes do.
    void oddity(const std::vector<Address>& points) {
        switch (random_.below(6)) {
            case 0: emit(pickFrom(random_, kRestarts)); break;
            case 1: emit(0xE9); break;  // PCHL
            case 2: emit(0x76); break;  // HLT
            case 3:  // into the middle of an earlier instruction
                emit(pickFrom(random_, kBranches));
                emitWord(points[random_.below(static_cast<std::uint32_t>(points.size()))] + 1);
                break;
            case 4:  // into the system outside the program
                emit(random_.oneIn(2) ? 0xCD : pickFrom(random_, kBranches));
                emitWord(outside());
                break;
            default:  // a jump to anywhere in the program
                emit(random_.oneIn(2) ? 0xC3 : 0xCD);
                emitWord(inside());
                break;
        }
    }

    void ending() {
        switch (random_.below(10)) {
            case 0: case 1: case 2: case 3: case 4: case 5: emit(0xC9); break;
            case 6: case 7: emitToProcedure(0xC3); break;
            case 8: emit(0xD9); break;
            default: emitToProcedure(0xCB); break;
        }
    }

    void dataBlock() {
        switch (random_.below(4)) {
            case 0:  // text ending in a zero byte
                for (int n = random_.between(3, 24); n > 0; --n)
                    emit(static_cast<std::uint8_t>(random_.between(0x20, 0x7E)));
                emit(0x00);
                break;
            case 1:
                for (int n = random_.between(4, 32); n > 0; --n) emit(random_.byte());
                break;
            case 2:  // a dispatch table of procedure addresses
                for (int n = random_.between(2, 8); n > 0; --n) {
                    fixups_.push_back({bytes_.size(), random_.below(plannedProcedures_)});
                    emitWord(0);
                }
                break;
            default:
                for (int n = random_.between(2, 16); n > 0; --n) emit(0x00);
                break;
        }
    }

    void resolveProcedureFixups() {
        for (const ProcedureFixup& f : fixups_)
            patchWord(f.at, procedures_[f.procedure % procedures_.size()]);
    }

    Random& random_;
    const Address start_;
    const std::int32_t size_;
    const std::uint32_t plannedProcedures_;
    std::vector<std::uint8_t> bytes_;
    std::vector<Address> procedures_;
    std::vector<ProcedureFixup> fixups_;
};

}  // namespace

GeneratedTape programTape(std::string description, Address start, std::vector<std::uint8_t> body) {
    GeneratedTape tape;
    tape.description = std::move(description);
    tape.start = start;
    tape.end = start + static_cast<Address>(body.size()) - 1;
    tape.run = start;
    tape.body = std::move(body);
    return tape;
}

std::vector<std::uint8_t> randomBytes(Random& random, std::int32_t size) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    for (std::uint8_t& b : bytes) b = random.byte();
    return bytes;
}

std::vector<std::uint8_t> structuredProgram(Random& random, Address start, std::int32_t size) {
    return ProgramBuilder(random, start, size).build();
}

std::vector<std::uint8_t> denseCode(Random& random, Address start, std::int32_t size) {
    const Address last = std::min(start + size - 1, kTop);
    std::vector<std::uint8_t> bytes;
    while (static_cast<std::int32_t>(bytes.size()) < size) {
        const std::uint8_t op = random.byte();
        bytes.push_back(op);
        const std::int32_t length = kOpcodeClasses[op].length();
        if (length == 2) bytes.push_back(random.byte());
        if (length == 3) {
            const Address target = random.between(start, last);
            bytes.push_back(static_cast<std::uint8_t>(target & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(target >> 8));
        }
    }
    bytes.resize(static_cast<std::size_t>(size));
    return bytes;
}

GeneratedTape backwardChain(std::string description, Address start, std::int32_t count,
                            const std::vector<std::uint8_t>& opcodes) {
    std::vector<std::uint8_t> body;
    body.reserve(static_cast<std::size_t>(count) * 3);
    for (std::int32_t i = 0; i < count; ++i) {
        const Address target = start + 3 * std::max(0, i - 1);
        body.push_back(opcodes[static_cast<std::size_t>(i) % opcodes.size()]);
        body.push_back(static_cast<std::uint8_t>(target & 0xFF));
        body.push_back(static_cast<std::uint8_t>(target >> 8));
    }
    GeneratedTape tape = programTape(std::move(description), start, std::move(body));
    tape.run = start + 3 * (count - 1);
    return tape;
}

}  // namespace tapelist::tapegen
