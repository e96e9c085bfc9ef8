#include "analysis/guide_layout.h"

#include <algorithm>
#include <bit>

namespace tapelist {
namespace {


std::uint8_t marksOf(RangeKind kind) {
    return kind != RangeKind::code ? GuideLayout::kDecided | GuideLayout::kData : GuideLayout::kDecided;
}

// Paints each address with the last range that covers it, in owner (the
// range's index) and in marks (kDecided, and kData for a data range); owner
// is left as it is where no range decides. The ranges are taken
// from the last to the first and each paints only what is still
// unpainted; "next" links every painted address to the next unpainted one,
// so the work is linear in the ranges and the address space.
void paintOwners(const GuideList<GuideRange>& ranges, std::int32_t* owner, std::vector<std::uint8_t>& marks) {
    marks.assign(kAddressSpace + 2, 0);
    // Ranges that cover little more than the space between them are painted
    // in order, each over the earlier ones.
    constexpr std::int64_t kLittle = 4 * std::int64_t{kAddressSpace};
    std::int64_t covered = 0;
    for (const GuideRange& range : ranges) {
        if (range.first <= range.last) covered += std::int64_t{range.last} - range.first + 1;
        if (covered > kLittle) break;
    }
    if (covered <= kLittle) {
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const GuideRange& range = ranges[i];
            if (range.last < range.first) continue;  // every range's addresses lie in the space
            const auto first = static_cast<std::ptrdiff_t>(range.first);
            const auto end = static_cast<std::ptrdiff_t>(range.last) + 1;
            std::fill(owner + first, owner + end, static_cast<std::int32_t>(i));
            std::fill(marks.begin() + first, marks.begin() + end, marksOf(range.kind));
        }
        return;
    }
    // The last range is painted at once, before any link is made: one over
    // the whole space decides every address alone.
    const std::size_t final = ranges.size() - 1;
    const GuideRange& finalRange = ranges[final];
    std::int32_t unpainted = kAddressSpace;
    if (finalRange.first <= finalRange.last) {
        const auto first = static_cast<std::ptrdiff_t>(finalRange.first);
        const auto end = static_cast<std::ptrdiff_t>(finalRange.last) + 1;
        std::fill(owner + first, owner + end, static_cast<std::int32_t>(final));
        std::fill(marks.begin() + first, marks.begin() + end, marksOf(finalRange.kind));
        unpainted -= static_cast<std::int32_t>(end - first);
    }
    if (unpainted == 0) return;
    std::vector<std::int32_t> links(kAddressSpace + 1);
    // The tables through pointers held in locals: a store into the marks
    // might be to anything, and the lists' own pointers would be read
    // again after each.
    std::int32_t* const next = links.data();
    std::uint8_t* const marked = marks.data();
    const GuideRange* const given = ranges.data();
    // Each painted address links to the next one.
    for (std::int32_t a = 0; a <= kAddressSpace; ++a) next[a] = marked[a] != 0 ? a + 1 : a;
    auto find = [next](std::int32_t a) {
        std::int32_t root = a;
        while (next[root] != root) root = next[root];
        while (next[a] != root) {
            const std::int32_t up = next[a];
            next[a] = root;
            a = up;
        }
        return root;
    };
    // Once every address is painted, the earlier ranges decide nothing; nor
    // does a range inside the one after it (large files repeat ranges).
    // The last range not passed over, the final one at first:
    std::int32_t laterFirst = finalRange.first, laterLast = finalRange.last;
    for (std::size_t i = final; i-- > 0 && unpainted > 0;) {
        const GuideRange& range = given[i];
        if (range.last < range.first) continue;  // every range's addresses lie in the space
        if (laterFirst <= range.first && range.last <= laterLast) continue;
        laterFirst = range.first;
        laterLast = range.last;
        const Address last = range.last;
        for (std::int32_t a = find(range.first); a <= last; a = find(a)) {
            owner[a] = static_cast<std::int32_t>(i);
            marked[a] = marksOf(range.kind);
            next[a] = a + 1;
            --unpainted;
        }
    }
}

}  // namespace

