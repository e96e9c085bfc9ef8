// What the user (or a deeper analysis) tells the listing that tracing alone
// cannot see: code starts and ranges, data ranges and how to list them,
// names for addresses and comment lines. Every list keeps the order the
// entries were given in; where two ranges overlap, the later one wins.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tape/memory_image.h"

namespace tapelist {

enum class RangeKind : std::uint8_t {
    code,      // traced from its first address and from every address no instruction covers
    bytes,     // data, never decoded, bytesPerLine bytes to a DB line
    text,      // data: runs of printable ASCII as DB 'text', other bytes as DB $xx
    words,     // data: DW lines, words that name a labelled address written as the label
    pointers,  // as words, and every word inside the tape is code, traced
};

// Where an entry came from, for error messages: "game.ctl:12".
struct GuideOrigin {
    std::string file;
    int line = 0;
};

inline constexpr int kDefaultBytesPerLine = 8;
inline constexpr int kMostBytesPerLine = 64;

struct GuideRange {
    RangeKind kind = RangeKind::code;
    Address first = 0;
    Address last = 0;  // included; first == last for a single address
    int bytesPerLine = kDefaultBytesPerLine;  // bytes only: 1..kMostBytesPerLine
    GuideOrigin origin;
};

struct GuideName {
    Address address = 0;
    std::string name;
    GuideOrigin origin;
};

struct GuideComment {
    Address address = 0;
    std::string text;  // without the "; ", in UTF-8 or ASCII as given
    GuideOrigin origin;
};

struct Guide {
    std::vector<GuideRange> ranges;
    std::vector<GuideName> names;  // a later name for the same address replaces the earlier
    std::vector<GuideComment> comments;
    bool deep = false;  // the "deep" directive: AnalysisOptions::deep
    bool text = false;  // the "text" directive: text runs in every data byte

    bool empty() const { return ranges.empty() && names.empty() && comments.empty(); }
};

}  // namespace tapelist
