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
void sortByTarget(std::vector<std::uint64_t>& keys, std::uint64_t* scratch) {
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
    std::uint64_t* const byLow = scratch;
    for (const std::uint64_t key : keys) byLow[low[(key >> 24) & 0xFF]++] = key;
    std::uint64_t* const byTarget = keys.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t key = byLow[i];
        byTarget[high[(key >> 32) & 0xFF]++] = key;
    }
}

// What keepInOrder() returns on meeting a key below the one before in
// target and from.
constexpr std::size_t kNotInOrder = ~std::size_t{0};

// Keeps the keys, if they are in order of target and from read forwards
// (step 1) or from the last (step -1), as the references, with the doubles
// dropped; kNotInOrder, with what was kept of no use, when they are not.
// Only the kinds of one place may be out of order (as noted): a kind below
// the last one kept goes in among that place's, of which there are at most
// as many as kinds. Returns the number kept.
template <int step>
std::size_t keepInOrder(const std::uint64_t* keys, std::size_t n, std::uint16_t* targets, Reference* references) {
    if (n == 0) return 0;
    const std::uint64_t* key = step > 0 ? keys : keys + n - 1;
    const std::uint64_t* const end = step > 0 ? keys + n : keys - 1;
    std::uint64_t last = *key;  // the highest key kept
    targets[0] = static_cast<std::uint16_t>(last >> 24);
    references[0] = {static_cast<Address>((last >> 8) & 0xFFFF), static_cast<ReferenceKind>(last & 0xFF)};
    std::size_t kept = 1;
    for (key += step; key != end; key += step) {
        const std::uint64_t k = *key;
        if (k > last) {
            // Field by field: the compiler builds a whole Reference slowly.
            targets[kept] = static_cast<std::uint16_t>(k >> 24);
            references[kept].from = static_cast<Address>((k >> 8) & 0xFFFF);
            references[kept].kind = static_cast<ReferenceKind>(k & 0xFF);
            ++kept;
            last = k;
            continue;
        }
        if (k == last) continue;  // a double
        if (k >> 8 != last >> 8) return kNotInOrder;
        // The same target and place as the last kept, a lower kind.
        const auto kind = static_cast<ReferenceKind>(k & 0xFF);
        const Address from = references[kept - 1].from;
        const std::uint16_t target = targets[kept - 1];
        auto samePlace = [&](std::size_t at) { return targets[at] == target && references[at].from == from; };
        std::size_t at = kept - 1;
        while (at > 0 && samePlace(at - 1) && references[at - 1].kind > kind) --at;
        if (at > 0 && samePlace(at - 1) && references[at - 1].kind == kind) continue;  // a double
        std::copy_backward(references + at, references + kept, references + kept + 1);
        references[at] = {from, kind};
        targets[kept] = target;
        ++kept;
    }
    return kept;
}

}  // namespace

// The references kept as noted when the walks noted them in order of
// target and from or against it (a walk down a chain of calls notes each
// target below the one before); else the keys put in order of target by
// the radix sort, each target's in order of from and kind, and kept. The
// doubles are dropped. Linear in the references, with no table the size of
// the address space.
void References::settle() const {
    if (noted_.empty()) return;
    // Whatever was sorted before goes back in with the new ones.
    for (std::size_t i = 0; i < targets_.size(); ++i) noted_.push_back(keyOf(targets_[i], references_[i]));
    const std::size_t n = noted_.size();
    targets_.resize(n);
    references_.resize(n);
    std::size_t kept = keepInOrder<1>(noted_.data(), n, targets_.data(), references_.data());
    if (kept == kNotInOrder) kept = keepInOrder<-1>(noted_.data(), n, targets_.data(), references_.data());
    if (kept == kNotInOrder) {
        if (scratchSize_ < n) {
            scratch_ = std::make_unique_for_overwrite<std::uint64_t[]>(n);
            scratchSize_ = n;
        }
        sortByTarget(noted_, scratch_.get());
        orderWithinTargets(noted_);
        kept = keepInOrder<1>(noted_.data(), n, targets_.data(), references_.data());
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
    return (noted_.capacity() + scratchSize_) * sizeof(std::uint64_t) +
           targets_.capacity() * sizeof(std::uint16_t) + references_.capacity() * sizeof(Reference);
}

}  // namespace tapelist
