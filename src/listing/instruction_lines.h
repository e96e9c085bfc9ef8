// The lines of one decoded instruction: markers for labels on its inner
// bytes, the instruction line, and under option A or B one operand-byte
// line for each operand byte.
#pragma once

#include <cstddef>
#include <cstdint>

#include "listing/data_lines.h"
#include "listing/listing_context.h"
#include "tables/opcode_classes.h"

namespace tapelist {

class PlaceNames;

// Appends the lines of the instruction at a and returns its length. With
// places (under --xref) a marker of a label inside the instruction follows
// the comment lines that name who refers to that label.
std::int32_t writeInstruction(const ListingContext& context, Address a, const PlaceNames* places = nullptr);
// The same for a caller that knows writesPlainLines() of the run: the body
// walk, which asks once for all its lines.
std::int32_t writeInstruction(const ListingContext& context, Address a, const PlaceNames* places, bool plainLines);

// The most bytes an instruction's text takes where it is written: the
// longest form, or the form with a name of up to the longest line.
inline constexpr std::size_t kInstructionRoom = kMostInstructionBytes + kMostLineBytes;

// Writes the text of the instruction at a (of the opcode and length given)
// at p, which has kInstructionRoom bytes, followed by CR LF, and returns
// the end of the text. For a capture, references take where its operand
// names an address.
inline char* putInstructionText(char* p, const ListingContext& context, Address a, std::uint8_t opcode,
                                std::int32_t length, LineReferences* references) {
    const ListingDialect& dialect = context.dialect;
    if (length == 1) return putOneByteInstruction(p, dialect, opcode);
    if (length == 2) return putTwoByteInstruction(p, dialect, opcode, context.memory.byteAt(a + 1));
    // An operand given with "n" is a number, whatever it names.
    const Address operand = context.memory.word(a + 1);
    const bool asNumber = context.guide.isNumber(a);
    const GuideName* named = asNumber ? nullptr : referencedName(context, operand);
    const bool asLabel = !asNumber && (named != nullptr || context.attributes.at(operand).isLabel == 1);
    const bool suffixed = (asLabel ? context.options.labelSuffix : context.options.wordSuffix) == 1;
    char* const line = p;
    std::size_t operandLength = 5;  // "L" or "$" and four digits
    if (named != nullptr) {
        const std::string_view shown = named->name().substr(0, kMostLineBytes);
        p = putNamedThreeByteInstruction(p, dialect, opcode, shown, suffixed);
        operandLength = shown.size();
    } else {
        p = putThreeByteInstruction(p, dialect, opcode, static_cast<std::uint16_t>(operand), asLabel, suffixed);
    }
    // The operand ends where the dialect's tail begins.
    if (references != nullptr) {
        const std::size_t end = static_cast<std::size_t>(p - line) - dialect.operandTail.size();
        references->add(end - operandLength, operandLength, operand);
    }
    return p;
}

// Whether a byte inside the instruction of `length` bytes at a carries a
// label: its line then has a marker before it.
inline bool hasInnerLabel(const AttributeTable& attributes, Address a, std::int32_t length) {
    return length > 1 && (attributes.at(a + 1).isLabel == 1 || (length > 2 && attributes.at(a + 2).isLabel == 1));
}

// The instruction line alone, its text and CR LF written in place.
inline void writePlainInstructionLine(const ListingContext& context, Address a, std::uint8_t opcode,
                                      std::int32_t length) {
    char* const line = context.out.reserve(kInstructionRoom);
    char* const end = putInstructionText(line, context, a, opcode, length, nullptr);
    context.out.commit(static_cast<std::size_t>(end - line) + 2);
}

// writeInstruction() for the body walk, which knows writesPlainLines() of
// the run: the commonest instruction, a plain line without a marker,
// written here in place; any other through writeInstructionLines().
// Inlined always: the compiler's own choice varies with the size of the
// name lookups it holds, and the walk's loop is where it pays.
std::int32_t writeInstructionLines(const ListingContext& context, Address a, const PlaceNames* places, bool plainLines);
[[gnu::always_inline]] inline std::int32_t writeInstruction(const ListingContext& context, Address a, const PlaceNames* places,
                                     bool plainLines) {
    const std::uint8_t opcode = context.memory.byteAt(a);
    const std::int32_t length = kOpcodeLengths[opcode];
    if (!plainLines || hasInnerLabel(context.attributes, a, length))
        return writeInstructionLines(context, a, places, plainLines);
    writePlainInstructionLine(context, a, opcode, length);
    return length;
}

}  // namespace tapelist
