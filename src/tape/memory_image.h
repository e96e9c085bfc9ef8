// The 64 KiB address space of the target as the tape fills it.
#pragma once

#include <array>
#include <cstdint>

namespace tapelist {

// A target address 0..0xFFFF, held in a wider integer so that address + 1
// does not wrap.
using Address = std::int32_t;

inline constexpr Address kAddressSpace = 0x10000;

struct MemoryImage {
    std::array<std::uint8_t, kAddressSpace> bytes{};

    // Every read goes through here: past 0xFFFF there is nothing, read as 0.
    std::uint8_t byteAt(Address a) const {
        return a >= 0 && a < kAddressSpace ? bytes[static_cast<std::size_t>(a)] : 0;
    }
    // The little-endian 16-bit value stored at a.
    std::int32_t word(Address a) const { return byteAt(a) + 256 * byteAt(a + 1); }
};

}  // namespace tapelist
