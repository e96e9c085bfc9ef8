// The lines of one decoded instruction: markers for labels on its inner
// bytes, the instruction line, and under option A or B one operand-byte
// line for each operand byte.
#pragma once

#include "listing/listing_context.h"

namespace tapelist {

class PlaceNames;

// Appends the lines of the instruction at a and returns its length. With
// places (under --xref) a marker of a label inside the instruction follows
// the comment lines that name who refers to that label.
std::int32_t writeInstruction(const ListingContext& context, Address a, const PlaceNames* places = nullptr);
// The same for a caller that knows writesPlainLines() of the run: the body
// walk, which asks once for all its lines.
std::int32_t writeInstruction(const ListingContext& context, Address a, const PlaceNames* places, bool plainLines);

}  // namespace tapelist
