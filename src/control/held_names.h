// The names in force while a control file's names are checked, each with
// the address it names: an open-addressed table made once for all the
// names of the run, so that adding and dropping a name costs one hash of
// its characters and no allocation.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tapelist {

class HeldNames {
public:
    // Room for `names` additions in all (a name dropped keeps its slot).
    explicit HeldNames(std::size_t names) : slots_(std::bit_ceil(2 * names + 2)) {}

    // The address that holds name, or -1.
    int holder(std::string_view name) const {
        const Slot& slot = slots_[find(name)];
        return slot.state == State::held ? slot.address : -1;
    }
    void add(std::string_view name, int address) {
        Slot& slot = slots_[find(name)];
        slot = {name, address, State::held};
    }
    void drop(std::string_view name) {
        Slot& slot = slots_[find(name)];
        if (slot.state == State::held) slot.state = State::dropped;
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

    // The slot that holds name, or the one it goes in: a name is added only
    // where it is not held, and at most half the slots are ever used, so the
    // probe always ends. A dropped name's slot is taken again by the same name.
    std::size_t find(std::string_view name) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hashOf(name) & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.state == State::empty || slot.name == name) return at;
        }
    }

    std::vector<Slot> slots_;
};

}  // namespace tapelist
