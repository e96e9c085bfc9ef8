// The spellings a macro file takes besides the listing's own: every macro
// name and every word of an operand pattern (register names, _l, _w) also
// in lower case, in upper case and with only its first letter capital, so
// that "mov a,m", "MOV A,M" and "Mov A,M" all read as the listing's
// "Mov A,M" and none of them reaches FASM as an x86 instruction.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "macro_cases.h"

namespace tapelist::macrogen {

struct Spelling {
    std::string text;    // "mov", "MOV", "a"
    std::string listed;  // the listing's own: "Mov", "A"
};

struct Spellings {
    std::vector<Spelling> macroNames;    // each becomes a macro that passes its text on
    std::vector<Spelling> operandWords;  // each becomes a symbolic constant
};

// Lower case, upper case and first letter capital, leaving out the name
// itself and repeats; ASCII letters only change.
std::vector<std::string> otherSpellings(std::string_view name);

// The other spellings of every macro name and operand word of the cases, in
// the order the cases first use them. Throws std::runtime_error when one
// text would stand for two different names, or a spelling is a name that
// cannot be taken (see isReservedName).
Spellings collectSpellings(const std::vector<MacroCase>& cases);

}  // namespace tapelist::macrogen
