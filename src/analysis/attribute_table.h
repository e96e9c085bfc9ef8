// What the analysis knows about every address of the 64 KiB space: whether
// an instruction starts there, whether the tracer decoded it, whether it is
// referenced and by which kinds of instruction.
#pragma once

#include <array>
#include <cstdint>

#include "tape/memory_image.h"

namespace tapelist {

// Ten flags, each 0 or 1, that only ever go from 0 to 1.
struct AddressAttributes {
    std::uint8_t isLabel = 0;     // referenced, and inside start..end
    std::uint8_t isCode = 0;      // an instruction is known to start here
    std::uint8_t isDecoded = 0;   // the tracer decoded the instruction here
    std::uint8_t jumpTarget = 0;  // operand of a jump
    std::uint8_t callTarget = 0;  // operand of a call
    std::uint8_t lxiTarget = 0;   // operand of LXI
    std::uint8_t shldTarget = 0;  // operand of SHLD
    std::uint8_t lhldTarget = 0;  // operand of LHLD
    std::uint8_t staTarget = 0;   // operand of STA
    std::uint8_t ldaTarget = 0;   // operand of LDA

    friend bool operator==(const AddressAttributes&, const AddressAttributes&) = default;
};

// The addresses that can carry a label: the tape's start..end.
struct LabelRange {
    Address start = 0;
    Address end = 0;
    bool contains(Address a) const { return start <= a && a <= end; }
};

class AttributeTable {
public:
    // A table that nothing marked since it was made or cleared is clear
    // already; not filling it again spares touching its 640 KB.
    void clear() {
        if (!marked_) return;
        records_.fill(AddressAttributes{});
        marked_ = false;
    }

    // The flags of an address; past 0xFFFF every flag reads 0.
    const AddressAttributes& at(Address a) const {
        return inSpace(a) ? records_[static_cast<std::size_t>(a)] : kNothing;
    }

    // The marking operations. Addresses past 0xFFFF are never marked.
    void markCode(Address a) { if (inSpace(a)) record(a).isCode = 1; }
    void markDecoded(Address a) {
        if (!inSpace(a)) return;
        record(a).isCode = 1;
        record(a).isDecoded = 1;
    }
    void markLabel(Address a, LabelRange range) { if (range.contains(a) && inSpace(a)) record(a).isLabel = 1; }
    void markJumpTarget(Address a, LabelRange range) { markControlTarget(a, range, &AddressAttributes::jumpTarget); }
    void markCallTarget(Address a, LabelRange range) { markControlTarget(a, range, &AddressAttributes::callTarget); }
    // Data-access operands are labels of their kind but not taken for code.
    void markLxiTarget(Address a, LabelRange range) { markDataTarget(a, range, &AddressAttributes::lxiTarget); }
    void markShldTarget(Address a, LabelRange range) { markDataTarget(a, range, &AddressAttributes::shldTarget); }
    void markLhldTarget(Address a, LabelRange range) { markDataTarget(a, range, &AddressAttributes::lhldTarget); }
    void markStaTarget(Address a, LabelRange range) { markDataTarget(a, range, &AddressAttributes::staTarget); }
    void markLdaTarget(Address a, LabelRange range) { markDataTarget(a, range, &AddressAttributes::ldaTarget); }

    // Whether any address of the range carries isLabel.
    bool hasLabelIn(LabelRange range) const;

private:
    using Flag = std::uint8_t AddressAttributes::*;
    static bool inSpace(Address a) { return a >= 0 && a < kAddressSpace; }
    AddressAttributes& record(Address a) {
        marked_ = true;
        return records_[static_cast<std::size_t>(a)];
    }
    void markControlTarget(Address a, LabelRange range, Flag kind) {
        if (!inSpace(a)) return;
        markLabel(a, range);
        record(a).isCode = 1;
        record(a).*kind = 1;
    }
    void markDataTarget(Address a, LabelRange range, Flag kind) {
        if (!inSpace(a)) return;
        markLabel(a, range);
        record(a).*kind = 1;
    }

    static constexpr AddressAttributes kNothing{};
    std::array<AddressAttributes, kAddressSpace> records_{};
    bool marked_ = false;  // a flag may have been set since the last clear
};

}  // namespace tapelist
