#include "listing/instruction_lines.h"

#include <algorithm>

#include "analysis/instruction_decoder.h"
#include "listing/data_lines.h"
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
    const DecodedInstruction instruction = decodeAt(context.memory, a);
    const std::int32_t length = instruction.length();
    const AttributeTable& attributes = context.attributes;

    for (int offset = 1; offset < length; ++offset)
        if (attributes.at(a + offset).isLabel == 1) writeInnerLabelMarker(context, places, a + offset, offset);

    LineText text;
    LineReferences references;
    std::string_view line;
    switch (length) {
        case 1:
            // The commonest line, whole from the dialect's table.
            line = oneByteInstructionText(context.dialect, instruction.opcode);
            break;
        case 2:
            appendTwoByteInstruction(text, context.dialect, instruction.opcode,
                                     static_cast<std::uint8_t>(instruction.operand));
            break;
        default: {
            // An operand given with "n" is a number, whatever it names.
            const Address operand = instruction.operand;
            const bool asNumber = context.guide.isNumber(a);
            const std::string_view* name = asNumber ? nullptr : referencedName(context, operand);
            const bool asLabel = !asNumber && (name != nullptr || attributes.at(operand).isLabel == 1);
            const bool suffixed = (asLabel ? context.options.labelSuffix : context.options.wordSuffix) == 1;
            if (name != nullptr)
                appendNamedThreeByteInstruction(text, context.dialect, instruction.opcode, *name, suffixed);
            else
                appendThreeByteInstruction(text, context.dialect, instruction.opcode,
                                           static_cast<std::uint16_t>(operand), asLabel, suffixed);
            if (context.capture != nullptr) {
                // The operand ends where the dialect's tail begins: a name,
                // or "L" or "$" and four digits.
                const std::size_t operandLength = name != nullptr ? name->size() : 5;
                const std::size_t end = text.length - std::min<std::size_t>(text.length, context.dialect.operandTail.size());
                if (end >= operandLength) references.add(end - operandLength, operandLength, operand);
            }
            break;
        }
    }
    writeBodyLine(context, a, length == 1 ? line : text.view(), references, length);

    if (context.options.showAddress == 1 || context.options.showBytes == 1)
        for (int offset = 1; offset < length; ++offset) writeBodyLine(context, a + offset, {}, {}, 0);
    return length;
}

}  // namespace tapelist
