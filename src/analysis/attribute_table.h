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

// Ten flags, each 0 or 1, that only ever go from 0 to 1. They are bits of
// two bytes, so the table of the whole space is 128 KB: the tracer's marks
// land all over it, and a small table stays in the cache.
struct AddressAttributes {
    std::uint16_t isLabel : 1 = 0;     // referenced, and inside start..end
    std::uint16_t isCode : 1 = 0;      // an instruction is known to start here
    std::uint16_t isDecoded : 1 = 0;   // the tracer decoded the instruction here
    std::uint16_t jumpTarget : 1 = 0;  // operand of a jump
    std::uint16_t callTarget : 1 = 0;  // operand of a call
    std::uint16_t lxiTarget : 1 = 0;   // operand of LXI
    std::uint16_t shldTarget : 1 = 0;  // operand of SHLD
    std::uint16_t lhldTarget : 1 = 0;  // operand of LHLD
    std::uint16_t staTarget : 1 = 0;   // operand of STA
    std::uint16_t ldaTarget : 1 = 0;   // operand of LDA

    friend bool operator==(const AddressAttributes&, const AddressAttributes&) = default;
};
static_assert(sizeof(AddressAttributes) == 2);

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
    // the whole 128 KB.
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
    void markJumpTarget(Address a, LabelRange range) { if (markTarget(a, range, kControl)) record(a).jumpTarget = 1; }
    void markCallTarget(Address a, LabelRange range) { if (markTarget(a, range, kControl)) record(a).callTarget = 1; }
    // Data-access operands are labels of their kind but not taken for code.
    void markLxiTarget(Address a, LabelRange range) { if (markTarget(a, range, kData)) record(a).lxiTarget = 1; }
    void markShldTarget(Address a, LabelRange range) { if (markTarget(a, range, kData)) record(a).shldTarget = 1; }
    void markLhldTarget(Address a, LabelRange range) { if (markTarget(a, range, kData)) record(a).lhldTarget = 1; }
    void markStaTarget(Address a, LabelRange range) { if (markTarget(a, range, kData)) record(a).staTarget = 1; }
    void markLdaTarget(Address a, LabelRange range) { if (markTarget(a, range, kData)) record(a).ldaTarget = 1; }

    // Whether any address of the range carries isLabel.
    bool hasLabelIn(LabelRange range) const;
    // Sets bit i of bits (bit i % 64 of word i / 64) for every address
    // first + i of the count from first that carries isLabel; first + count
    // is at most 0x10000.
    void labelBits(Address first, std::size_t count, std::uint64_t* bits) const;

private:
    static constexpr bool kControl = true;  // a jump or call target: code as well
    static constexpr bool kData = false;
    static bool inSpace(Address a) { return a >= 0 && a < kAddressSpace; }
    AddressAttributes& record(Address a) {
        touched_[static_cast<std::size_t>(a / kPageSize)] = true;
        return records_[static_cast<std::size_t>(a)];
    }
    // Marks the operand a referenced (a label inside range) and, for a jump
    // or call, code; false when a lies past 0xFFFF and nothing is marked.
    bool markTarget(Address a, LabelRange range, bool isControl) {
        if (!inSpace(a)) return false;
        markLabel(a, range);
        if (isControl) record(a).isCode = 1;
        return true;
    }

    static constexpr AddressAttributes kNothing{};
    std::array<AddressAttributes, kAddressSpace> records_{};
    std::array<bool, kPages> touched_{};  // a flag of the page may have been set since the last clear
};

}  // namespace tapelist
