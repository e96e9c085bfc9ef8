// The comment lines before a label that name every place referring to it,
// grouped by kind: "; called from: Main+5, L4100", "; read by: L4010+3".
// A place is named by the nearest label at or before it and an offset.
#pragma once

#include <cstdint>
#include <vector>

#include "listing/line_text.h"
#include "listing/listing_context.h"

namespace tapelist {

// For every address of the tape, the nearest address at or before it that
// a place can be named by: a label or name inside the tape, START where the
// run address has no label, or Begin_ at the start where nothing else is.
class PlaceNames {
public:
    // The most characters put() writes: a name and "+65535".
    static constexpr std::size_t kLongestPlace = 72;

    explicit PlaceNames(const ListingContext& context);
    // Writes at p "Main+5", "L4100", "START+2"; "$F809" for a place outside
    // the tape. Returns the end of what it wrote.
    char* put(char* p, const ListingContext& context, Address place) const {
        const auto offset = static_cast<std::size_t>(place - start_);
        if (plain_ && place >= start_ && offset < nearest_.size()) {
            const Address label = start_ + nearest_[offset];
            if (context.attributes.at(label).isLabel == 1) {
                *p++ = 'L';
                p = putHex4(p, static_cast<std::uint16_t>(label));
                if (place == label) return p;
                *p++ = '+';
                return putDecimal(p, static_cast<std::uint16_t>(place - label));
            }
        }
        return putNamed(p, context, place);
    }

private:
    // put() for the places that a name, START or Begin_ names, or that lie
    // outside the tape.
    char* putNamed(char* p, const ListingContext& context, Address place) const;

    Address start_ = 0;
    bool plain_ = false;  // the guide names nothing: every label is "L" and its address
    // By offset from the start: the offset of the nearest such address.
    std::vector<std::uint16_t> nearest_;
};

// Writes the comment lines for the references to target, none when nothing
// refers to it. A line that would pass 100 characters goes on in a line
// of its own.
void writeReferenceComments(const ListingContext& context, const PlaceNames& places, Address target);

}  // namespace tapelist
