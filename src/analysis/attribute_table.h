// What the analysis knows about every address of the 64 KiB space: whether
// an instruction starts there, whether the tracer decoded it, whether it is
// referenced and by which kinds of instruction.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tables/opcode_classes.h"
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
    // The flags set in either: one OR of the two bytes.
    friend AddressAttributes operator|(AddressAttributes a, AddressAttributes b) {
        return std::bit_cast<AddressAttributes>(
            static_cast<std::uint16_t>(std::bit_cast<std::uint16_t>(a) | std::bit_cast<std::uint16_t>(b)));
    }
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
        AddressAttributes& attributes = record(a);
        attributes.isCode = 1;
        attributes.isDecoded = 1;
    }
    void markLabel(Address a, LabelRange range) { if (range.contains(a) && inSpace(a)) record(a).isLabel = 1; }
    // Marks a as the operand word of an instruction whose operand is of the
    // kind: a label inside range, with the flag of its kind; a jump or call
    // target is code as well, a data-access operand is not taken for code.
    // An operand of none or a byte marks nothing.
    void markOperandTarget(Address a, OperandKind kind, LabelRange range) {
        if (!inSpace(a) || kind == OperandKind::none || kind == OperandKind::byte) return;
        AddressAttributes marks = kOperandMarks[static_cast<std::size_t>(kind)];
        marks.isLabel = range.contains(a) ? 1 : 0;
        AddressAttributes& attributes = record(a);
        attributes = attributes | marks;
    }
    void markJumpTarget(Address a, LabelRange range) { markOperandTarget(a, OperandKind::jump, range); }
    void markCallTarget(Address a, LabelRange range) { markOperandTarget(a, OperandKind::call, range); }
    void markLxiTarget(Address a, LabelRange range) { markOperandTarget(a, OperandKind::lxi, range); }
    void markShldTarget(Address a, LabelRange range) { markOperandTarget(a, OperandKind::shld, range); }
    void markLhldTarget(Address a, LabelRange range) { markOperandTarget(a, OperandKind::lhld, range); }
    void markStaTarget(Address a, LabelRange range) { markOperandTarget(a, OperandKind::sta, range); }
    void markLdaTarget(Address a, LabelRange range) { markOperandTarget(a, OperandKind::lda, range); }

    // The first address from a to last that the tracer decoded, last + 1
    // when none is; a <= last + 1, and both lie in the space. Four
    // addresses at a time: the gap rule asks it after every decoded JMP
    // and RET.
    Address firstDecodedIn(Address a, Address last) const {
        constexpr AddressAttributes kDecoded{.isDecoded = 1};
        const std::uint16_t decoded = std::bit_cast<std::uint16_t>(kDecoded);
        const std::uint64_t decodedInFour = std::uint64_t{decoded} * 0x0001000100010001ull;
        for (; a + 3 <= last; a += 4) {
            std::uint64_t four;
            std::memcpy(&four, &records_[static_cast<std::size_t>(a)], sizeof four);
            if ((four & decodedInFour) != 0) break;
        }
        while (a <= last && records_[static_cast<std::size_t>(a)].isDecoded == 0) ++a;
        return a;
    }
    // Whether any address of the range carries isLabel.
    bool hasLabelIn(LabelRange range) const;
    // Sets bit i of bits (bit i % 64 of word i / 64) for every address
    // first + i of the count from first that carries isLabel; first + count
    // is at most 0x10000.
    void labelBits(Address first, std::size_t count, std::uint64_t* bits) const;

private:
    static bool inSpace(Address a) { return static_cast<std::uint32_t>(a) < kAddressSpace; }
    // Only for an address in the space.
    AddressAttributes& record(Address a) {
        touched_[static_cast<std::size_t>(a) / kPageSize] = true;
        return records_[static_cast<std::size_t>(a)];
    }
    // The flags an operand of each kind sets on the address it names, by
    // OperandKind, besides isLabel.
    static constexpr AddressAttributes kOperandMarks[] = {
        {},                                // none
        {},                                // byte
        {.isCode = 1, .jumpTarget = 1},    // jump
        {.isCode = 1, .callTarget = 1},    // call
        {.lxiTarget = 1},                  // lxi
        {.shldTarget = 1},                 // shld
        {.lhldTarget = 1},                 // lhld
        {.staTarget = 1},                  // sta
        {.ldaTarget = 1},                  // lda
    };
    static_assert(std::size(kOperandMarks) == static_cast<std::size_t>(OperandKind::lda) + 1);

    static constexpr AddressAttributes kNothing{};
    std::array<AddressAttributes, kAddressSpace> records_{};
    std::array<bool, kPages> touched_{};  // a flag of the page may have been set since the last clear
};

}  // namespace tapelist
