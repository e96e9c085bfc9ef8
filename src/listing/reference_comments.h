// The comment lines before a label that name every place referring to it,
// grouped by kind: "; called from: Main+5, L4100", "; read by: L4010+3".
// A place is named by the nearest label at or before it and an offset.
#pragma once

#include <cstdint>
#include <vector>

#include "listing/listing_context.h"

namespace tapelist {

// For every address of the tape, the nearest address at or before it that
// a place can be named by: a label or name inside the tape, START where the
// run address has no label, or Begin_ at the start where nothing else is.
class PlaceNames {
public:
    explicit PlaceNames(const ListingContext& context);
    // "Main+5", "L4100", "START+2"; "$F809" for a place outside the tape.
    void append(LineText& text, const ListingContext& context, Address place) const;

private:
    // By offset from the start: the offset of the nearest such address.
    std::vector<std::uint16_t> nearest_;
};

// Writes the comment lines for the references to target, none when nothing
// refers to it. A line that would pass 100 characters goes on in a line
// of its own.
void writeReferenceComments(const ListingContext& context, const PlaceNames& places, Address target);

}  // namespace tapelist
