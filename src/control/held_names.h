// The names in force while a control file's names are checked, given one
// entry at a time in the order of the file: for each address the entry
// that names it now, and an open-addressed table (linear probing) with one
// slot for each name given so far. A slot is in force while its entry is
// the one its address has; a name replaced is not looked for and dropped,
// its slot is taken over when the name is given again, and the table is
// made again from the names in force when half its slots are used. Each
// entry costs a hash of its characters and a probe or two; the characters
// are compared only where the hashes agree.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/guide.h"
#include "tape/memory_image.h"

namespace tapelist {

class HeldNames {
public:
    // The entries are given from names, whose addresses are in the space.
    explicit HeldNames(std::span<const GuideName> names)
        : names_(names), slots_(slotsFor(names.size())), inForce_(static_cast<std::size_t>(kAddressSpace)) {}

    // The entry at index names its address, unless another address holds
    // its name: then that address, and nothing changes; else -1.
    int give(std::size_t index) {
        const GuideName& entry = names_[index];
        const auto mark = static_cast<std::uint32_t>(index + 1);
        const std::uint32_t hash = hashOf(entry.name);
        Named& current = inForce_[static_cast<std::size_t>(entry.address)];
        // The same name again changes nothing.
        if (current.entry != 0 && current.hash == hash && sameName(names_[current.entry - 1].name, entry.name)) return -1;
        if (2 * (used_ + 1) > slots_.size()) remake();
        Named& slot = slots_[find(entry.name, hash)];
        if (slot.entry != 0) {
            // The name was given before: held still, or free to take.
            const Address holder = names_[slot.entry - 1].address;
            if (inForce_[static_cast<std::size_t>(holder)].entry == slot.entry) return holder;
            slot.entry = mark;
        } else {
            slot = {mark, hash};
            ++used_;
        }
        current = {mark, hash};
        return -1;
    }

    // A hash of the name's characters, eight at a time (the last word, or
    // a short name's two halves, read overlapping).
    static std::uint32_t hashOf(std::string_view name) {
        const char* const data = name.data();
        const std::size_t size = name.size();
        std::uint64_t hash = 0x9E3779B97F4A7C15u ^ size;
        if (size >= 8) {
            for (std::size_t at = 0; at + 8 < size; at += 8) hash = mix(hash ^ load<std::uint64_t>(data + at));
            hash = mix(hash ^ load<std::uint64_t>(data + size - 8));
        } else if (size >= 4) {
            hash = mix(hash ^ (load<std::uint32_t>(data) | std::uint64_t{load<std::uint32_t>(data + size - 4)} << 32));
        } else if (size > 0) {
            hash = mix(hash ^ (std::uint64_t{static_cast<unsigned char>(data[0])} |
                               std::uint64_t{static_cast<unsigned char>(data[size / 2])} << 8 |
                               std::uint64_t{static_cast<unsigned char>(data[size - 1])} << 16));
        } else {
            hash = mix(hash);
        }
        return static_cast<std::uint32_t>(hash >> 32);
    }

    // Whether two names hold the same characters: eight at a time, the
    // last word read overlapping, without a call.
    static bool sameName(std::string_view a, std::string_view b) {
        const std::size_t n = a.size();
        if (b.size() != n) return false;
        if (n >= 8) {
            for (std::size_t at = 0; at + 8 < n; at += 8)
                if (load<std::uint64_t>(a.data() + at) != load<std::uint64_t>(b.data() + at)) return false;
            return load<std::uint64_t>(a.data() + n - 8) == load<std::uint64_t>(b.data() + n - 8);
        }
        if (n >= 4)
            return load<std::uint32_t>(a.data()) == load<std::uint32_t>(b.data()) &&
                   load<std::uint32_t>(a.data() + n - 4) == load<std::uint32_t>(b.data() + n - 4);
        for (std::size_t at = 0; at < n; ++at)
            if (a[at] != b[at]) return false;
        return true;
    }

private:
    // An entry (its place in names_, plus one; 0 for none) and the hash of
    // its name.
    struct Named {
        std::uint32_t entry = 0;
        std::uint32_t hash = 0;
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

    // The slot of the name, or the empty one it goes in: at most half the
    // slots are used, so the probe always ends, and soon.
    std::size_t find(std::string_view name, std::uint32_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Named& slot = slots_[at];
            if (slot.entry == 0 || (slot.hash == hash && sameName(names_[slot.entry - 1].name, name))) return at;
        }
    }

    // Two slots for each entry, where the entries are no more than the
    // addresses: no name then takes a second slot, so the table is never
    // half full and never made again. Four slots for each address when the
    // entries are more: the table is made again when half full, a quarter
    // full at most afterwards.
    static std::size_t slotsFor(std::size_t entries) {
        constexpr auto addresses = static_cast<std::size_t>(kAddressSpace);
        return std::bit_ceil(std::max(kFewestSlots, entries <= addresses ? 2 * entries : 4 * addresses));
    }

    // The table again, in place, of the names in force only: one at most
    // for each address, which the table has four slots for.
    void remake() {
        std::size_t live = 0;
        for (const Named& named : inForce_) live += named.entry != 0;
        std::fill(slots_.begin(), slots_.end(), Named{});
        const std::size_t mask = slots_.size() - 1;
        for (const Named& named : inForce_)
            if (named.entry != 0) {
                std::size_t at = named.hash & mask;
                while (slots_[at].entry != 0) at = (at + 1) & mask;
                slots_[at] = named;
            }
        used_ = live;
    }

    static constexpr std::size_t kFewestSlots = 1024;
    std::span<const GuideName> names_;
    std::vector<Named> slots_;
    std::vector<Named> inForce_;  // for each address
    std::size_t used_ = 0;        // slots taken, in force or not
};

}  // namespace tapelist