GuideLayout::GuideLayout(const Guide& guide) : guide_(&guide) {
    if (!guide.ranges.empty()) {
        // Only the addresses some range decides are written and read: the
        // owners need no first filling.
        owner_ = std::make_unique_for_overwrite<std::int32_t[]>(kAddressSpace);
        paintOwners(guide.ranges, owner_.get(), marks_);
    }

    if (!guide.names.empty()) {
        // A bit for each named address and the index of its entry, a later
        // entry over the earlier; only the named addresses' indices are
        // written and read, in address order as the bits give them.
        named_.assign(kAddressSpace / 64, 0);
        entryOf_ = std::make_unique_for_overwrite<std::uint32_t[]>(kAddressSpace);
        for (std::size_t i = 0; i < guide.names.size(); ++i) {
            const Address a = guide.names[i].address();
            if (a < 0 || a >= kAddressSpace) continue;
            named_[static_cast<std::size_t>(a) / 64] |= std::uint64_t{1} << (a % 64);
            entryOf_[static_cast<std::size_t>(a)] = static_cast<std::uint32_t>(i);
        }
        for (const std::uint64_t bits : named_) names_ += static_cast<std::size_t>(std::popcount(bits));
        for (const GuideName& named : names()) hasMeanings_ = hasMeanings_ || named.meaningListed();
    }

    if (!guide.comments.empty()) comments_ = CommentIndex(guide.comments);
    if (!guide.lineComments.empty()) lineComments_ = CommentIndex(guide.lineComments);

    if (!guide.numbers.empty()) numbers_.assign(kAddressSpace / 64, 0);
    for (const GuideNumber& number : guide.numbers)
        if (number.address >= 0 && number.address < kAddressSpace)
            numbers_[static_cast<std::size_t>(number.address) / 64] |= std::uint64_t{1} << (number.address % 64);
}

Address CommentIndex::nextFromWordAfter(Address a) const {
    if (count_ == 0 || a >= kAddressSpace) return kAddressSpace;
    if (a < 0) return nextFrom(0);
    for (std::size_t word = static_cast<std::size_t>(a) / 64 + 1; word < bits_.size(); ++word)
        if (bits_[word] != 0) return static_cast<Address>(word * 64) + std::countr_zero(bits_[word]);
    return kAddressSpace;
}

CommentIndex::CommentIndex(std::span<const GuideComment> comments) : list_(comments.data()), count_(comments.size()) {
    if (comments.empty()) return;
    bits_.assign(kAddressSpace / 64, 0);
    // A few comments (those the deep analysis adds, most often) are sorted
    // and found by a search; many are counted into place, in time linear in
    // the comments and the address space. Either way a list in address
    // order is taken as it is. Every comment's address lies in the space.
    if (comments.size() < 4096) {
        bool inOrder = true;
        for (std::size_t i = 0; i < comments.size(); ++i) {
            const Address a = comments[i].address();
            bits_[static_cast<std::size_t>(a) / 64] |= std::uint64_t{1} << (a % 64);
            inOrder = inOrder && (i == 0 || comments[i - 1].address() <= a);
        }
        if (inOrder) return;
        std::uint32_t* const order = makeOrder();
        for (std::size_t i = 0; i < comments.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
        std::stable_sort(order, order + comments.size(), [&](std::uint32_t x, std::uint32_t y) {
            return comments[x].address() < comments[y].address();
        });
        return;
    }
    // The comments of each address counted, start[a + 1] for a, noting
    // whether they come in address order already.
    start_.assign(kAddressSpace + 1, 0);
    Address previous = 0;
    bool inOrder = true;
    for (const GuideComment& comment : comments) {
        const Address a = comment.address();
        inOrder = inOrder && previous <= a;
        previous = a;
        ++start_[static_cast<std::size_t>(a) + 1];
    }
    for (std::size_t word = 0; word < bits_.size(); ++word) {
        std::uint64_t bits = 0;
        for (std::size_t bit = 0; bit < 64; ++bit) bits |= std::uint64_t{start_[word * 64 + bit + 1] != 0} << bit;
        bits_[word] = bits;
    }
    for (std::size_t a = 1; a < start_.size(); ++a) start_[a] += start_[a - 1];
    if (inOrder) return;
    // Each comment goes to where its address's next one goes, start[a],
    // which then moves on; afterwards start[a] is where a + 1's begin, and
    // the table moves up by one address. Every place of the order is
    // written once, so it is made without a first filling.
    std::uint32_t* const order = makeOrder();
    std::uint32_t* const start = start_.data();
    for (std::size_t i = 0; i < comments.size(); ++i)
        order[start[static_cast<std::size_t>(comments[i].address())]++] = static_cast<std::uint32_t>(i);
    std::copy_backward(start_.begin(), start_.end() - 1, start_.end());
    start_[0] = 0;
}

std::uint32_t* CommentIndex::makeOrder() {
    order_ = platform::LargeBuffer(count_ * sizeof(std::uint32_t));
    return reinterpret_cast<std::uint32_t*>(order_.data());
}

CommentRun CommentIndex::searched(Address first, Address last) const {
    if (count_ == 0 || last < first) return {};
    // The first place whose address is first or more, then on while within last.
    std::size_t from = 0;
    for (std::size_t count = count_; count > 0;) {
        const std::size_t half = count / 2;
        if (addressAt(from + half) < first) {
            from += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    std::size_t to = from;
    while (to < count_ && addressAt(to) <= last) ++to;
    return run(from, to);
}

}  // namespace tapelist
