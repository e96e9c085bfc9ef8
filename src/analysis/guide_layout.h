// The guide resolved for lookups by address: which range decides each
// address (the later of two overlapping ranges), the name of each named
// address with its meaning, the comment lines before it, the comments at
// the end of its line and whether its operand or word stays a number.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <bit>
#include <span>
#include <string>
#include <vector>

#include "analysis/guide.h"

namespace tapelist {

// Some of a guide's comments in address order, at each address in the
// order given: a stretch of an order of the list (indices into it), or of
// the list itself where it came in address order. Its items are pointers
// to the comments.
class CommentRun {
public:
    class Iterator {
    public:
        using value_type = const GuideComment*;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const GuideComment* list, const std::uint32_t* order, std::size_t at)
            : list_(list), order_(order), at_(at) {}
        const GuideComment* operator*() const { return list_ + (order_ != nullptr ? order_[at_] : at_); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        const GuideComment* list_ = nullptr;
        const std::uint32_t* order_ = nullptr;
        std::size_t at_ = 0;
    };

    CommentRun() = default;
    // The items first..end-1 of the order, or of the list without one.
    CommentRun(const GuideComment* list, const std::uint32_t* order, std::size_t first, std::size_t end)
        : list_(list), order_(order), first_(first), end_(end) {}

    bool empty() const { return first_ == end_; }
    std::size_t size() const { return end_ - first_; }
    const GuideComment* operator[](std::size_t i) const { return *Iterator(list_, order_, first_ + i); }
    const GuideComment* front() const { return (*this)[0]; }
    Iterator begin() const { return {list_, order_, first_}; }
    Iterator end() const { return {list_, order_, end_}; }

private:
    const GuideComment* list_ = nullptr;
    const std::uint32_t* order_ = nullptr;
    std::size_t first_ = 0;
    std::size_t end_ = 0;
};

// A list of comments laid out by address: a bit for each address of the
// space that has one, the order of the list by address (none when the
// list is in address order already) and, for many comments, where each
// address's start in that order.
class CommentIndex {
public:
    CommentIndex() = default;
    // The list must outlive the index and stay where it is.
    explicit CommentIndex(std::span<const GuideComment> comments);

    bool empty() const { return count_ == 0; }
    // Whether a has no comment: a look at its bit (an address outside the
    // space may have one).
    bool withoutAt(Address a) const {
        return a >= 0 && a < kAddressSpace && (bits_[static_cast<std::size_t>(a) / 64] >> (a % 64) & 1) == 0;
    }
    // The first address of the space from a on that has comments;
    // kAddressSpace when none has. Most often in a's own word of bits.
    Address nextFrom(Address a) const {
        if (a >= 0 && a < kAddressSpace) {
            const std::uint64_t bits = bits_[static_cast<std::size_t>(a) / 64] & (~std::uint64_t{0} << (a % 64));
            if (bits != 0) return (a & ~Address{63}) + std::countr_zero(bits);
        }
        return nextFromWordAfter(a);
    }
    // The comments at first..last: from the start table when there is one.
    CommentRun in(Address first, Address last) const {
        if (!start_.empty() && first >= 0 && first <= last && last < kAddressSpace)
            return run(start_[static_cast<std::size_t>(first)], start_[static_cast<std::size_t>(last) + 1]);
        return searched(first, last);
    }
    // Every comment.
    CommentRun all() const { return run(0, count_); }

private:
    // nextFrom() past a's word of bits.
    Address nextFromWordAfter(Address a) const;
    // in() by a search of the order.
    CommentRun searched(Address first, Address last) const;
    CommentRun run(std::size_t first, std::size_t end) const {
        return {list_, order(), first, end};
    }
    // The address of the comment at place i of the order.
    Address addressAt(std::size_t i) const {
        const std::uint32_t* const places = order();
        return list_[places == nullptr ? i : places[i]].address();
    }
    // The order by address, null when the list is in address order.
    const std::uint32_t* order() const { return reinterpret_cast<const std::uint32_t*>(order_.data()); }
    // An order for every comment, its places not yet written.
    std::uint32_t* makeOrder();

