#include "analysis/attribute_table.h"

#include <bit>
#include <cstring>

namespace tapelist {
namespace {

// Whether isLabel is the lowest bit of an address's two bytes in memory,
// as it is where the compiler lays out bit fields from the lowest bit of a
// little-endian word: then the flags of four addresses are read at once.
bool labelIsLowestBit() {
    if constexpr (std::endian::native != std::endian::little) return false;
    AddressAttributes attributes;
    attributes.isLabel = 1;
    std::uint16_t raw = 0;
    std::memcpy(&raw, &attributes, sizeof raw);
    return raw == 1;
}

}  // namespace

void AttributeTable::labelBits(Address first, std::size_t count, std::uint64_t* bits) const {
    const AddressAttributes* attributes = records_.data() + first;
    std::size_t i = 0;
    if (labelIsLowestBit()) {
        static_assert(sizeof(AddressAttributes) == 2);
        const auto* bytes = reinterpret_cast<const unsigned char*>(attributes);
        // Four addresses a step: their isLabel bits at 0, 16, 32 and 48, which
        // the product moves to 48, 49, 50 and 51 without a carry.
        constexpr std::uint64_t kLowBits = 0x0001000100010001;
        constexpr std::uint64_t kGather = 0x0001000200040008;
        for (; i + 4 <= count; i += 4) {
            std::uint64_t four;
            std::memcpy(&four, bytes + 2 * i, sizeof four);
            bits[i / 64] |= (((four & kLowBits) * kGather) >> 48 & 0xF) << (i % 64);
        }
    }
    for (; i < count; ++i) bits[i / 64] |= std::uint64_t{attributes[i].isLabel} << (i % 64);
}

bool AttributeTable::hasLabelIn(LabelRange range) const {
    for (Address a = range.start; a <= range.end && inSpace(a); ++a)
        if (records_[static_cast<std::size_t>(a)].isLabel == 1) return true;
    return false;
}

}  // namespace tapelist
