// The names in force while a guide's names are given, one entry at a time
// in the order of the control files: the list of the guide keeps one entry
// for each named address, the one that names it now (a later entry
// replaces the earlier in its place), and this table tells which address
// holds a name. For each address it keeps the place of its entry in the
// list and the hash of its name; an open-addressed table (linear probing)
// has a slot for each name given: a tag of one byte (seven bits of its
// hash), which the probes read, and its address beside. A slot is in force while its address still has that name: a
// name replaced is not looked for, and the table is made again from the
// names in force when half its slots are used. Each entry costs a hash of
// its characters and a probe or two; the characters are compared only
// where the hashes agree.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "tape/memory_image.h"

namespace tapelist {

class HeldNames {
public:
    // Room for `count` names in force with no remaking of the table as it
    // grows; names is the list of those in force now.
    template <class Names>
    void reserve(const Names& names, std::size_t count) {
        const std::size_t wanted = slotsFor(std::min(count, static_cast<std::size_t>(kAddressSpace)));
        if (wanted > slotCount_) remake(wanted, names);
    }

    // Gives entry to names, the list of the names in force (which only this
    // table changes): the entry replaces that of its address, or is added
    // at the end. Unless another address holds its name: then that address
    // is returned and nothing changes; else -1. An entry has an address of
    // the space and a name that is not empty.
    template <class Names>
    [[gnu::always_inline]] int give(Names& names, const typename Names::value_type& entry) {
        return give(names, entry, hashOf(entry.name()), [](auto&, const auto&, bool) {});
    }
    // The same for an entry whose name has the hash given (hashOf); once
    // the entry stands in the list, settle(stored, before, same) is told
    // the entry as it stands there, the one of its address it replaced (an
    // empty one for none) and whether that one had the same name.
    template <class Names, class Settle>
    [[gnu::always_inline]] int give(Names& names, const typename Names::value_type& entry, std::uint32_t hash,
                                    Settle&& settle) {
        using Entry = typename Names::value_type;
        if (inForce_.empty()) [[unlikely]]
            inForce_.resize(static_cast<std::size_t>(kAddressSpace));
        const auto address = static_cast<std::size_t>(entry.address());
        Held& current = inForce_[address];
        // The same name again takes the place of the earlier entry.
        if (current.place != 0 && current.hash == hash) {
            Entry& stored = names[current.place - 1];
            if (sameName(stored.name(), entry.name())) {
                const Entry before = stored;
                stored = entry;
                settle(stored, before, true);
                return -1;
            }
        }
        if (2 * (used_ + 1) > slotCount_) [[unlikely]]
            remake(4 * names.size() > slotCount_ ? 2 * slotCount_ : slotCount_, names);
        std::uint8_t* const tags = tags_.data();
        const std::size_t mask = slotCount_ - 1;
        const std::uint8_t tag = tagOf(hash);
        std::size_t at = hash & mask;
        for (; tags[at] != 0; at = (at + 1) & mask) {
            if (tags[at] != tag) continue;
            const std::size_t holder = holders_[at];
            const Held held = inForce_[holder];
            if (held.place != 0 && held.hash == hash && sameName(names[held.place - 1].name(), entry.name()))
                return static_cast<int>(holder);
        }
        tags[at] = tag;
        holders_[at] = static_cast<std::uint16_t>(address);
        ++used_;
        current.hash = hash;
        if (current.place != 0) {
            Entry& stored = names[current.place - 1];
            const Entry before = stored;
            stored = entry;
            settle(stored, before, false);
        } else {
            names.push_back(entry);
            current.place = static_cast<std::uint32_t>(names.size());
            settle(names.back(), Entry{}, false);
        }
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
    // For each address: the place of its entry in the list, plus one (0
    // for none), and the hash of its name.
    struct Held {
        std::uint32_t place = 0;
        std::uint32_t hash = 0;
    };
    // A slot: the address plus one in the low bits (0 for an empty slot),
    // and the high bits of the name's hash above them.
    static_assert(kAddressSpace <= 1 << 16);
    static std::uint8_t tagOf(std::uint32_t hash) { return static_cast<std::uint8_t>(0x80 | hash >> 25); }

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

    // Four slots for each name: once made from the names in force, the
    // table is a quarter full at most. No more than four for each address,
    // as no more names than addresses are in force.
    static std::size_t slotsFor(std::size_t names) {
        std::size_t slots = kFewestSlots;
        while (slots < 4 * names) slots *= 2;
        return slots;
    }

    // The table again, of `slots` slots, with one slot for each name in
    // force (the place of each entry in names is that of its address).
    template <class Names>
    void remake(std::size_t slots, const Names& names) {
        slotCount_ = std::max(slots, kFewestSlots);
        tags_.assign(slotCount_, 0);
        holders_.resize(slotCount_);
        const std::size_t mask = slotCount_ - 1;
        for (const auto& entry : names) {
            const auto address = static_cast<std::size_t>(entry.address());
            const std::uint32_t hash = inForce_[address].hash;
            std::size_t at = hash & mask;
            while (tags_[at] != 0) at = (at + 1) & mask;
            tags_[at] = tagOf(hash);
            holders_[at] = static_cast<std::uint16_t>(address);
        }
        used_ = names.size();
    }

    static constexpr std::size_t kFewestSlots = 1024;
    // The table: for each slot a tag (0 for an empty slot, else the high
    // bit and seven bits of the name's hash) and the address that holds
    // it. Probes read the tags alone, a quarter of the memory.
    std::vector<std::uint8_t> tags_;
    std::vector<std::uint16_t> holders_;
    std::size_t slotCount_ = 0;
    std::vector<Held> inForce_;  // for each address, made at the first name
    std::size_t used_ = 0;       // slots taken, in force or not
};

}  // namespace tapelist
