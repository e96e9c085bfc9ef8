#include "listing/dialects.h"

#include <cstring>

#include "tables/table_exports.h"

namespace tapelist {

namespace {

// Appends text to a short text with one copy; every text here fits.
template <std::size_t Capacity>
void put(ShortText<Capacity>& to, std::string_view text) {
    std::memcpy(to.chars + to.length, text.data(), text.size());
    to.length = static_cast<std::uint8_t>(to.length + text.size());
}

}  // namespace

FixedLineTexts makeFixedLineTexts(const ListingDialect& dialect) {
    FixedLineTexts texts;
    for (int b = 0; b < 256; ++b) {
        std::uint8_t entry[15] = {};
        dialect.mnemonic(b, entry);
        const std::string_view mnemonic(reinterpret_cast<const char*>(entry + 1), entry[0]);
        put(texts.mnemonic[b], mnemonic);
        put(texts.oneByteInstruction[b], mnemonic);
        put(texts.oneByteInstruction[b], dialect.oneByteTail);
        const char digits[2] = {kHexDigits[b >> 4], kHexDigits[b & 0xF]};
        put(texts.dataByte[b], dialect.dataHead);
        put(texts.dataByte[b], std::string_view(digits, 2));
        put(texts.dataByte[b], dialect.dataTail);
    }
    return texts;
}


void appendMnemonic(LineText& text, const ListingDialect& dialect, std::uint8_t opcode) {
    text.append(dialect.fixed->mnemonic[opcode].view());
}

void appendTwoByteInstruction(LineText& text, const ListingDialect& dialect, std::uint8_t opcode,
                              std::uint8_t operand) {
    appendMnemonic(text, dialect, opcode);
    text.append(dialect.byteOperandHead);
    text.append("$");
    appendHex2(text, operand);
    text.append(dialect.operandTail);
}

void appendThreeByteInstruction(LineText& text, const ListingDialect& dialect, std::uint8_t opcode,
                                std::uint16_t operand, bool asLabel, bool suffixed) {
    appendMnemonic(text, dialect, opcode);
    if (asLabel)
        text.append(suffixed ? dialect.labelFormSuffixed : dialect.labelFormPlain);
    else
        text.append(suffixed ? dialect.wordFormSuffixed : dialect.wordFormPlain);
    appendHex4(text, operand);
    text.append(dialect.operandTail);
}

void appendNamedThreeByteInstruction(LineText& text, const ListingDialect& dialect, std::uint8_t opcode,
                                     std::string_view name, bool suffixed) {
    appendMnemonic(text, dialect, opcode);
    std::string_view form = suffixed ? dialect.labelFormSuffixed : dialect.labelFormPlain;
    form.remove_suffix(1);  // the "L" of the listing's own labels
    text.append(form);
    text.append(name);
    text.append(dialect.operandTail);
}

void appendListItem(LineText& text, const ListingDialect& dialect, bool first, std::string_view item) {
    text.append(first ? std::string_view{} : dialect.listSeparator);
    text.append(item);
}

void appendTextLine(LineText& text, const ListingDialect& dialect, std::string_view printable) {
    text.append(dialect.textHead);
    for (std::size_t from = 0; from < printable.size();) {
        const std::size_t quote = printable.find('\'', from);
        const std::size_t to = quote == std::string_view::npos ? printable.size() : quote + 1;
        text.append(printable.substr(from, to - from));
        if (quote != std::string_view::npos) text.append("'");
        from = to;
    }
    text.append(dialect.textTail);
}

}  // namespace tapelist
