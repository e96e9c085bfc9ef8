// The lines of data bytes: one DB line per byte as always, and, where the
// guide, the text switch or --bytes asks for it and no annotation column is shown,
// DB lines of several bytes, DB 'text' lines and DW lines.
#pragma once

#include <string_view>

#include "listing/line_composer.h"
#include "listing/listing_context.h"

namespace tapelist {

// Appends the data lines that start at a (a byte the body walk lists as
// data) and returns how many bytes they cover; afterData says that the
// body walk listed a - 1 as data too. A line never runs past a label, a
// comment, the run address or an instruction.
std::int32_t writeDataLines(const ListingContext& context, Address a, bool afterData);

// The body line of a ended by the end-of-line comments of the `covered`
// bytes from a.
void writeCommentedBodyLine(const ListingContext& context, Address a, std::string_view text, std::int32_t covered);

// Whether the body lines of the run go to the output as their text and
// CR LF alone: no capture takes them, no annotation column and no
// end-of-line comment is written. The same for every line of a run, so the
// body walk asks once.
inline bool writesPlainLines(const ListingContext& context) {
    const RunOptions& options = context.options;
    return context.capture == nullptr && options.showAddress == 0 && options.showBytes == 0 &&
           options.showXref == 0 && !context.guide.hasLineComments();
}

// Whether every data line of the run holds one byte: under an annotation
// column, or without ranges, the text switch and --bytes.
inline bool listsDataByteByByte(const ListingContext& context) {
    const RunOptions& options = context.options;
    return options.showAddress == 1 || options.showBytes == 1 || options.showXref == 1 ||
           (!context.guide.hasRanges() && options.textRuns == 0 && options.bytesPerLine <= 1);
}

// One body line about the address a: text in the columns the options show,
// filled from a, or the text to the context's capture, with the places
// where it names addresses, and the end-of-line comments of the `covered`
// bytes from a (an instruction's, a data line's first byte; none for an
// operand-byte line). Instruction and data lines alike are written through
// it, except where writesPlainLines() lets their text go straight out.
inline void writeBodyLine(const ListingContext& context, Address a, std::string_view text,
                          const LineReferences& references = {}, std::int32_t covered = 1) {
    if (context.capture != nullptr) {
        context.capture->line(a, text, references);
        return;
    }
    if (covered > 0 && context.guide.hasLineComments()) return writeCommentedBodyLine(context, a, text, covered);
    const LineAddress columns{a, context.memory.byteAt(a), context.attributes.at(a)};
    composeLine(context.out, context.options, text, &columns);
}

// The DB line of the one byte at a; plainLines is writesPlainLines().
inline std::int32_t writeDataByte(const ListingContext& context, Address a, bool plainLines) {
    const std::uint8_t value = context.memory.byteAt(a);
    if (!plainLines) {
        writeBodyLine(context, a, dataByteText(context.dialect, value));
        return 1;
    }
    char* const line = context.out.reserve(decltype(FixedLineTexts::dataByte)::value_type::kSize);
    context.out.commit(static_cast<std::size_t>(putDataByte(line, context.dialect, value) + 2 - line));
    return 1;
}

// The entry of the name an operand or word that refers to a writes, or
// null; noted in the context's used names.
const GuideName* noteReferencedName(const ListingContext& context, Address a);
inline const GuideName* referencedName(const ListingContext& context, Address a) {
    return context.guide.hasNames() ? noteReferencedName(context, a) : nullptr;
}

// The text of an operand or word that refers to a: its name, or L and four
// digits, made in `label`. Only for a that carries a label or a name.
inline std::string_view labelReference(const ListingContext& context, Address a, char (&label)[5]) {
    if (const GuideName* named = referencedName(context, a)) return named->name();
    label[0] = 'L';
    putHex4(label + 1, static_cast<std::uint16_t>(a));
    return {label, sizeof label};
}
inline void appendLabelReference(LineText& text, const ListingContext& context, Address a) {
    char label[5];
    text.append(labelReference(context, a, label));
}
// Whether an operand or word value a is written as a label or name.
inline bool isReferenceByName(const ListingContext& context, Address a) {
    return context.attributes.at(a).isLabel == 1 || (context.guide.hasNames() && context.guide.namedAt(a) != nullptr);
}

// The end-of-line comments of the addresses first..last in Windows-1251,
// joined by " ; "; empty without any.
std::string lineComments(const ListingContext& context, Address first, Address last);

}  // namespace tapelist
