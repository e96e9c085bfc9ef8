#include "macro_file.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "spellings.h"

namespace tapelist::macrogen {
namespace {

// The names the macros use for their own parts; no listing text contains "@".
constexpr const char* kTextParameter = "text@";
constexpr const char* kMatchedFlag = "matched@";
constexpr const char* kOperandName = "operand@";
// The operand passes through an assignment before it is emitted, which
// takes exactly one expression: "$10, $20" or "L1)(L2" stop FASM there
// instead of becoming more bytes.
constexpr const char* kValueName = "value@";

// "$3E": FASM's form of a hexadecimal byte.
std::string hexByte(unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "$%02X", value);
    return buffer;
}

void checkOwnNamesUnused(const MacroCase& c) {
    for (const PatternToken& token : c.pattern)
        for (const char* own : {kTextParameter, kMatchedFlag, kOperandName, kValueName})
            if (token.text == own)
                throw std::runtime_error("'" + c.example + "' uses the macro file's name " + own);
}

// A pattern for FASM's match: literals behind "=", the operand by name.
std::string matchPattern(const MacroCase& c) {
    std::string pattern = std::string("=0");
    for (const PatternToken& token : c.pattern) {
        pattern += ' ';
        if (token.isOperand)
            pattern += kOperandName;
        else if (token.text == "(" || token.text == ")")
            pattern += token.text;
        else
            pattern += "=" + token.text;
    }
    return pattern;
}

std::string actionLines(const MacroCase& c) {
    const std::string op = hexByte(c.opcode);
    const std::string value = std::string("  ") + kValueName + " = " + kOperandName + "\n";
    switch (c.action) {
        case Action::opcodeOnly: return "  db " + op + "\n";
        case Action::opcodeAndByte: return value + "  db " + op + ", " + kValueName + "\n";
        case Action::opcodeAndWord: return value + "  db " + op + "\n  dw " + kValueName + "\n";
        case Action::labelPlusOne: return std::string("  label ") + kOperandName + " at $+1\n";
        case Action::labelPlusTwo: return std::string("  label ") + kOperandName + " at $+2\n";
    }
    return {};
}

std::size_t literalCount(const MacroCase& c) {
    return static_cast<std::size_t>(std::count_if(c.pattern.begin(), c.pattern.end(),
                                                  [](const PatternToken& t) { return !t.isOperand; }));
}

// Cases with more literal tokens come first, so that "B,_l L1234" is taken
// by its own case before "B, operand" could take it with "_l L1234" as
// operand; the first case that matches sets the flag and the rest are
// skipped.
std::vector<MacroCase> inMatchOrder(std::vector<MacroCase> cases) {
    std::stable_sort(cases.begin(), cases.end(), [](const MacroCase& a, const MacroCase& b) {
        return literalCount(a) > literalCount(b);
    });
    return cases;
}

// "; Mov B,B | Mov B,C | ..." wrapped at 78 columns: the texts the macro takes.
std::string examplesComment(const std::vector<MacroCase>& cases) {
    std::string text, line = ";";
    for (const MacroCase& c : cases) {
        const std::string piece = (line == ";" ? " " : " | ") + c.example;
        if (line != ";" && line.size() + piece.size() > 78) {
            text += line + "\n";
            line = "; " + c.example;
        } else {
            line += piece;
        }
    }
    return text + line + "\n";
}

std::string macroText(const std::string& name, const std::vector<MacroCase>& cases) {
    std::string text = examplesComment(cases);
    text += "macro " + name + " " + kTextParameter + "& {\n";
    text += " local " + std::string(kMatchedFlag) + "\n";
    text += " define " + std::string(kMatchedFlag) + " 0\n";
    for (const MacroCase& c : inMatchOrder(cases)) {
        checkOwnNamesUnused(c);
        text += " match " + matchPattern(c) + ", " + kMatchedFlag + " " + kTextParameter + " \\{\n";
        text += actionLines(c);
        text += "  define " + std::string(kMatchedFlag) + " 1 \\}\n";
    }
    text += " match =0, " + std::string(kMatchedFlag) + " \\{ err \\}\n}\n\n";
    return text;
}

std::string fileHead(const std::string& title) {
    return "; " + title + "\n"
           ";\n"
           "; Teaches FASM the 8080 (KR580) instructions as the listing writes them;\n"
           "; assemble the listing with this file beside it. Each macro takes the\n"
           "; text after its name, finds the one form that matches it and emits the\n"
           "; opcode and operand bytes. A text that no form takes stops FASM with an\n"
           "; error, so nothing assembles to other bytes.\n"
           ";\n"
           "; Every word of an instruction is also taken in lower case, in upper case\n"
           "; and with only its first letter capital (\"mov a,m\", \"MOV A,M\"). Any\n"
           "; other spelling is not an 8080 instruction here and may be taken by FASM\n"
           "; for an x86 one.\n"
           ";\n"
           "; Written by tools/macrogen from the opcode table and the dialect; do not\n"
           "; edit (cmake --build BUILD --target macros writes it again).\n\n";
}

// Operand words in other spellings become symbolic constants for the
// listing's own, which match puts in place before it compares; other
// spellings of a macro name pass their text on to the listing's macro.
std::string spellingsText(const Spellings& spellings) {
    std::string text;
    if (!spellings.operandWords.empty()) {
        text += "; Register names and operand words in their other spellings.\n";
        for (const Spelling& s : spellings.operandWords) text += "define " + s.text + " " + s.listed + "\n";
        text += "\n";
    }
    text += "; Mnemonics in their other spellings.\n";
    for (const Spelling& s : spellings.macroNames)
        text += "macro " + s.text + " " + kTextParameter + "& { " + s.listed + " " + kTextParameter + " }\n";
    return text;
}

}  // namespace

std::string writeMacroFile(const std::string& title, const std::vector<MacroCase>& cases) {
    std::vector<std::string> names;
    for (const MacroCase& c : cases)
        if (std::find(names.begin(), names.end(), c.macroName) == names.end()) names.push_back(c.macroName);

    std::string text = fileHead(title);
    for (const std::string& name : names) {
        std::vector<MacroCase> ofName;
        std::copy_if(cases.begin(), cases.end(), std::back_inserter(ofName),
                     [&](const MacroCase& c) { return c.macroName == name; });
        text += macroText(name, ofName);
    }
    return text + spellingsText(collectSpellings(cases));
}

}  // namespace tapelist::macrogen
