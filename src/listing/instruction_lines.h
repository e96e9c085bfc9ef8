// The lines of one decoded instruction: markers for labels on its inner
// bytes, the instruction line, and under option A or B one operand-byte
// line for each operand byte.
#pragma once

#include "listing/line_references.h"
#include "listing/listing_context.h"

namespace tapelist {

// Appends the lines of the instruction at a and returns its length.
std::int32_t writeInstruction(const ListingContext& context, Address a);

// The text of the instruction at a as its line shows it ("Call L4010"),
// without columns; returns its length. The operand's place in the text goes
// to references when given.
std::int32_t appendInstructionText(LineText& text, const ListingContext& context, Address a,
                                   LineReferences* references = nullptr);

}  // namespace tapelist
