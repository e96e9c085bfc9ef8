// The text forms that differ between the two programs. Each program is
// built with one of these profiles; nothing chooses between them at run time.
#pragma once

#include <cstdint>
#include <string_view>

#include "listing/line_text.h"
#include "tables/table_exports.h"

namespace tapelist {

struct ListingDialect {
    // Writes the mnemonic of an opcode as a length byte and up to 14 characters:
    // one of the exported table functions, with their calling convention.
    void (TAPELIST_CALL* mnemonic)(std::int32_t opcode, std::uint8_t* dest);
    std::string_view oneByteTail;
    std::string_view byteOperandHead;
    std::string_view operandTail;
    std::string_view labelFormSuffixed;
    std::string_view labelFormPlain;
    std::string_view wordFormSuffixed;
    std::string_view wordFormPlain;
    std::string_view dataHead;
    std::string_view dataTail;
    std::string_view includeLine;
};

// Intel-style mnemonics: "Lxi H, $1234", "JMP L4010", "DB $FF".
extern const ListingDialect kKr580Dialect;
// Algebraic mnemonics as macro calls: "HLr($1234);", "GOTO_(L4010);", "DB($FF);".
extern const ListingDialect kMadlDialect;

// The instruction texts, without columns or line end.
void appendMnemonic(LineText& text, const ListingDialect& dialect, std::uint8_t opcode);
void appendOneByteInstruction(LineText& text, const ListingDialect& dialect, std::uint8_t opcode);
void appendTwoByteInstruction(LineText& text, const ListingDialect& dialect, std::uint8_t opcode,
                              std::uint8_t operand);
// asLabel and suffixed choose among the four operand forms.
void appendThreeByteInstruction(LineText& text, const ListingDialect& dialect, std::uint8_t opcode,
                                std::uint16_t operand, bool asLabel, bool suffixed);
void appendDataByte(LineText& text, const ListingDialect& dialect, std::uint8_t value);

}  // namespace tapelist
