#include "macro_cases.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "listing/line_text.h"
#include "tables/opcode_classes.h"

namespace tapelist::macrogen {
namespace {

// Sample operands: their text is found again in the instruction text and
// stands for "any operand" from then on.
constexpr std::uint8_t kSampleByte = 0xAB;
constexpr std::uint16_t kSampleWord = 0x1234;

// FASM's one-character tokens. Everything else but blanks, quotes and ";"
// belongs to a name.
constexpr std::string_view kSymbolCharacters = "+-/*=<>()[]{}:,|&~#`\\";

// Names that cannot be macros (FASM's preprocessor directives, in any case).
constexpr std::array<std::string_view, 19> kPreprocessorDirectives = {
    "include", "macro", "struc", "purge", "restruc", "rept", "irp", "irps", "irpv", "match",
    "define", "equ", "fix", "restore", "postpone", "common", "forward", "reverse", "local"};

// Names that the listing and the macro file use themselves, exactly as written.
constexpr std::array<std::string_view, 10> kNamesInUse = {
    "db", "DB", "dw", "org", "use16", "label", "err", "START", "Begin_", "end_"};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// "L" and four or more hexadecimal digits: the form of the listing's labels.
bool looksLikeLabel(std::string_view name) {
    if (name.size() < 5 || name[0] != 'L') return false;
    return std::all_of(name.begin() + 1, name.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
    });
}

}  // namespace

bool isReservedName(const std::string& name) {
    const std::string lower = lowerCase(name);
    return std::find(kPreprocessorDirectives.begin(), kPreprocessorDirectives.end(), lower) !=
               kPreprocessorDirectives.end() ||
           std::find(kNamesInUse.begin(), kNamesInUse.end(), name) != kNamesInUse.end() ||
           looksLikeLabel(name);
}

void checkMacroName(const std::string& name, const std::string& example) {
    if (name.empty() || isReservedName(name))
        throw std::runtime_error("'" + example + "' cannot be taught to FASM: '" + name +
                                 "' cannot be a macro name");
}

namespace {

// Splits a line into FASM's tokens, up to the comment.
std::vector<std::string> tokenize(std::string_view line) {
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size() && line[i] != ';') {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (kSymbolCharacters.find(c) != std::string_view::npos) {
            tokens.emplace_back(1, c);
            ++i;
        } else if (c == '\'' || c == '"') {
            throw std::runtime_error("quoted text in instruction '" + std::string(line) + "'");
        } else {
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != ';' &&
                   line[j] != '\'' && line[j] != '"' &&
                   kSymbolCharacters.find(line[j]) == std::string_view::npos)
                ++j;
            tokens.emplace_back(line.substr(i, j - i));
            i = j;
        }
    }
    return tokens;
}

// The case for one listing text; operandText is the token that stands for
// the operand (empty for instructions without one).
MacroCase caseFromText(std::string_view text, const std::string& operandText, Action action,
                       std::uint8_t opcode) {
    const std::vector<std::string> tokens = tokenize(text);
    MacroCase c;
    c.example = std::string(text);
    c.action = action;
    c.opcode = opcode;
    if (tokens.empty()) throw std::runtime_error("empty instruction text for an opcode");
    c.macroName = tokens.front();
    checkMacroName(c.macroName, c.example);
    int operands = 0;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const bool isOperand = !operandText.empty() && tokens[i] == operandText;
        operands += isOperand ? 1 : 0;
        c.pattern.push_back({tokens[i], isOperand});
    }
    if (operands != (operandText.empty() ? 0 : 1))
        throw std::runtime_error("cannot find the operand in '" + c.example + "'");
    return c;
}

std::string hexText(std::string_view head, std::uint32_t value, int digits) {
    LineText text;
    text.append(head);
    if (digits == 2)
        appendHex2(text, static_cast<std::uint8_t>(value));
    else
        appendHex4(text, static_cast<std::uint16_t>(value));
    return std::string(text.view());
}

void addOpcodeCases(const ListingDialect& dialect, std::uint8_t op, std::vector<MacroCase>& cases) {
    LineText text;
    switch (kOpcodeClasses[op].length()) {
        case 1:
            cases.push_back(caseFromText(oneByteInstructionText(dialect, op), "", Action::opcodeOnly, op));
            break;
        case 2:
            appendTwoByteInstruction(text, dialect, op, kSampleByte);
            cases.push_back(caseFromText(text.view(), hexText("$", kSampleByte, 2),
                                         Action::opcodeAndByte, op));
            break;
        default:
            for (bool asLabel : {true, false})
                for (bool suffixed : {false, true}) {
                    LineText form;
                    appendThreeByteInstruction(form, dialect, op, kSampleWord, asLabel, suffixed);
                    const std::string operand = hexText(asLabel ? "L" : "$", kSampleWord, 4);
                    cases.push_back(caseFromText(form.view(), operand, Action::opcodeAndWord, op));
                }
            break;
    }
}

// The markers that define the label of an instruction's second or third byte.
void addInnerLabelCases(std::vector<MacroCase>& cases) {
    const std::string label = hexText("L", kSampleWord, 4);
    cases.push_back(caseFromText("LABELp1(" + label + ");", label, Action::labelPlusOne, 0));
    cases.push_back(caseFromText("LABELp2(" + label + ");", label, Action::labelPlusTwo, 0));
}

bool samePattern(const MacroCase& a, const MacroCase& b) {
    if (a.macroName != b.macroName || a.pattern.size() != b.pattern.size()) return false;
    for (std::size_t i = 0; i < a.pattern.size(); ++i) {
        const PatternToken& x = a.pattern[i];
        const PatternToken& y = b.pattern[i];
        if (x.isOperand != y.isOperand || (!x.isOperand && x.text != y.text)) return false;
    }
    return true;
}

// Plain label and plain word forms often read the same once the operand is
// a placeholder; such twins become one case. Two different instructions
// behind the same text cannot.
std::vector<MacroCase> withoutTwins(const std::vector<MacroCase>& cases) {
    std::vector<MacroCase> unique;
    for (const MacroCase& c : cases) {
        auto twin = std::find_if(unique.begin(), unique.end(),
                                 [&](const MacroCase& u) { return samePattern(u, c); });
        if (twin == unique.end()) {
            unique.push_back(c);
        } else if (twin->action != c.action || twin->opcode != c.opcode) {
            throw std::runtime_error("'" + twin->example + "' and '" + c.example +
                                     "' would assemble alike");
        }
    }
    return unique;
}

}  // namespace

std::vector<MacroCase> collectMacroCases(const ListingDialect& dialect) {
    std::vector<MacroCase> cases;
    for (int op = 0; op < 256; ++op) addOpcodeCases(dialect, static_cast<std::uint8_t>(op), cases);
    addInnerLabelCases(cases);
    return withoutTwins(cases);
}

}  // namespace tapelist::macrogen
