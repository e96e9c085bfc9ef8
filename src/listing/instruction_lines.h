// The lines of one decoded instruction: markers for labels on its inner
// bytes, the instruction line, and under option A or B one operand-byte
// line for each operand byte.
#pragma once

#include "listing/listing_context.h"

namespace tapelist {

// Appends the lines of the instruction at a and returns its length.
std::int32_t writeInstruction(const ListingContext& context, Address a);

}  // namespace tapelist
