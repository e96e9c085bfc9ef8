/*
 * Traces 8080 code by plain repetition: it marks the first code address in the records, then again
 * and again looks for an address that is code but not decoded and decodes on from there, until a
 * scan finds none. The records serve as the work list too: operands of jumps and calls mark new
 * code, which a later scan picks up. The count returned includes repeated decodes of one address,
 * so it measures work, not distinct instructions.
 */
#include "reference_tracer.h"

namespace tapelist::reference {
namespace {

constexpr Address kTop = 0xFFFF;

enum class OpcodeClass { jump, call, lxi, shld, lhld, sta, lda, twoByte, oneByte };

// Conditional returns, RST and PCHL fall into oneByte, so the trace marks no target for them and a
// walk goes on behind them.
OpcodeClass classify(std::uint8_t op) {
    switch (op) {
        case 0xC2: case 0xC3: case 0xCA: case 0xCB: case 0xD2:
        case 0xDA: case 0xE2: case 0xEA: case 0xF2: case 0xFA:
            return OpcodeClass::jump;
        case 0xC4: case 0xCC: case 0xCD: case 0xD4: case 0xDC: case 0xDD:
        case 0xE4: case 0xEC: case 0xED: case 0xF4: case 0xFC: case 0xFD:
            return OpcodeClass::call;
        case 0x01: case 0x11: case 0x21: case 0x31:
            return OpcodeClass::lxi;
        case 0x22: return OpcodeClass::shld;
        case 0x2A: return OpcodeClass::lhld;
        case 0x32: return OpcodeClass::sta;
        case 0x3A: return OpcodeClass::lda;
        case 0x06: case 0x0E: case 0x16: case 0x1E: case 0x26: case 0x2E:
        case 0x36: case 0x3E: case 0xC6: case 0xCE: case 0xD3: case 0xD6:
        case 0xDB: case 0xDE: case 0xE6: case 0xEE: case 0xF6: case 0xFE:
            return OpcodeClass::twoByte;
        default:
            return OpcodeClass::oneByte;
    }
}

Address lengthOf(OpcodeClass c) {
    switch (c) {
        case OpcodeClass::oneByte: return 1;
        case OpcodeClass::twoByte: return 2;
        default: return 3;
    }
}

// JMP, RET and their undocumented twins.
bool endsWalk(std::uint8_t op) { return op == 0xC3 || op == 0xCB || op == 0xC9 || op == 0xD9; }

class QuadraticTracer {
public:
    QuadraticTracer(const MemoryImage& memory, const TapeHeader& header, Records& records)
        : memory_(memory), start_(header.start), end_(header.end), records_(records) {}

    std::uint64_t traceFromRun(Address run) {
        // A record still marked decoded from an earlier trace would be passed over by findPending,
        // and its code would not be walked.
        records_.fill(AddressAttributes{});
        markCode(run);
        markCallTarget(word(run));
        // The loop ends because each walk sets isDecoded at the address it was given and nothing
        // clears it during the trace.
        Address p = 0;
        while (findPending(p)) walk(p);
        return decodes_;
    }

private:
    // Nothing lies past 0xFFFF; it reads as 0.
    std::uint8_t byte(Address a) const { return a <= kTop ? memory_.bytes[static_cast<std::size_t>(a)] : 0; }
    // Low byte first: 34 12 gives 0x1234. The result is at most 0xFFFF, so a target taken from an
    // operand fits the records.
    Address word(Address a) const { return byte(a) + 256 * byte(a + 1); }

    // at() throws on an address outside the table instead of guarding it.
    AddressAttributes& record(Address a) { return records_.at(static_cast<std::size_t>(a)); }
    void markCode(Address a) { record(a).isCode = 1; }
    void markDecoded(Address a) {
        markCode(a);
        record(a).isDecoded = 1;
    }
    void markLabel(Address a) {
        if (start_ <= a && a <= end_) record(a).isLabel = 1;
    }
    // A target outside start..end gets no label but still gets its other flags. With start at
    // 0x4000, JMP 0005 marks 0x0005 as code, yet findPending scans upward from 0x4000 and does not
    // return it.
    void markJumpTarget(Address a) {
        markLabel(a);
        markCode(a);
        record(a).jumpTarget = 1;
    }
    void markCallTarget(Address a) {
        markLabel(a);
        markCode(a);
        record(a).callTarget = 1;
    }
    // Targets of data instructions are not marked as code; they are decoded only when a jump, a
    // call or a running walk reaches them.
    void markLxiTarget(Address a) { markLabel(a); record(a).lxiTarget = 1; }
    void markShldTarget(Address a) { markLabel(a); record(a).shldTarget = 1; }
    void markLhldTarget(Address a) { markLabel(a); record(a).lhldTarget = 1; }
    void markStaTarget(Address a) { markLabel(a); record(a).staTarget = 1; }
    void markLdaTarget(Address a) { markLabel(a); record(a).ldaTarget = 1; }

    // The first address from start on that is code but not decoded; start
    // itself is examined even when it lies past end.
    bool findPending(Address& p) {
        // The scan cannot resume where it last stopped, since a backward jump may have marked code
        // below that place.
        Address a = start_;
        do {
            if (record(a).isCode == 1 && record(a).isDecoded == 0) {
                p = a;
                return true;
            }
            ++a;
        } while (a <= end_);
        return false;
    }

    void markOperand(OpcodeClass c, Address w) {
        switch (c) {
            case OpcodeClass::jump: markJumpTarget(w); break;
            case OpcodeClass::call: markCallTarget(w); break;
            case OpcodeClass::lxi: markLxiTarget(w); break;
            case OpcodeClass::shld: markShldTarget(w); break;
            case OpcodeClass::lhld: markLhldTarget(w); break;
            case OpcodeClass::sta: markStaTarget(w); break;
            case OpcodeClass::lda: markLdaTarget(w); break;
            case OpcodeClass::twoByte:
            case OpcodeClass::oneByte: break;
        }
    }

    // Decodes on from p through code decoded before, until a JMP or RET, an
    // instruction that began past end, or a next address past 0xFFFF.
    void walk(Address p) {
        for (;;) {
            const Address a = p;
            const std::uint8_t op = byte(a);
            markDecoded(a);
            ++decodes_;
            const OpcodeClass c = classify(op);
            markOperand(c, word(a + 1));
            p = a + lengthOf(c);
            if (endsWalk(op)) return;
            // Tested after decoding, so one instruction past end can be marked: with end at
            // 0x4002, an LXI at 0x4001 leads to 0x4004, which is decoded before the walk stops.
            if (a > end_) return;
            // Without this, markDecoded would make at() throw on the next round.
            if (p > kTop) return;
        }
    }

    const MemoryImage& memory_;
    const Address start_;
    const Address end_;
    Records& records_;
    std::uint64_t decodes_ = 0;
};

}  // namespace

std::uint64_t traceFromRun(const MemoryImage& memory, const TapeHeader& header, Records& records) {
    return QuadraticTracer(memory, header, records).traceFromRun(header.run);
}

}  // namespace tapelist::reference
