// What a macro file has to teach FASM: for every instruction text that a
// listing dialect can write, the macro name FASM sees, the operand pattern
// that follows it, and the bytes it stands for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "listing/dialects.h"

namespace tapelist::macrogen {

// One token of an operand pattern: a literal that must appear as written,
// or the place of the operand value.
struct PatternToken {
    std::string text;  // a name such as "B" or "_l", or a character such as "," or "("
    bool isOperand = false;
};

// What a matched line assembles to.
enum class Action : std::uint8_t {
    opcodeOnly,     // db op
    opcodeAndByte,  // db op, operand
    opcodeAndWord,  // db op / dw operand
    labelPlusOne,   // label operand at $+1
    labelPlusTwo,   // label operand at $+2
};

struct MacroCase {
    std::string macroName;
    std::vector<PatternToken> pattern;  // the tokens after the macro name
    Action action = Action::opcodeOnly;
    std::uint8_t opcode = 0;
    std::string example;  // one listing text this case accepts
};

// Every case of a dialect: each opcode in each operand form the listing can
// write, and the two inner-label markers. Throws std::runtime_error when a
// text cannot be taught to FASM (a reserved macro name, a case that would
// be read as two different instructions).
std::vector<MacroCase> collectMacroCases(const ListingDialect& dialect);

// A FASM preprocessor directive (in any case), a word the listing or the
// macro file uses itself, or a name in the form of the listing's labels:
// names that a macro or a symbolic constant must not take.
bool isReservedName(const std::string& name);
// Throws std::runtime_error, naming the example text, when name is empty
// or reserved.
void checkMacroName(const std::string& name, const std::string& example);

}  // namespace tapelist::macrogen
