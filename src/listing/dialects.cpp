#include "listing/dialects.h"

#include "tables/table_exports.h"

namespace tapelist {

const ListingDialect kKr580Dialect{
    .mnemonic = GetStrTASM,
    .oneByteTail = "",
    .byteOperandHead = " ",
    .operandTail = "",
    .labelFormSuffixed = "_l L",
    .labelFormPlain = " L",
    .wordFormSuffixed = "_w $",
    .wordFormPlain = " $",
    .dataHead = "DB $",
    .dataTail = "",
    .includeLine = "include 'MacroKR580.asm'\r\n",
    .byteListHead = "DB ",
    .wordListHead = "DW ",
    .listSeparator = ", ",
    .listTail = "",
    .textHead = "DB '",
    .textTail = "'",
    .itemOpen = "",
    .itemClose = "",
    .statementTail = "",
};

const ListingDialect kMadlDialect{
    .mnemonic = GetStrMADL,
    .oneByteTail = ";",
    .byteOperandHead = "(",
    .operandTail = ");",
    .labelFormSuffixed = "_l(L",
    .labelFormPlain = "(L",
    .wordFormSuffixed = "_w($",
    .wordFormPlain = "($",
    .dataHead = "DB($",
    .dataTail = ");",
    .includeLine = "include 'MacroMADL.asm'\r\n",
    .byteListHead = "DB(",
    .wordListHead = "DW(",
    .listSeparator = "), (",
    .listTail = ");",
    .textHead = "DB '",
    .textTail = "';",
    .itemOpen = "(",
    .itemClose = ")",
    .statementTail = ";",
};

void appendMnemonic(LineText& text, const ListingDialect& dialect, std::uint8_t opcode) {
    std::uint8_t entry[15] = {};
    dialect.mnemonic(opcode, entry);
    text.append(std::string_view(reinterpret_cast<const char*>(entry + 1), entry[0]));
}

void appendOneByteInstruction(LineText& text, const ListingDialect& dialect, std::uint8_t opcode) {
    appendMnemonic(text, dialect, opcode);
    text.append(dialect.oneByteTail);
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

void appendDataByte(LineText& text, const ListingDialect& dialect, std::uint8_t value) {
    text.append(dialect.dataHead);
    appendHex2(text, value);
    text.append(dialect.dataTail);
}

}  // namespace tapelist
