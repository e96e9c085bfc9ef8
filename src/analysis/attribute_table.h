// What the analysis knows about every address of the 64 KiB space: whether
// an instruction starts there, whether the tracer decoded it, whether it is
// referenced and by which kinds of instruction.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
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
    // The table is kept in pages of 256 addresses. A page that nothing marked
    // since the table was made or cleared holds only zeros, so clearing
    // fills just the pages marked since: a small tape costs a few KB, not
    // the whole 640 KB.
    static constexpr Address kPageSize = 256;
    static constexpr std::size_t kPages = kAddressSpace / kPageSize;

    void clear() {
        for (std::size_t page = 0; page < kPages; ++page) {
            if (!touched_[page]) continue;
            std::fill_n(records_.begin() + static_cast<std::ptrdiff_t>(page * kPageSize), kPageSize,
                        AddressAttributes{});
            touched_[page] = false;
        }
    }

    // Whether anything marked an address of the page (addresses
    // page * 256 .. page * 256 + 255) since the last clear; a page not
    // touched holds only zeros.
    bool touched(std::size_t page) const { return page < kPages && touched_[page]; }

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
        touched_[static_cast<std::size_t>(a / kPageSize)] = true;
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
    std::array<bool, kPages> touched_{};  // a flag of the page may have been set since the last clear
};

}  // namespace tapelist
