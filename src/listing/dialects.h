// The text forms that differ between the two programs. Each program is
// built with one of these profiles; nothing chooses between them at run time.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "listing/line_text.h"
#include "tables/short_text.h"
#include "tables/table_exports.h"

namespace tapelist {

struct ListingDialect;

// The mnemonic of every opcode, the whole text of every one-byte
// instruction ("Inr A", "Ap1;") and of every single data byte ("DB $0A",
// "DB($0A);"): the texts the listing writes most, made once per program
// from its dialect.
struct FixedLineTexts {
    std::array<ShortText<16>, 256> mnemonic;
    std::array<ShortText<24>, 256> oneByteInstruction;
    std::array<ShortText<16>, 256> dataByte;
};
FixedLineTexts makeFixedLineTexts(const ListingDialect& dialect);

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
    // The macro file the listing includes, "MacroKR580.asm", and whether the
    // mnemonics are the algebraic ones.
    std::string_view macroFile;
    bool algebraic;
    std::string_view includeLine;
    // Data lines of several items: the head of a byte list and of a word
    // list, what goes between two items and after the last ("DB $01, $02",
    // "DB($01), ($02);"), and a text line's head and tail ("DB 'Score'").
    std::string_view byteListHead;
    std::string_view wordListHead;
    std::string_view listSeparator;
    std::string_view listTail;
    std::string_view textHead;
    std::string_view textTail;
    // Statements of mixed items (the BASIC listing's "DB tkPRINT, '"HI"', $00"):
    // what goes around an item that is not a text, and after the statement.
    std::string_view itemOpen;
    std::string_view itemClose;
    std::string_view statementTail;
    // Made from the fields above (makeFixedLineTexts) when the program starts.
    const FixedLineTexts* fixed;
};

// Intel-style mnemonics: "Lxi H, $1234", "JMP L4010", "DB $FF".
extern const ListingDialect kKr580Dialect;
// Algebraic mnemonics as macro calls: "HLr($1234);", "GOTO_(L4010);", "DB($FF);".
extern const ListingDialect kMadlDialect;

// The instruction texts, without columns or line end.
void appendMnemonic(LineText& text, const ListingDialect& dialect, std::uint8_t opcode);
inline std::string_view oneByteInstructionText(const ListingDialect& dialect, std::uint8_t opcode) {
    return dialect.fixed->oneByteInstruction[opcode].view();
}
void appendTwoByteInstruction(LineText& text, const ListingDialect& dialect, std::uint8_t opcode,
                              std::uint8_t operand);
// asLabel and suffixed choose among the four operand forms.
void appendThreeByteInstruction(LineText& text, const ListingDialect& dialect, std::uint8_t opcode,
                                std::uint16_t operand, bool asLabel, bool suffixed);
// The label form with a name in place of "L" and four digits: "Call PUTCH",
// "CALL_l(PUTCH);".
void appendNamedThreeByteInstruction(LineText& text, const ListingDialect& dialect, std::uint8_t opcode,
                                     std::string_view name, bool suffixed);
// A single data byte: "DB $0A", "DB($0A);".
inline std::string_view dataByteText(const ListingDialect& dialect, std::uint8_t value) {
    return dialect.fixed->dataByte[value].view();
}

// One item of a data list: "$0A", a label "L4010" or a name; the head, the
// separators and the tail come from the dialect.
void appendListItem(LineText& text, const ListingDialect& dialect, bool first, std::string_view item);
// The printable ASCII bytes of text as one quoted FASM string, a quote
// doubled: DB 'It''s'.
void appendTextLine(LineText& text, const ListingDialect& dialect, std::string_view printable);

}  // namespace tapelist
