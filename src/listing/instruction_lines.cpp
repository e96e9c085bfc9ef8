#include "listing/instruction_lines.h"

#include <cstring>

#include "listing/data_lines.h"
#include "listing/line_composer.h"
#include "listing/reference_comments.h"
#include "tables/opcode_classes.h"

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

// The most bytes an instruction's text takes where it is written: the
// longest form, or the form with a name of up to the longest line.
constexpr std::size_t kInstructionRoom = kMostInstructionBytes + kMostLineBytes;

// Writes the text of the instruction at a (opcode and length given) at p,
// followed by CR LF, and returns the end of the text. For a capture,
// references take where its operand names an address.
char* putInstruction(char* p, const ListingContext& context, Address a, std::uint8_t opcode, std::int32_t length,
                     LineReferences* references) {
    const ListingDialect& dialect = context.dialect;
    if (length == 1) return putOneByteInstruction(p, dialect, opcode);
    if (length == 2) return putTwoByteInstruction(p, dialect, opcode, context.memory.byteAt(a + 1));
    // An operand given with "n" is a number, whatever it names.
    const Address operand = context.memory.word(a + 1);
    const bool asNumber = context.guide.isNumber(a);
    const std::string_view* name = asNumber ? nullptr : referencedName(context, operand);
    const bool asLabel = !asNumber && (name != nullptr || context.attributes.at(operand).isLabel == 1);
    const bool suffixed = (asLabel ? context.options.labelSuffix : context.options.wordSuffix) == 1;
    char* const line = p;
    std::size_t operandLength;
    if (name != nullptr) {
        const std::string_view shown = name->substr(0, kMostLineBytes);
        p = putNamedThreeByteInstruction(p, dialect, opcode, shown, suffixed);
        operandLength = shown.size();
    } else {
        p = putThreeByteInstruction(p, dialect, opcode, static_cast<std::uint16_t>(operand), asLabel, suffixed);
        operandLength = 5;  // "L" or "$" and four digits
    }
    // The operand ends where the dialect's tail begins.
    if (references != nullptr) {
        const std::size_t end = static_cast<std::size_t>(p - line) - dialect.operandTail.size();
        references->add(end - operandLength, operandLength, operand);
    }
    return p;
}

}  // namespace

std::int32_t writeInstruction(const ListingContext& context, Address a, const PlaceNames* places) {
    return writeInstruction(context, a, places, writesPlainLines(context));
}

std::int32_t writeInstruction(const ListingContext& context, Address a, const PlaceNames* places, bool plainLines) {
    const std::uint8_t opcode = context.memory.byteAt(a);
    const std::int32_t length = kOpcodeLengths[opcode];
    if (length > 1) {
        const AttributeTable& attributes = context.attributes;
        for (int offset = 1; offset < length; ++offset)
            if (attributes.at(a + offset).isLabel == 1) writeInnerLabelMarker(context, places, a + offset, offset);
    }
    if (plainLines) {
        char* const line = context.out.reserve(kInstructionRoom);
        char* const end = putInstruction(line, context, a, opcode, length, nullptr);
        context.out.commit(static_cast<std::size_t>(end - line) + 2);
        return length;
    }
    char text[kInstructionRoom];
    LineReferences references;
    const char* const end =
        putInstruction(text, context, a, opcode, length, context.capture != nullptr ? &references : nullptr);
    writeBodyLine(context, a, {text, static_cast<std::size_t>(end - text)}, references, length);
    if (context.options.showAddress == 1 || context.options.showBytes == 1)
        for (int offset = 1; offset < length; ++offset) writeBodyLine(context, a + offset, {}, {}, 0);
    return length;
}

}  // namespace tapelist
