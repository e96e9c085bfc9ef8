// The text forms that differ between the two programs. Each program is
// built with one of these profiles; nothing chooses between them at run time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "listing/line_text.h"
#include "tables/short_text.h"
#include "tables/table_exports.h"

namespace tapelist {

struct ListingDialect;

// A text in a slot of fixed size, copied whole: one fixed copy writes it,
// and its length says how much of the copy counts. A text of a line is
// followed in its slot by CR LF, so that the same copy ends a plain line.
template <std::size_t Size>
struct TextSlot {
    char chars[Size - 1] = {};
    std::uint8_t length = 0;

    static constexpr std::size_t kSize = Size;
    std::string_view view() const { return {chars, length}; }
    // Copies the slot to p, which must have room for all Size bytes, and
    // returns the end of its text there.
    char* put(char* p) const {
        std::memcpy(p, this, Size);
        return p + length;
    }
};
static_assert(sizeof(TextSlot<24>) == 24 && alignof(TextSlot<24>) == 1);

// The texts the listing writes most, made once per program from its
// dialect (makeFixedLineTexts), each followed in its slot by CR LF.
struct FixedLineTexts {
    // Per opcode, what an instruction line starts with: the whole text of a
    // one-byte instruction ("Inr A", "Ap1;"), the mnemonic and the byte
    // operand's head of a two-byte one ("Mvi A, $", "Ar($"), the mnemonic
    // of a three-byte one ("Lxi H,", "HLr").
    std::array<TextSlot<24>, 256> lineHead;
    // A single data byte: "DB $0A", "DB($0A);".
    std::array<TextSlot<16>, 256> dataByte;
    // The operand forms of a three-byte instruction by whether they are
    // suffixed (option L for labels, W for words): " L", "_l L", " $",
    // "_w $"; a name's is the label form without its "L".
    std::array<TextSlot<8>, 2> labelForm;
    std::array<TextSlot<8>, 2> wordForm;
    std::array<TextSlot<8>, 2> nameForm;
    // What ends an instruction line after its operand: "" or ");".
    TextSlot<8> operandEnd;
};
// Throws std::logic_error when a text of the dialect does not fit its slot.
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
inline std::string_view oneByteInstructionText(const ListingDialect& dialect, std::uint8_t opcode) {
    return dialect.fixed->lineHead[opcode].view();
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

// The same texts written in place at p, each followed by CR LF, for the
// lines the listing writes most: each returns the end of the text (where
// CR LF stands). p needs room for kMostInstructionBytes, or for
// kMostInstructionBytes and the name.
inline constexpr std::size_t kMostInstructionBytes = 24 + 8 + 8;
inline char* putOneByteInstruction(char* p, const ListingDialect& dialect, std::uint8_t opcode) {
    return dialect.fixed->lineHead[opcode].put(p);
}
inline char* putTwoByteInstruction(char* p, const ListingDialect& dialect, std::uint8_t opcode,
                                   std::uint8_t operand) {
    p = dialect.fixed->lineHead[opcode].put(p);
    p = putHex2(p, operand);
    return dialect.fixed->operandEnd.put(p);
}
inline char* putThreeByteInstruction(char* p, const ListingDialect& dialect, std::uint8_t opcode,
                                     std::uint16_t operand, bool asLabel, bool suffixed) {
    const FixedLineTexts& fixed = *dialect.fixed;
    p = fixed.lineHead[opcode].put(p);
    p = (asLabel ? fixed.labelForm : fixed.wordForm)[suffixed].put(p);
    p = putHex4(p, operand);
    return fixed.operandEnd.put(p);
}
inline char* putNamedThreeByteInstruction(char* p, const ListingDialect& dialect, std::uint8_t opcode,
                                          std::string_view name, bool suffixed) {
    const FixedLineTexts& fixed = *dialect.fixed;
    p = fixed.lineHead[opcode].put(p);
    p = fixed.nameForm[suffixed].put(p);
    copyShort(p, name.data(), name.size());
    return fixed.operandEnd.put(p + name.size());
}
inline char* putDataByte(char* p, const ListingDialect& dialect, std::uint8_t value) {
    return dialect.fixed->dataByte[value].put(p);
}

// One item of a data list: "$0A", a label "L4010" or a name; the head, the
// separators and the tail come from the dialect.
void appendListItem(LineText& text, const ListingDialect& dialect, bool first, std::string_view item);
// The printable ASCII bytes of text as one quoted FASM string, a quote
// doubled: DB 'It''s'.
void appendTextLine(LineText& text, const ListingDialect& dialect, std::string_view printable);

}  // namespace tapelist
