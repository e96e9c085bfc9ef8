// The tape as the site shows it: the lines of the body (the same cut into
// instructions and data lines as the listing), the kind of each line for
// the memory map, and the page every address is shown on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "listing/listing_context.h"

namespace tapelist {

enum class StretchKind : std::uint8_t { code, data, text, words, graphics, unreached };

// One line of the body. The listing writes a step of the body walk (an
// instruction, or the data lines from one address) at once; a page starts
// only at a step.
struct SiteLine {
    Address first = 0;
    std::int32_t length = 1;
    StretchKind kind = StretchKind::unreached;
    bool startsStep = false;
    bool afterData = false;  // of a step: the walk listed the address before it as data
};

// Consecutive lines of one kind; a labelled data line starts a new one.
struct Stretch {
    Address first = 0;
    Address last = 0;
    StretchKind kind = StretchKind::unreached;
};

class SiteLayout {
public:
    // Each code page shows the steps that start in one aligned block of
    // this many addresses.
    static constexpr Address kPageSpan = 0x800;

    explicit SiteLayout(const ListingContext& context);

    const std::vector<SiteLine>& lines() const { return lines_; }
    const std::vector<Stretch>& stretches() const { return stretches_; }
    // The index of each page's first line, and one past the last line at the end.
    const std::vector<std::size_t>& pageStarts() const { return pageStarts_; }
    std::size_t pageCount() const { return pageStarts_.size() - 1; }

    // Whether an operand or word of some line names a.
    bool named(Address a) const { return a >= 0 && a < kAddressSpace && named_[static_cast<std::size_t>(a)] != 0; }
    // Whether a is a byte of the tape, shown on some page.
    bool shown(Address a) const { return a >= 0 && a < kAddressSpace && shown_[static_cast<std::size_t>(a)] != 0; }
    std::size_t pageOf(Address a) const { return page_[static_cast<std::size_t>(a)]; }
    // "code-4000.html": the file of a page, named by its block.
    std::string pageFile(std::size_t page) const;
    // "code-4000.html#a4010", for a shown address.
    std::string linkTo(Address a) const;

private:
    std::vector<SiteLine> lines_;
    std::vector<Stretch> stretches_;
    std::vector<std::size_t> pageStarts_;
    std::vector<std::uint8_t> page_;   // per address
    std::vector<std::uint8_t> shown_;  // per address
    std::vector<std::uint8_t> named_;  // per address
};

// "code", "data", ...: the CSS class and the word of the legend.
const char* stretchKindName(StretchKind kind);

}  // namespace tapelist
