#include "analysis/attribute_table.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TAPELIST_LABEL_BITS_SSE2 1
#endif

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
#if defined(TAPELIST_LABEL_BITS_SSE2)
        // Sixteen addresses a step: their isLabel bits, 0 or 1 in each two
        // bytes, packed into sixteen bytes, moved to the top of each and
        // gathered by the byte mask.
        const __m128i lowBit = _mm_set1_epi16(1);
        for (; i + 16 <= count; i += 16) {
            const __m128i first = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 2 * i)), lowBit);
            const __m128i second =
                _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 2 * i + 16)), lowBit);
            const __m128i packed = _mm_slli_epi16(_mm_packus_epi16(first, second), 7);
            bits[i / 64] |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(packed))} << (i % 64);
        }
#endif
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
