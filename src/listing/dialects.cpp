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

void appendDataByte(LineText& text, const ListingDialect& dialect, std::uint8_t value) {
    text.append(dialect.dataHead);
    appendHex2(text, value);
    text.append(dialect.dataTail);
}

}  // namespace tapelist
