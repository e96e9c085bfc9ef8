// The names in force while a control file's names are checked, each with
// the address it names: an open-addressed table with linear probing, so
// that adding and dropping a name costs a hash of its characters and no
// allocation. The caller hashes each name once (hashOf) and gives the hash
// with it; a slot keeps its name's hash, so that a probe compares
// characters only where the hashes agree. A dropped name leaves no mark
// behind (the names after it on its probe move back), so the table holds
// the names in force and no more.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/large_blocks.h"

namespace tapelist {

class HeldNames {
public:
    // A table with room for `most` names at once without growing.
    explicit HeldNames(std::size_t most = 0) : slots_(std::bit_ceil(std::max<std::size_t>(kFewestSlots, 4 * most))) {}

    // A hash of the name's characters, eight at a time (the last word, or
    // a short name's two halves, read overlapping).
    static std::uint64_t hashOf(std::string_view name) {
        const char* const data = name.data();
        const std::size_t size = name.size();
        std::uint64_t hash = 0x9E3779B97F4A7C15u ^ size;
        if (size >= 8) {
            for (std::size_t at = 0; at + 8 < size; at += 8) hash = mix(hash ^ load<std::uint64_t>(data + at));
            return mix(hash ^ load<std::uint64_t>(data + size - 8));
        }
        if (size >= 4)
            return mix(hash ^ (load<std::uint32_t>(data) | std::uint64_t{load<std::uint32_t>(data + size - 4)} << 32));
        if (size > 0)
            return mix(hash ^ (std::uint64_t{static_cast<unsigned char>(data[0])} |
                               std::uint64_t{static_cast<unsigned char>(data[size / 2])} << 8 |
                               std::uint64_t{static_cast<unsigned char>(data[size - 1])} << 16));
        return mix(hash);
    }

    // The address that holds name, or -1.
    int holder(std::string_view name, std::uint64_t hash) const {
        const Slot& slot = slots_[find(name, hash)];
        return slot.data != nullptr ? slot.address : -1;
    }
    // Adds the name for an address 0..FFFF, unless an address holds it
    // already: then that address, else -1. The name has at most 255
    // characters.
    int addUnlessHeld(std::string_view name, std::uint64_t hash, int address) {
        if (4 * (held_ + 1) > slots_.size()) grow();
        Slot& slot = slots_[find(name, hash)];
        if (slot.data != nullptr) return slot.address;
        slot = {name.data(), tag(hash), static_cast<std::uint16_t>(address), static_cast<std::uint8_t>(name.size())};
        ++held_;
        return -1;
    }
    void drop(std::string_view name, std::uint64_t hash) {
        std::size_t hole = find(name, hash);
        if (slots_[hole].data == nullptr) return;
        --held_;
        // Each later name of the run that may stand in the hole moves there.
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = (hole + 1) & mask; slots_[at].data != nullptr; at = (at + 1) & mask) {
            const std::size_t home = homeOf(slots_[at].tag, mask);
            if (((at - home) & mask) >= ((at - hole) & mask)) {
                slots_[hole] = slots_[at];
                hole = at;
            }
        }
        slots_[hole] = {};
    }

private:
    struct Slot {
        const char* data = nullptr;  // null for an empty slot
        std::uint32_t tag = 0;       // the high half of the name's hash
        std::uint16_t address = 0;
        std::uint8_t size = 0;       // names have at most 64 characters
    };

    template <class Word>
    static Word load(const char* at) {
        Word word;
        std::memcpy(&word, at, sizeof word);
        return word;
    }
    // Every bit of x moves every bit of the result (MurmurHash3's finish).
    static std::uint64_t mix(std::uint64_t x) {
        x = (x ^ (x >> 33)) * 0xFF51AFD7ED558CCDu;
        x = (x ^ (x >> 33)) * 0xC4CEB9FE1A85EC53u;
        return x ^ (x >> 33);
    }
    static std::uint32_t tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
    static std::size_t homeOf(std::uint32_t tag, std::size_t mask) { return tag & mask; }

    // The slot that holds name, or the empty one it goes in: at most a
    // quarter of the slots are used, so the probe always ends, and soon.
    std::size_t find(std::string_view name, std::uint64_t hash) const {
        const std::uint32_t wanted = tag(hash);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = homeOf(wanted, mask);; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.data == nullptr ||
                (slot.tag == wanted && slot.size == name.size() && std::memcmp(slot.data, name.data(), name.size()) == 0))
                return at;
        }
    }

    void grow() {
        platform::LargeList<Slot> old(2 * slots_.size());
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old)
            if (slot.data != nullptr) {
                std::size_t at = homeOf(slot.tag, mask);
                while (slots_[at].data != nullptr) at = (at + 1) & mask;
                slots_[at] = slot;
            }
    }

    static constexpr std::size_t kFewestSlots = 1024;
    platform::LargeList<Slot> slots_;  // a table of many names fills its pages 2 MiB at a time
    std::size_t held_ = 0;
};

}  // namespace tapelist
