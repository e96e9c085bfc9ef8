// Who refers to each address, and how: the places that call it, jump to it,
// load it, read or write it, hold it in a table or store into the
// instruction there. Built in the same walks as the trace, one entry per
// referring instruction or word, so it grows linearly with the tape; read
// by the listing and by the control-file writer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "tape/memory_image.h"

namespace tapelist {

enum class ReferenceKind : std::uint8_t {
    call,             // CALL or a conditional call to the address
    jump,             // JMP to it
    conditionalJump,  // a conditional jump to it
    rst,              // RST n with 8n the address
    tableJump,        // reached by PCHL through a table of JMP instructions
    word,             // a word of a table (a words or pointers range, a deep word table) holding it
    value,            // LXI loading it as a value
    read,             // LDA, LHLD, or LDAX after a known LXI
    write,            // STA, SHLD, or STAX after a known LXI
    patch,            // an instruction that stores into a byte of the instruction there
};

struct Reference {
    Address from = 0;  // the referring instruction or word
    ReferenceKind kind = ReferenceKind::call;
    friend bool operator==(const Reference&, const Reference&) = default;
};

// Built by add() in the walks; put in order, once, by the first read after
// them, so that a run that never reads it pays for the adding only.
class References {
public:
    // Forgets everything: the start of a run.
    void clear();
    // Makes room for about this many adds, so that the walks add without
    // moving what they noted.
    void reserve(std::size_t references) { noted_.reserve(references); }
    // Notes that from refers to target; either may be any address of the
    // 64 KiB space (outside it nothing is noted). The same reference noted
    // twice is kept once.
    void add(Address target, Address from, ReferenceKind kind) {
        if (target < 0 || target >= kAddressSpace || from < 0 || from >= kAddressSpace) return;
        noted_.push_back(static_cast<std::uint64_t>(target) << 24 | static_cast<std::uint64_t>(from) << 8 |
                         static_cast<std::uint64_t>(kind));
    }

    // The references to target, sorted by from (and kind); empty when none.
    // Asked in the order of the addresses, as the listing does, each answer
    // starts where the last one ended.
    std::span<const Reference> to(Address target) const {
        if (target < 0 || target >= kAddressSpace) return {};
        if (!noted_.empty()) settle();
        const auto key = static_cast<std::uint16_t>(target);
        const std::size_t count = targets_.size();
        std::size_t first = hint_;
        if ((first < count && targets_[first] < key) || (first > 0 && targets_[first - 1] >= key)) first = find(key);
        std::size_t last = first;
        while (last < count && targets_[last] == key) ++last;
        hint_ = last;
        return {references_.data() + first, last - first};
    }
    // Every target, once for each of its references, in order, and the
    // references in the same order: for a reader that goes through them
    // once in the order of the addresses.
    std::span<const std::uint16_t> orderedTargets() const {
        settle();
        return targets_;
    }
    std::span<const Reference> orderedReferences() const {
        settle();
        return references_;
    }
    // Every address that something refers to, in order.
    std::vector<Address> targets() const;
    // The number of references kept.
    std::size_t size() const;
    // The heap bytes held, for the benchmarks.
    std::size_t bytesHeld() const;

    // Visits every reference kept, as (target, from, kind), in no order and
    // without putting them in order: for the rules that look at all of them
    // while the walks still add. The visit itself adds nothing.
    template <typename Visit>
    void forEach(Visit&& visit) const {
        const std::size_t sorted = targets_.size();
        for (std::size_t i = 0; i < sorted; ++i) visit(Address{targets_[i]}, references_[i].from, references_[i].kind);
        forEachAddedSince(0, visit);
    }
    // The same for those added since the count added() gave, as long as
    // nothing read in between.
    std::size_t added() const { return noted_.size(); }
    template <typename Visit>
    void forEachAddedSince(std::size_t mark, Visit&& visit) const {
        // The visit adds nothing, so the keys stay where they are.
        const std::uint64_t* const keys = noted_.data();
        const std::size_t count = noted_.size();
        for (std::size_t i = mark; i < count; ++i) {
            const std::uint64_t key = keys[i];
            visit(static_cast<Address>(key >> 24), static_cast<Address>((key >> 8) & 0xFFFF),
                  static_cast<ReferenceKind>(key & 0xFF));
        }
    }

private:
    // Sorts what was noted since the last read in with what was sorted.
    void settle() const;
    // Where the references to key start in targets_, or would start.
    std::size_t find(std::uint16_t key) const;

    mutable std::vector<std::uint64_t> noted_;    // target << 24 | from << 8 | kind, as added
    // The same, on their way to their order: left uninitialised, as every
    // key in it is written before it is read.
    mutable std::unique_ptr<std::uint64_t[]> scratch_;
    mutable std::size_t scratchSize_ = 0;
    mutable std::vector<std::uint16_t> targets_;  // sorted, one per reference
    mutable std::vector<Reference> references_;   // in the order of targets_, then of from and kind
    // Where the targets of each 256-address page start in targets_, and the end.
    mutable std::array<std::uint32_t, 257> pageFirst_{};
    // Where the last answer of to() ended in targets_.
    mutable std::size_t hint_ = 0;
};

}  // namespace tapelist
