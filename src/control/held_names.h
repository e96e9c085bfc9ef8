// The names in force while a control file's names are checked, each with
// the address it names: an open-addressed table, so that adding and
// dropping a name costs a hash of its characters and no allocation.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tapelist {

class HeldNames {
public:
    // The address that holds name, or -1.
    int holder(std::string_view name) const {
        const Slot& slot = slots_[find(name)];
        return slot.state == State::held ? slot.address : -1;
    }
    void add(std::string_view name, int address) {
        Slot* slot = &slots_[find(name)];
        if (slot->state == State::empty) {
            if (2 * (used_ + 1) > slots_.size()) {
                rebuild();
                slot = &slots_[find(name)];
            }
            ++used_;
        }
        if (slot->state != State::held) ++held_;
        *slot = {name, address, State::held};
    }
    void drop(std::string_view name) {
        Slot& slot = slots_[find(name)];
        if (slot.state != State::held) return;
        slot.state = State::dropped;
        --held_;
    }

private:
    enum class State : std::uint8_t { empty, held, dropped };
    struct Slot {
        std::string_view name;
        int address = 0;
        State state = State::empty;
    };

    // FNV-1a over the characters.
    static std::size_t hashOf(std::string_view name) {
        std::uint64_t hash = 14695981039346656037u;
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }

    // The slot that holds name (held or dropped), or the empty one it goes
    // in: at most half the slots are used, so the probe always ends.
    std::size_t find(std::string_view name) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hashOf(name) & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.state == State::empty || slot.name == name) return at;
        }
    }

    // The held names alone in a table four times their number: the dropped
    // ones go, so a table stays as large as the names in force need, and a
    // rebuild comes only after a quarter of its slots were used again.
    void rebuild() {
        std::vector<Slot> old(std::max<std::size_t>(kFewestSlots, std::bit_ceil(4 * held_)));
        old.swap(slots_);
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.state == State::held) {
                slots_[find(slot.name)] = slot;
                ++used_;
            }
    }

    static constexpr std::size_t kFewestSlots = 1024;
    std::vector<Slot> slots_ = std::vector<Slot>(kFewestSlots);
    std::size_t used_ = 0;  // slots held or dropped
    std::size_t held_ = 0;
};

}  // namespace tapelist
