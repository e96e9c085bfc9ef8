// The guide resolved for lookups by address: which range decides each
// address (the later of two overlapping ranges), the name of each named
// address with its meaning, the comment lines before it, the comments at
// the end of its line and whether its operand or word stays a number.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analysis/guide.h"

namespace tapelist {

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
    bool hasNames() const { return !names_.empty(); }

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

    // The name given to a, or null.
    const std::string_view* nameAt(Address a) const {
        const Named* named = namedAt(a);
        return named != nullptr ? named->name : nullptr;
    }
    // The meaning the listing writes for the name given to a ("l A NAME ;
    // TEXT"), or null.
    const std::string_view* listedMeaningAt(Address a) const {
        const Named* named = namedAt(a);
        return named != nullptr && named->meaningListed ? named->meaning : nullptr;
    }
    // Every named address with its name, in address order; the meaning and
    // origin are those of the name in force.
    struct Named {
        Address address;
        const std::string_view* name;
        const std::string_view* meaning;  // empty when none was given
        const GuideOrigin* origin;
        bool meaningListed;          // given on the l line: the listing writes it
    };
    std::span<const Named> names() const { return names_; }
    // The name and meaning given to a, or null.
    const Named* namedAt(Address a) const;

    // The comment lines at a, in the order given. An address of the space
    // without one costs a look at its bit.
    std::span<const GuideComment* const> commentsAt(Address a) const {
        if (comments_.empty() || withoutComment(commented_, a)) return {};
        return standingAt(comments_, commentStart_, a);
    }
    // The comment lines at first..last, in address order and at each
    // address in the order given.
    std::span<const GuideComment* const> commentsIn(Address first, Address last) const;
    bool hasComments() const { return !comments_.empty(); }
    // Whether an address of first..last may have comment lines: a look at
    // a bit of each (an address outside the space may).
    bool hasCommentsIn(Address first, Address last) const {
        if (comments_.empty()) return false;
        for (Address a = first; a <= last; ++a)
            if (!withoutComment(commented_, a)) return true;
        return false;
    }

    // The end-of-line comments at a, in the order given.
    std::span<const GuideComment* const> lineCommentsAt(Address a) const {
        if (lineComments_.empty() || withoutComment(lineCommented_, a)) return {};
        return standingAt(lineComments_, lineCommentStart_, a);
    }
    bool hasLineComments() const { return !lineComments_.empty(); }
    // The end-of-line comments in address order.
    std::span<const GuideComment* const> lineComments() const { return lineComments_; }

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
    static bool withoutComment(const std::vector<std::uint64_t>& commented, Address a) {
        return a >= 0 && a < kAddressSpace && (commented[static_cast<std::size_t>(a) / 64] >> (a % 64) & 1) == 0;
    }
    // The comments of a sorted list that stand at a, found from where each
    // address's start (start, when there are many) or else by a search.
    static std::span<const GuideComment* const> standingAt(const std::vector<const GuideComment*>& sorted,
                                                           const std::vector<std::uint32_t>& start, Address a);

    const Guide* guide_ = nullptr;
    // Per address: the index of the deciding range, where marks_ has kDecided.
    std::unique_ptr<std::int32_t[]> owner_;
    std::vector<std::uint8_t> marks_;  // per address: kDecided, kData; 2 bytes of 0 after
    std::vector<Named> names_;           // sorted by address, one per address
    std::vector<std::uint64_t> named_;   // a bit per address that has a name
    std::vector<std::uint32_t> namedBefore_;  // per word of named_: the names of the words before it
    std::vector<const GuideComment*> comments_;  // sorted by address, stable
    std::vector<const GuideComment*> lineComments_;  // sorted by address, stable
    std::vector<std::uint64_t> commented_;      // a bit per address with a comment line; empty without
    std::vector<std::uint64_t> lineCommented_;  // the same for end-of-line comments
    // For many comments: per address and one past the last, where its
    // comments start in comments_ (lineComments_); empty for few.
    std::vector<std::uint32_t> commentStart_;
    std::vector<std::uint32_t> lineCommentStart_;
    std::vector<std::uint64_t> numbers_;  // a bit per address given with "n"; empty without
    bool hasMeanings_ = false;
};

// The layout of the empty guide, for whatever has no guide of its own.
inline const GuideLayout kNoGuide{};

}  // namespace tapelist
