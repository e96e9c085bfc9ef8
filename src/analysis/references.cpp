#include "analysis/references.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tapelist {

void References::clear() {
    noted_.clear();
    targets_.clear();
    references_.clear();
    pageFirst_.fill(0);
    hint_ = 0;
}

// A radix sort by target, a byte at a time from the lower, in counting
// passes that keep the order of what was noted; then each target's few
// references are put in order of from and kind and the doubles dropped.
// Linear in the references, with no table the size of the address space.
void References::settle() const {
    if (noted_.empty()) return;
    // Whatever was sorted before goes back in with the new ones.
    for (std::size_t i = 0; i < targets_.size(); ++i)
        noted_.push_back(static_cast<std::uint64_t>(targets_[i]) << 24 |
                         static_cast<std::uint64_t>(references_[i].from) << 8 |
                         static_cast<std::uint64_t>(references_[i].kind));
    const std::size_t n = noted_.size();
    std::array<std::uint32_t, 256> low{};
    std::array<std::uint32_t, 256> high{};
    for (const std::uint64_t key : noted_) {
        ++low[(key >> 24) & 0xFF];
        ++high[(key >> 32) & 0xFF];
    }
    std::uint32_t lowAt = 0;
    std::uint32_t highAt = 0;
    for (std::size_t b = 0; b < 256; ++b) {
        lowAt += std::exchange(low[b], lowAt);
        highAt += std::exchange(high[b], highAt);
    }
    scratch_.resize(n);
    for (const std::uint64_t key : noted_) scratch_[low[(key >> 24) & 0xFF]++] = key;
    noted_.clear();
    targets_.resize(n);
    references_.resize(n);
    for (const std::uint64_t key : scratch_) {
        const std::uint32_t at = high[(key >> 32) & 0xFF]++;
        targets_[at] = static_cast<std::uint16_t>(key >> 24);
        references_[at] = {static_cast<Address>((key >> 8) & 0xFFFF), static_cast<ReferenceKind>(key & 0xFF)};
    }
    auto before = [](const Reference& a, const Reference& b) {
        return a.from != b.from ? a.from < b.from : a.kind < b.kind;
    };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Insert reference i into the kept part of its target's group.
        const Reference r = references_[i];
        const std::uint16_t t = targets_[i];
        std::size_t j = kept;
        while (j > 0 && targets_[j - 1] == t && before(r, references_[j - 1])) {
            references_[j] = references_[j - 1];
            --j;
        }
        if (j > 0 && targets_[j - 1] == t && references_[j - 1] == r) {
            // A double: close the gap opened for it.
            for (; j < kept; ++j) references_[j] = references_[j + 1];
            continue;
        }
        references_[j] = r;
        targets_[kept] = t;
        ++kept;
    }
    targets_.resize(kept);
    references_.resize(kept);
    pageFirst_.fill(0);
    for (const std::uint16_t t : targets_) ++pageFirst_[(t >> 8) + 1];
    for (std::size_t p = 1; p < pageFirst_.size(); ++p) pageFirst_[p] += pageFirst_[p - 1];
    hint_ = 0;
}

std::span<const Reference> References::to(Address target) const {
    if (target < 0 || target >= kAddressSpace) return {};
    settle();
    const auto key = static_cast<std::uint16_t>(target);
    const auto page = static_cast<std::size_t>(key >> 8);
    const std::size_t pageStart = pageFirst_[page];
    const std::size_t pageEnd = pageFirst_[page + 1];
    // The listing asks in the order of the addresses: where the last answer
    // ended is, most often, where this one starts.
    std::size_t first = hint_;
    if (first < pageStart || first > pageEnd || (first < pageEnd && targets_[first] < key) ||
        (first > pageStart && targets_[first - 1] >= key))
        first = static_cast<std::size_t>(
            std::lower_bound(targets_.begin() + pageStart, targets_.begin() + pageEnd, key) - targets_.begin());
    std::size_t last = first;
    while (last < pageEnd && targets_[last] == key) ++last;
    hint_ = last;
    return {references_.data() + first, last - first};
}

std::vector<Address> References::targets() const {
    settle();
    std::vector<Address> all;
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (i == 0 || targets_[i] != targets_[i - 1]) all.push_back(targets_[i]);
    return all;
}

std::size_t References::size() const {
    settle();
    return references_.size();
}

std::size_t References::bytesHeld() const {
    return (noted_.capacity() + scratch_.capacity()) * sizeof(std::uint64_t) +
           targets_.capacity() * sizeof(std::uint16_t) + references_.capacity() * sizeof(Reference);
}

}  // namespace tapelist