    const GuideComment* list_ = nullptr;
    std::size_t count_ = 0;
    std::vector<std::uint64_t> bits_;
    // The places of the list in address order, in a block left unfilled
    // (see platform/large_blocks.h); none when the list is in address order.
    platform::LargeBuffer order_;
    // Per address and one past the last, where its comments start in the
    // order; empty for few comments, which are found by a search.
    std::vector<std::uint32_t> start_;
};

// The entries of the names in force, in address order: a walk over the
// bits of the named addresses, each with the index of its entry in the
// guide's names.
class NamedRun {
public:
    class Iterator {
    public:
        using value_type = GuideName;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const NamedRun& run, std::size_t word)
            : bits_(run.bits_), entryOf_(run.entryOf_), entries_(run.entries_), words_(run.words_), word_(word) {
            if (word_ < words_) left_ = bits_[word_];
            settle();
        }
        const GuideName& operator*() const {
            return entries_[entryOf_[word_ * 64 + static_cast<std::size_t>(std::countr_zero(left_))]];
        }
        const GuideName* operator->() const { return &**this; }
        Iterator& operator++() {
            left_ &= left_ - 1;
            settle();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return word_ == other.word_ && left_ == other.left_; }

    private:
        // On to the next word with a bit, or to the end.
        void settle() {
            while (left_ == 0 && word_ < words_)
                if (++word_ < words_) left_ = bits_[word_];
        }
        const std::uint64_t* bits_ = nullptr;
        const std::uint32_t* entryOf_ = nullptr;
        const GuideName* entries_ = nullptr;
        std::size_t words_ = 0;
        std::size_t word_ = 0;
        std::uint64_t left_ = 0;  // the bits of word_ not yet visited
    };

    NamedRun() = default;
    // bits: a bit for each named address, words of them; entryOf: for each
    // named address, the index of its entry in entries; count: the bits.
    NamedRun(const std::uint64_t* bits, std::size_t words, const std::uint32_t* entryOf, const GuideName* entries,
             std::size_t count)
        : bits_(bits), words_(words), entryOf_(entryOf), entries_(entries), count_(count) {}

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, words_}; }

private:
    const std::uint64_t* bits_ = nullptr;
    std::size_t words_ = 0;
    const std::uint32_t* entryOf_ = nullptr;
    const GuideName* entries_ = nullptr;
    std::size_t count_ = 0;
};

class GuideLayout {
public:
    // What the marks of an address say: a range decides it, a data range does.
    static constexpr std::uint8_t kDecided = 1;
    static constexpr std::uint8_t kData = 2;

    // A layout of an empty guide: no ranges, names or comments.
    GuideLayout() = default;
    // The guide must outlive the layout.
    explicit GuideLayout(const Guide& guide);

    bool hasRanges() const { return !marks_.empty(); }
    // The guide's ranges in the order given (empty for the empty layout).
    std::span<const GuideRange> ranges() const {
        return guide_ == nullptr ? std::span<const GuideRange>{} : std::span<const GuideRange>(guide_->ranges);
    }
    bool hasNames() const { return names_ != 0; }

    // The range that decides how a is listed, or null.
    const GuideRange* rangeAt(Address a) const {
        if (marks_.empty() || a < 0 || a >= kAddressSpace || (marks_[static_cast<std::size_t>(a)] & kDecided) == 0)
            return nullptr;
        return &guide_->ranges[static_cast<std::size_t>(owner_[static_cast<std::size_t>(a)])];
    }
    // The last address of the run from a that the same range decides (a
    // itself when no range does). Data lines and words are laid out per run.
    Address runEnd(Address a) const {
        const GuideRange* range = rangeAt(a);
        if (range == nullptr) return a;
        Address last = a;
        while (last < range->last && rangeAt(last + 1) == range) ++last;
        return last;
    }
    // Whether a lies in a data range (bytes, text, words or pointers).
    bool isData(Address a) const {
        return !marks_.empty() && a >= 0 && a < kAddressSpace && (marks_[static_cast<std::size_t>(a)] & kData) != 0;
    }
    // Whether any of the length bytes from a lies in a data range.
    bool touchesData(Address a, std::int32_t length) const {
        if (marks_.empty()) return false;
        // An instruction's one to three bytes, read at once: two zero bytes
        // pad the marks past the last address.
        if (a >= 0 && a < kAddressSpace && length >= 1 && length <= 3) {
            const std::uint8_t* at = marks_.data() + a;
            return ((at[0] | (length > 1 ? at[1] : 0) | (length > 2 ? at[2] : 0)) & kData) != 0;
        }
        for (std::int32_t i = 0; i < length; ++i)
            if (isData(a + i)) return true;
        return false;
    }

