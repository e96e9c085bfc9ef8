/*
 * Instruction and data lines are put together from pieces that differ by dialect.
 * makeFixedLineTexts() builds those pieces once for all 256 byte values, so that writing a line is
 * mostly copying a ready slot. The append functions compose a whole instruction in a local buffer
 * through the put functions and then add it to a LineText; list items and quoted texts are
 * appended directly.
 */
#include "listing/dialects.h"

#include <cstring>
#include <initializer_list>
#include <stdexcept>

#include "tables/opcode_classes.h"
#include "tables/table_exports.h"

namespace tapelist {

namespace {

// Appends the texts to a slot and ends it with CR LF after them; a text
// that does not fit is a fault of the dialect.
template <std::size_t Size>
void fill(TextSlot<Size>& slot, std::initializer_list<std::string_view> texts) {
    std::size_t length = 0;
    for (std::string_view text : texts) {
        // The 2 keeps room for the CR LF, so the copy after the loop cannot overrun the slot.
        if (length + text.size() + 2 > sizeof slot.chars) throw std::logic_error("a dialect text too long for its slot");
        std::memcpy(slot.chars + length, text.data(), text.size());
        length += text.size();
    }
    std::memcpy(slot.chars + length, "\r\n", 2);
    // The length leaves out the CR LF, though both bytes lie in the slot right after the text.
    // writeDataByte() relies on such a layout: it adds 2 to the end it gets back when it commits a
    // line.
    slot.length = static_cast<std::uint8_t>(length);
}

std::string_view withoutLastCharacter(std::string_view text) { return text.substr(0, text.size() - 1); }

}  // namespace

FixedLineTexts makeFixedLineTexts(const ListingDialect& dialect) {
    FixedLineTexts texts;
    for (int b = 0; b < 256; ++b) {
        // The mnemonic comes back with its length in entry[0] and its characters from entry[1], so
        // it may have at most 14 characters.
        std::uint8_t entry[15] = {};
        dialect.mnemonic(b, entry);
        const std::string_view mnemonic(reinterpret_cast<const char*>(entry + 1), entry[0]);
        switch (kOpcodeLengths[static_cast<std::size_t>(b)]) {
            case 1: fill(texts.lineHead[b], {mnemonic, dialect.oneByteTail}); break;
            case 2: fill(texts.lineHead[b], {mnemonic, dialect.byteOperandHead, "$"}); break;
            // An instruction with a two-byte operand gets its mnemonic alone, since what follows
            // depends on the operand being a label, a number or a name, and on the suffix.
            default: fill(texts.lineHead[b], {mnemonic}); break;
        }
        // The high digit comes first: b = 62 gives "3" and "E".
        const char digits[2] = {kHexDigits[b >> 4], kHexDigits[b & 0xF]};
        fill(texts.dataByte[b], {dialect.dataHead, std::string_view(digits, 2), dialect.dataTail});
    }
    // In these pairs index 0 is the plain form and index 1 the suffixed one.
    fill(texts.labelForm[0], {dialect.labelFormPlain});
    fill(texts.labelForm[1], {dialect.labelFormSuffixed});
    fill(texts.wordForm[0], {dialect.wordFormPlain});
    fill(texts.wordForm[1], {dialect.wordFormSuffixed});
    // The "L" of the listing's own labels, which a name takes the place of.
    fill(texts.nameForm[0], {withoutLastCharacter(dialect.labelFormPlain)});
    fill(texts.nameForm[1], {withoutLastCharacter(dialect.labelFormSuffixed)});
    fill(texts.operandEnd, {dialect.operandTail});
    return texts;
}

void appendTwoByteInstruction(LineText& text, const ListingDialect& dialect, std::uint8_t opcode,
                              std::uint8_t operand) {
    char line[kMostInstructionBytes];
    text.append({line, static_cast<std::size_t>(putTwoByteInstruction(line, dialect, opcode, operand) - line)});
}

void appendThreeByteInstruction(LineText& text, const ListingDialect& dialect, std::uint8_t opcode,
                                std::uint16_t operand, bool asLabel, bool suffixed) {
    char line[kMostInstructionBytes];
    const char* const end = putThreeByteInstruction(line, dialect, opcode, operand, asLabel, suffixed);
    text.append({line, static_cast<std::size_t>(end - line)});
}

void appendNamedThreeByteInstruction(LineText& text, const ListingDialect& dialect, std::uint8_t opcode,
                                     std::string_view name, bool suffixed) {
    // The cut also bounds the copy into the local buffer below, which has room for one instruction
    // and a name of at most that capacity.
    name = name.substr(0, LineText::capacity());  // a longer text is cut to the capacity anyway
    char line[kMostInstructionBytes + LineText::capacity()];
    const char* const end = putNamedThreeByteInstruction(line, dialect, opcode, name, suffixed);
    text.append({line, static_cast<std::size_t>(end - line)});
}

void appendListItem(LineText& text, const ListingDialect& dialect, bool first, std::string_view item) {
    text.append(first ? std::string_view{} : dialect.listSeparator);
    text.append(item);
}

void appendTextLine(LineText& text, const ListingDialect& dialect, std::string_view printable) {
    text.append(dialect.textHead);
    for (std::size_t from = 0; from < printable.size();) {
        const std::size_t quote = printable.find('\'', from);
        // The piece runs through the quote itself, and a second quote is then added to double it:
        // IT'S is appended as "IT'", "'" and "S". Without a quote the rest goes in one piece, and
        // an empty text leaves just head and tail.
        const std::size_t to = quote == std::string_view::npos ? printable.size() : quote + 1;
        text.append(printable.substr(from, to - from));
        if (quote != std::string_view::npos) text.append("'");
        from = to;
    }
    text.append(dialect.textTail);
}

}  // namespace tapelist
