/*
 * Lists one decoded instruction in the slower cases that the inline writeInstruction() hands over:
 * a label on an operand byte, or lines that are not plain. Markers for inner labels go out first,
 * then the instruction, then any operand-byte lines. The returned length is what the body walk
 * advances by.
 */
#include "listing/instruction_lines.h"

#include "listing/line_composer.h"
#include "listing/reference_comments.h"

namespace tapelist {
namespace {

// An empty line, who refers to the label under --xref, then
// "LABELp1(L4021);" or "LABELp2(...)" through the composer: the label of a
// byte inside the instruction.
void writeInnerLabelMarker(const ListingContext& context, const PlaceNames* places, Address inner, int offset) {
    LineText marker;
    marker.append(offset == 1 ? "LABELp1(" : "LABELp2(");
    appendLabelReference(marker, context, inner);
    marker.append(");");
    context.out.append("\r\n");
    if (places != nullptr) writeReferenceComments(context, *places, inner);
    composeLine(context.out, context.options, marker.view());
}

}  // namespace

std::int32_t writeInstruction(const ListingContext& context, Address a, const PlaceNames* places) {
    return writeInstruction(context, a, places, writesPlainLines(context));
}

std::int32_t writeInstructionLines(const ListingContext& context, Address a, const PlaceNames* places,
                                   bool plainLines) {
    const std::uint8_t opcode = context.memory.byteAt(a);
    const std::int32_t length = kOpcodeLengths[opcode];
    // A three-byte instruction at $4020 has $4021 and $4022 checked here, and a label on $4022
    // gives LABELp2; a one-byte instruction skips the loop.
    for (int offset = 1; offset < length; ++offset)
        if (context.attributes.at(a + offset).isLabel == 1) writeInnerLabelMarker(context, places, a + offset, offset);
    if (plainLines) {
        writePlainInstructionLine(context, a, opcode, length);
        return length;
    }
    char text[kInstructionRoom];
    LineReferences references;
    // The end returned lies before the CR LF also written into the buffer, so the view passed on
    // excludes them. Operand references are gathered only for a capture.
    const char* const end =
        putInstructionText(text, context, a, opcode, length, context.capture != nullptr ? &references : nullptr);
    writeBodyLine(context, a, {text, static_cast<std::size_t>(end - text)}, references, length);
    if (context.options.showAddress == 1 || context.options.showBytes == 1)
        for (int offset = 1; offset < length; ++offset) writeBodyLine(context, a + offset, {}, {}, 0);
    return length;
}

}  // namespace tapelist
