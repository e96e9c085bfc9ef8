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

namespace {

// A reference as one number whose order is that of the listing: by target,
// then from, then kind.
std::uint64_t keyOf(std::uint16_t target, const Reference& reference) {
    return static_cast<std::uint64_t>(target) << 24 | static_cast<std::uint64_t>(reference.from) << 8 |
           static_cast<std::uint64_t>(reference.kind);
}

// Sorts each target's run of keys that is out of order by itself: a target
// has few references, so this costs no more than one sort of them all.
void sortEachTarget(std::vector<std::uint64_t>& keys) {
    std::uint64_t* const k = keys.data();
    const std::size_t n = keys.size();
    for (std::size_t first = 0; first < n;) {
        const std::uint64_t target = k[first] >> 24;
        std::size_t last = first + 1;
        bool ordered = true;
        for (; last < n && k[last] >> 24 == target; ++last) ordered = ordered && k[last - 1] <= k[last];
        if (!ordered) std::sort(k + first, k + last);
        first = last;
    }
}

// Puts keys already in order of their target in order of the whole key.
// The walks note most references of a target in the order of from, so
// moving each key back past the larger ones before it is nearly free; when
// that takes more moves than there are keys, the rest of the work is
// sorting each target's references instead, so that no order of the walks
// costs more than a sort.
void orderWithinTargets(std::vector<std::uint64_t>& keys) {
    std::uint64_t* const k = keys.data();
    const std::size_t n = keys.size();
    std::size_t movesLeft = n + 256;
    for (std::size_t i = 1; i < n; ++i) {
        const std::uint64_t key = k[i];
        if (k[i - 1] <= key) continue;
        std::size_t j = i;
        // Keys of a lower target are lower, so the move stops inside the target's run.
        do {
            k[j] = k[j - 1];
            --j;
        } while (j > 0 && k[j - 1] > key && --movesLeft > 0);
        k[j] = key;
        if (movesLeft == 0) {
            sortEachTarget(keys);
            return;
        }
    }
}

// A radix sort of the keys by target, a byte at a time from the lower, in
// counting passes that keep the order of what was noted; scratch holds the
// keys between them.
void sortByTarget(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch) {
    const std::size_t n = keys.size();
    std::array<std::uint32_t, 256> low{};
    std::array<std::uint32_t, 256> high{};
    for (const std::uint64_t key : keys) {
        ++low[(key >> 24) & 0xFF];
        ++high[(key >> 32) & 0xFF];
    }
    std::uint32_t lowAt = 0;
    std::uint32_t highAt = 0;
    for (std::size_t b = 0; b < 256; ++b) {
        lowAt += std::exchange(low[b], lowAt);
        highAt += std::exchange(high[b], highAt);
    }
    scratch.resize(n);
    std::uint64_t* const byLow = scratch.data();
    for (const std::uint64_t key : keys) byLow[low[(key >> 24) & 0xFF]++] = key;
    std::uint64_t* const byTarget = keys.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t key = byLow[i];
        byTarget[high[(key >> 32) & 0xFF]++] = key;
    }
}

}  // namespace

// The keys put in order of target, by the radix sort unless the walks
// noted them in that order or against it; then the references are kept
// with the doubles dropped, each target's put in order of from and kind
// first when the walks noted them out of that order. Linear in the
// references, with no table the size of the address space.
void References::settle() const {
    if (noted_.empty()) return;
    // Whatever was sorted before goes back in with the new ones.
    for (std::size_t i = 0; i < targets_.size(); ++i) noted_.push_back(keyOf(targets_[i], references_[i]));
    const std::size_t n = noted_.size();
    // A walk down a chain of calls notes against the order of the targets.
    auto below = [](std::uint64_t a, std::uint64_t b) { return a >> 24 < b >> 24; };
    auto above = [](std::uint64_t a, std::uint64_t b) { return a >> 24 > b >> 24; };
    if (!std::is_sorted(noted_.begin(), noted_.end(), below)) {
        if (std::is_sorted(noted_.begin(), noted_.end(), above))
            std::reverse(noted_.begin(), noted_.end());
        else
            sortByTarget(noted_, scratch_);
    }
    const std::uint64_t* const byTarget = noted_.data();
    targets_.resize(n);
    references_.resize(n);
    // Kept in order with the doubles dropped; false, with nothing kept, on
    // meeting references of a target out of the order of from and kind.
    std::size_t kept = 0;
    auto keep = [&] {
        kept = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t key = byTarget[i];
            if (i > 0 && key <= byTarget[i - 1]) {
                if (key == byTarget[i - 1]) continue;  // a double
                return false;
            }
            const auto target = static_cast<std::uint16_t>(key >> 24);
            targets_[kept] = target;
            references_[kept] = {static_cast<Address>((key >> 8) & 0xFFFF), static_cast<ReferenceKind>(key & 0xFF)};
            ++kept;
        }
        return true;
    };
    if (!keep()) {
        orderWithinTargets(noted_);
        keep();
    }
    noted_.clear();
    targets_.resize(kept);
    references_.resize(kept);
    // Where each page starts, found by halving: a few steps for each of 257.
    for (std::size_t p = 0; p < pageFirst_.size(); ++p)
        pageFirst_[p] = static_cast<std::uint32_t>(
            std::lower_bound(targets_.begin(), targets_.end(), static_cast<std::uint32_t>(p << 8),
                             [](std::uint16_t t, std::uint32_t first) { return t < first; }) -
            targets_.begin());
    hint_ = 0;
}

std::size_t References::find(std::uint16_t key) const {
    const auto page = static_cast<std::size_t>(key >> 8);
    return static_cast<std::size_t>(std::lower_bound(targets_.begin() + pageFirst_[page],
                                                     targets_.begin() + pageFirst_[page + 1], key) -
                                    targets_.begin());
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