    // The name given to a; empty for none (a name given is never empty).
    std::string_view nameAt(Address a) const {
        const GuideName* named = namedAt(a);
        return named != nullptr ? named->name() : std::string_view();
    }
    // The entry of the name given to a whose meaning the listing writes
    // ("l A NAME ; TEXT"), or null.
    const GuideName* listedMeaningAt(Address a) const {
        const GuideName* named = namedAt(a);
        return named != nullptr && named->meaningListed() ? named : nullptr;
    }
    // The entries of the names in force, in address order.
    NamedRun names() const {
        if (names_ == 0) return {};
        return {named_.data(), named_.size(), entryOf_.get(), guide_->names.data(), names_};
    }
    // The entry of the name in force at a, or null.
    const GuideName* namedAt(Address a) const {
        if (names_ == 0 || a < 0 || a >= kAddressSpace) return nullptr;
        if ((named_[static_cast<std::size_t>(a) / 64] >> (a % 64) & 1) == 0) return nullptr;
        return &guide_->names[entryOf_[static_cast<std::size_t>(a)]];
    }

    // The comment lines at a, in the order given. An address of the space
    // without one costs a look at its bit.
    CommentRun commentsAt(Address a) const {
        if (comments_.empty() || comments_.withoutAt(a)) return {};
        return comments_.in(a, a);
    }
    // The comment lines at first..last, in address order and at each
    // address in the order given.
    CommentRun commentsIn(Address first, Address last) const { return comments_.in(first, last); }
    bool hasComments() const { return !comments_.empty(); }
    // The number of comment lines.
    std::size_t commentCount() const { return comments_.all().size(); }
    // Whether an address of first..last may have comment lines: a look at
    // a bit of each (an address outside the space may).
    bool hasCommentsIn(Address first, Address last) const {
        if (comments_.empty()) return false;
        for (Address a = first; a <= last; ++a)
            if (!comments_.withoutAt(a)) return true;
        return false;
    }
    // The first address from a on that has comment lines; kAddressSpace
    // when none has (addresses outside the space are not looked at).
    Address nextCommentFrom(Address a) const { return comments_.empty() ? kAddressSpace : comments_.nextFrom(a); }

    // Where a comment line, or an end-of-line comment, of the guide was given.
    GuideOrigin commentOrigin(const GuideComment* comment) const { return guide_->comments.originOf(comment); }
    GuideOrigin lineCommentOrigin(const GuideComment* comment) const { return guide_->lineComments.originOf(comment); }

    // The end-of-line comments at a, in the order given.
    CommentRun lineCommentsAt(Address a) const {
        if (lineComments_.empty() || lineComments_.withoutAt(a)) return {};
        return lineComments_.in(a, a);
    }
    bool hasLineComments() const { return !lineComments_.empty(); }
    // The end-of-line comments in address order.
    CommentRun lineComments() const { return lineComments_.all(); }

    // Whether "n a" was given: the operand or word at a stays a number.
    bool isNumber(Address a) const {
        return !numbers_.empty() && a >= 0 && a < kAddressSpace &&
               (numbers_[static_cast<std::size_t>(a) / 64] >> (a % 64) & 1) != 0;
    }
    bool hasNumbers() const { return !numbers_.empty(); }
    // The "n" entries in the order given.
    std::span<const GuideNumber> numbers() const {
        return guide_ == nullptr ? std::span<const GuideNumber>{} : std::span<const GuideNumber>(guide_->numbers);
    }
    // Whether a name in force has a meaning the listing writes.
    bool hasMeanings() const { return hasMeanings_; }

private:
    const Guide* guide_ = nullptr;
    // Per address: the index of the deciding range, where marks_ has kDecided.
    std::unique_ptr<std::int32_t[]> owner_;
    std::vector<std::uint8_t> marks_;  // per address: kDecided, kData; 2 bytes of 0 after
    std::size_t names_ = 0;             // the named addresses
    std::vector<std::uint64_t> named_;  // a bit for each address that has a name
    // For each address with a bit in named_: the index of its entry in the
    // guide's names (a later entry for the address over the earlier).
    std::unique_ptr<std::uint32_t[]> entryOf_;
    CommentIndex comments_;
    CommentIndex lineComments_;
    std::vector<std::uint64_t> numbers_;  // a bit per address given with "n"; empty without
    bool hasMeanings_ = false;
};

// The layout of the empty guide, for whatever has no guide of its own.
inline const GuideLayout kNoGuide{};

}  // namespace tapelist
